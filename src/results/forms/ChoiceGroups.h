#pragma once
// The radio groups the list dialogs share: the output-medium choice, the group choice, and
// the "focus left the group" test that makes a choice take effect.
#include <QRect>

class QWidget;
namespace platform {
class RadioGroup;
}

namespace choicegroups {

// "Ausgabemedium" with "Bildschirm", "Drucker", "Datei" (item indexes are the medium codes).
platform::RadioGroup* MakeMediumGroup(QWidget* parent, const QRect& geometry);
// "Gruppenwahl" with "Aktuelle Gruppe" (0) and "Alle Gruppen" (1).
platform::RadioGroup* MakeGroupChoice(QWidget* parent, const QRect& geometry);
// Takes the group choice over into ListAllGroups.
void TakeGroupChoice(const platform::RadioGroup* groups);
// True when the focus moved from inside `box` to somewhere outside it.
bool FocusLeft(const QWidget* box, const QWidget* old, const QWidget* now);
// True when `widget` is `box` or lies inside it.
bool Inside(const QWidget* box, const QWidget* widget);
// Takes the checked medium over into OutputMedium and the status bar; nothing checked, no change.
void TakeMedium(const platform::RadioGroup* media);

}  // namespace choicegroups
