#include "results/forms/ChoiceGroups.h"

#include "data/Globals.h"
#include "data/StatusPanels.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace choicegroups {

QGroupBox* MakeRadioGroup(QWidget* parent, const QString& caption, const QStringList& items, QButtonGroup** buttons,
                          const QRect& geometry)
{
    auto* box = new QGroupBox(caption, parent);
    box->setGeometry(geometry);
    auto* layout = new QVBoxLayout(box);
    *buttons = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], box);
        layout->addWidget(button);
        (*buttons)->addButton(button, i);
    }
    layout->addStretch();
    return box;
}

QGroupBox* MakeMediumGroup(QWidget* parent, QButtonGroup** buttons, const QRect& geometry)
{
    return MakeRadioGroup(parent, QStringLiteral("Ausgabemedium"),
                          {QStringLiteral("Bildschirm"), QStringLiteral("Drucker"), QStringLiteral("Datei")}, buttons,
                          geometry);
}

QGroupBox* MakeGroupChoice(QWidget* parent, QButtonGroup** buttons, const QRect& geometry)
{
    return MakeRadioGroup(parent, QStringLiteral("Gruppenwahl"),
                          {QStringLiteral("Aktuelle Gruppe"), QStringLiteral("Alle Gruppen")}, buttons, geometry);
}

void TakeGroupChoice(const QButtonGroup* groups)
{
    ListAllGroups = groups->checkedId() == 0 ? 0 : 1;
}

void SetItemIndex(QButtonGroup* group, int index)
{
    if (QAbstractButton* button = group->button(index))
        button->setChecked(true);
}

bool Inside(const QWidget* box, const QWidget* widget)
{
    return widget && (widget == box || box->isAncestorOf(widget));
}

bool FocusLeft(const QWidget* box, const QWidget* old, const QWidget* now)
{
    return Inside(box, old) && !Inside(box, now);
}

void TakeMedium(const QButtonGroup* media)
{
    const int medium = media->checkedId();
    if (medium < 0)
        return;
    OutputMedium = medium;
    SetStatusPanel(0, OutputMedium);
}

}  // namespace choicegroups
