#include "results/forms/ClassDualList.h"

#include "data/Globals.h"
#include "results/DoubleRound.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <algorithm>

namespace {

QListWidget* MakeList(QWidget* parent, const QString& caption, const QRect& rect)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(rect.x(), rect.y(), rect.width(), 20);
    auto* list = new QListWidget(parent);
    list->setGeometry(rect.x(), rect.y() + 22, rect.width(), rect.height() - 22);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setAccessibleName(caption);
    label->setBuddy(list);
    return list;
}

QToolButton* MakeButton(QWidget* parent, const QString& text, const QString& name, int x, int y)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAccessibleName(name);
    button->setGeometry(x, y, 32, 26);
    return button;
}

}  // namespace

namespace classlists {

void Build(QWidget* parent, Controls& c, const QString& srcCaption, const QString& dstCaption, const QRect& srcRect,
           const QRect& dstRect)
{
    c.SrcList = MakeList(parent, srcCaption, srcRect);
    c.SrcList->setSortingEnabled(true);
    c.DstList = MakeList(parent, dstCaption, dstRect);
    const int x = srcRect.right() + 1 + (dstRect.left() - srcRect.right() - 1 - 32) / 2;
    const int y = srcRect.top() + 40;
    c.IncludeBtn = MakeButton(parent, QStringLiteral(">"), QStringLiteral("Auswählen"), x, y);
    c.IncAllBtn = MakeButton(parent, QStringLiteral(">>"), QStringLiteral("Alle auswählen"), x, y + 32);
    c.ExcludeBtn = MakeButton(parent, QStringLiteral("<"), QStringLiteral("Zurücknehmen"), x, y + 64);
    c.ExAllBtn = MakeButton(parent, QStringLiteral("<<"), QStringLiteral("Alle zurücknehmen"), x, y + 96);
    // As the form is designed: nothing to take back at the start.
    c.ExcludeBtn->setEnabled(false);
    c.ExAllBtn->setEnabled(false);
}

void Fill(Controls& c)
{
    c.SrcList->clear();
    c.DstList->clear();
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    for (int i = 0; i < classes; ++i)
        c.SrcList->addItem(ClassListItem(i));
}

int GetFirstSelection(const QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            return i;
    return -1;
}

void MoveSelected(QListWidget* list, QListWidget* destination)
{
    for (int i = list->count() - 1; i >= 0; --i) {
        if (!list->item(i)->isSelected())
            continue;
        QListWidgetItem* item = list->takeItem(i);
        item->setSelected(false);
        destination->addItem(item);
    }
}

void MoveAll(QListWidget* list, QListWidget* destination)
{
    while (list->count() > 0) {
        QListWidgetItem* item = list->takeItem(0);
        item->setSelected(false);
        destination->addItem(item);
    }
}

void SelectItem(QListWidget* list, int index)
{
    list->setFocus();
    if (list->count() == 0)
        return;
    if (index < 0)
        index = 0;
    if (index >= list->count())
        index = list->count() - 1;
    list->setCurrentRow(index, QItemSelectionModel::Select);
}

void SetButtons(const Controls& c)
{
    const bool sourceHasItems = c.SrcList->count() > 0;
    const bool destinationHasItems = c.DstList->count() > 0;
    c.IncludeBtn->setEnabled(sourceHasItems);
    c.IncAllBtn->setEnabled(sourceHasItems);
    c.ExcludeBtn->setEnabled(destinationHasItems);
    c.ExAllBtn->setEnabled(destinationHasItems);
}

std::vector<int> ChosenCodes(const Controls& c)
{
    QStringList items;
    for (int i = 0; i < c.DstList->count(); ++i)
        items.append(c.DstList->item(i)->text());
    return ClassCodesOfItems(items);
}

}  // namespace classlists
