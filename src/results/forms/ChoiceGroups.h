#pragma once
// The radio groups the list dialogs share: a titled box of radio buttons numbered from 0, the
// output-medium choice, and the "focus left the group" test that makes a choice take effect.
#include <QRect>
#include <QStringList>

class QButtonGroup;
class QGroupBox;
class QWidget;

namespace choicegroups {

// A group box with one radio button per item; the buttons' ids are the item indexes.
QGroupBox* MakeRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, QButtonGroup** buttons,
                          const QRect& geometry);
// "Ausgabemedium" with "Bildschirm", "Drucker", "Datei" (ids are the medium codes).
QGroupBox* MakeMediumGroup(QWidget* parent, QButtonGroup** buttons, const QRect& geometry);
// "Gruppenwahl" with "Aktuelle Gruppe" (id 0) and "Alle Gruppen" (id 1).
QGroupBox* MakeGroupChoice(QWidget* parent, QButtonGroup** buttons, const QRect& geometry);
// Takes the group choice over into ListAllGroups.
void TakeGroupChoice(const QButtonGroup* groups);
// Checks the button with id `index`; an index without a button changes nothing.
void SetItemIndex(QButtonGroup* group, int index);
// True when the focus moved from inside `box` to somewhere outside it.
bool FocusLeft(const QWidget* box, const QWidget* old, const QWidget* now);
// True when `widget` is `box` or lies inside it.
bool Inside(const QWidget* box, const QWidget* widget);
// Takes the checked medium over into OutputMedium and the status bar; nothing checked, no change.
void TakeMedium(const QButtonGroup* media);

}  // namespace choicegroups
