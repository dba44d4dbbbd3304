/*
 * Provides the dual-list base of the class-choice dialogs. BuildClassLists makes the two lists and
 * the four move buttons, and FillClassLists loads every class into the sorted source list. The
 * button handlers move items between the lists and then call SetItem, which refocuses a list,
 * selects a row near the old first selection and updates the buttons through SetButtons.
 * ChosenClassCodes turns the texts of the destination list back into class numbers. The handlers
 * use the list and button pointers, so BuildClassLists must run before any handler can be called.
 */
#include "results/forms/ClassDualList.h"

#include "data/Globals.h"
#include "platform/qt/PlainLabel.h"
#include "results/DoubleRound.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

namespace {

QListWidget* MakeList(QWidget* parent, const QString& caption, const QRect& rect)
{
    auto* label = new platform::PlainLabel(caption, parent);
    label->setGeometry(rect.x(), rect.y(), rect.width(), 20);
    auto* list = new QListWidget(parent);
    // The list starts 22 pixels down, under the 20-pixel caption, and its height shrinks by those
    // 22 pixels.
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

// Every item in order to `destination`, `list` emptied.
void MoveAll(QListWidget* list, QListWidget* destination)
{
    // takeItem detaches the item and addItem re-inserts the same object; clearing its selection
    // keeps the destination free of carried-over selections.
    while (list->count() > 0) {
        QListWidgetItem* item = list->takeItem(0);
        item->setSelected(false);
        destination->addItem(item);
    }
}

}  // namespace

ClassDualListDialog::ClassDualListDialog(QWidget* parent) : QDialog(parent) {}

void ClassDualListDialog::BuildOkCancelButtons()
{
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(180, 344, 89, 29);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Abbrechen"), this);
    CancelBtn->setGeometry(280, 344, 89, 29);
    CancelBtn->setAutoDefault(false);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void ClassDualListDialog::BuildClassLists(const QString& srcCaption, const QString& dstCaption, const QRect& srcRect,
                                          const QRect& dstRect)
{
    SrcList = MakeList(this, srcCaption, srcRect);
    SrcList->setSortingEnabled(true);
    DstList = MakeList(this, dstCaption, dstRect);
    // Centres the 32-pixel buttons in the gap between the lists: for source right edge 240 and
    // destination left edge 296, x = 241 + (55 - 32) / 2 = 252.
    const int x = srcRect.right() + 1 + (dstRect.left() - srcRect.right() - 1 - 32) / 2;
    const int y = srcRect.top() + 40;
    IncludeBtn = MakeButton(this, QStringLiteral(">"), QStringLiteral("Auswählen"), x, y);
    IncAllBtn = MakeButton(this, QStringLiteral(">>"), QStringLiteral("Alle auswählen"), x, y + 32);
    ExcludeBtn = MakeButton(this, QStringLiteral("<"), QStringLiteral("Zurücknehmen"), x, y + 64);
    ExAllBtn = MakeButton(this, QStringLiteral("<<"), QStringLiteral("Alle zurücknehmen"), x, y + 96);
    // As the form is designed: nothing to take back at the start.
    ExcludeBtn->setEnabled(false);
    ExAllBtn->setEnabled(false);

    connect(IncludeBtn, &QToolButton::clicked, this, &ClassDualListDialog::IncludeBtnClick);
    connect(IncAllBtn, &QToolButton::clicked, this, &ClassDualListDialog::IncAllBtnClick);
    connect(ExcludeBtn, &QToolButton::clicked, this, &ClassDualListDialog::ExcludeBtnClick);
    connect(ExAllBtn, &QToolButton::clicked, this, &ClassDualListDialog::ExcAllBtnClick);
}

void ClassDualListDialog::FillClassLists()
{
    SrcList->clear();
    DstList->clear();
    // The clamp keeps the loop within 0..MaxClassCount whatever ClassCount holds.
    const int classes = std::clamp(ClassCount, 0, MaxClassCount);
    for (int i = 0; i < classes; ++i)
        SrcList->addItem(ClassListItem(i));
}

int ClassDualListDialog::GetFirstSelection(const QListWidget* list)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            return i;
    return -1;
}

void ClassDualListDialog::MoveSelected(QListWidget* list, QListWidget* destination)
{
    // Walking backwards keeps the indexes of the items not yet visited valid while taken items
    // leave the list.
    for (int i = list->count() - 1; i >= 0; --i) {
        if (!list->item(i)->isSelected())
            continue;
        QListWidgetItem* item = list->takeItem(i);
        item->setSelected(false);
        destination->addItem(item);
    }
}

void ClassDualListDialog::SetItem(QListWidget* list, int index)
{
    list->setFocus();
    // An empty list only gets the focus; no row is selected.
    if (list->count() > 0) {
        if (index < 0)
            index = 0;
        if (index >= list->count())
            index = list->count() - 1;
        // Select adds the row to the current selection instead of replacing it.
        list->setCurrentRow(index, QItemSelectionModel::Select);
    }
    SetButtons();
}

void ClassDualListDialog::SetButtons()
{
    const bool sourceHasItems = SrcList->count() > 0;
    const bool destinationHasItems = DstList->count() > 0;
    IncludeBtn->setEnabled(sourceHasItems);
    IncAllBtn->setEnabled(sourceHasItems);
    ExcludeBtn->setEnabled(destinationHasItems);
    ExAllBtn->setEnabled(destinationHasItems);
}

void ClassDualListDialog::IncludeBtnClick()
{
    // The first selected index is read before the move so the new selection lands where the moved
    // block was. If items 2 and 3 of five move, row 2 of the remaining three is selected; with
    // nothing selected, -1 selects row 0.
    const int index = GetFirstSelection(SrcList);
    MoveSelected(SrcList, DstList);
    SetItem(SrcList, index);
}

void ClassDualListDialog::ExcludeBtnClick()
{
    const int index = GetFirstSelection(DstList);
    MoveSelected(DstList, SrcList);
    SetItem(DstList, index);
}

void ClassDualListDialog::IncAllBtnClick()
{
    // Afterwards SrcList is empty, so SetItem only focuses it and updates the buttons.
    MoveAll(SrcList, DstList);
    SetItem(SrcList, 0);
}

void ClassDualListDialog::ExcAllBtnClick()
{
    MoveAll(DstList, SrcList);
    SetItem(DstList, 0);
}

std::vector<int> ClassDualListDialog::ChosenClassCodes() const
{
    QStringList items;
    for (int i = 0; i < DstList->count(); ++i)
        items.append(DstList->item(i)->text());
    // The texts were made by ClassListItem in FillClassLists; ClassCodesOfItems maps them back to
    // class numbers in DstList order.
    return ClassCodesOfItems(items);
}
