/*
 * Builds the output-medium and group-choice radio groups that the list dialogs share, and copies
 * their checked items into the globals ListAllGroups and OutputMedium. Inside and FocusLeft let a
 * dialog notice when the focus leaves a group, which is when it calls the Take functions.
 */
#include "results/forms/ChoiceGroups.h"

#include "data/Globals.h"
#include "data/StatusPanels.h"
#include "platform/qt/RadioGroup.h"

namespace choicegroups {

platform::RadioGroup* MakeMediumGroup(QWidget* parent, const QRect& geometry)
{
    auto* box =
        new platform::RadioGroup(QStringLiteral("Ausgabemedium"),
                                 {QStringLiteral("Bildschirm"), QStringLiteral("Drucker"), QStringLiteral("Datei")},
                                 parent);
    box->setGeometry(geometry);
    return box;
}

platform::RadioGroup* MakeGroupChoice(QWidget* parent, const QRect& geometry)
{
    auto* box = new platform::RadioGroup(
        QStringLiteral("Gruppenwahl"), {QStringLiteral("Aktuelle Gruppe"), QStringLiteral("Alle Gruppen")}, parent);
    box->setGeometry(geometry);
    return box;
}

// Item 0 gives ListAllGroups 0; any other index, including a negative one, gives 1.
void TakeGroupChoice(const platform::RadioGroup* groups) { ListAllGroups = groups->ItemIndex() == 0 ? 0 : 1; }

bool Inside(const QWidget* box, const QWidget* widget)
{
    return widget && (widget == box || box->isAncestorOf(widget));
}

bool FocusLeft(const QWidget* box, const QWidget* old, const QWidget* now)
{
    return Inside(box, old) && !Inside(box, now);
}

void TakeMedium(const platform::RadioGroup* media)
{
    const int medium = media->ItemIndex();
    // A negative index means nothing is checked, so the previous medium and status panel stay.
    if (medium < 0)
        return;
    OutputMedium = medium;
    SetStatusPanel(0, OutputMedium);
}

}  // namespace choicegroups
