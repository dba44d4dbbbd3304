#include "results/forms/TDoppelFita1.h"

#include "data/Globals.h"
#include "data/Helpers.h"
#include "platform/FileDialogs.h"
#include "platform/ProgramEnd.h"
#include "results/DoubleRound.h"

#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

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

void SetItemIndex(QButtonGroup* group, int index)
{
    if (QAbstractButton* button = group->button(index))
        button->setChecked(true);
}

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

// ------------------------------------------------------------------ the dual list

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

// ------------------------------------------------------------------ the dialog

TDoppelFita1::TDoppelFita1(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ergebnislisten Doppelrunde"));
    setObjectName(QStringLiteral("DoppelFita1"));
    setFixedSize(545, 385);

    classlists::Build(this, lists, QStringLiteral("Vorhandene Klassen:"),
                      QStringLiteral("Zusammenfassung zu einer Liste"), QRect(8, 8, 233, 200),
                      QRect(296, 8, 241, 200));
    SrcList = lists.SrcList;
    DstList = lists.DstList;
    IncludeBtn = lists.IncludeBtn;
    IncAllBtn = lists.IncAllBtn;
    ExcludeBtn = lists.ExcludeBtn;
    ExAllBtn = lists.ExAllBtn;

    RadioGroup1 = MakeRadioGroup(this, QStringLiteral("Klassenwahl"),
                                 {QStringLiteral("Ergebnisse für Standardklassen"),
                                  QStringLiteral("Zusammenfassung von Klassen (s.u.)")},
                                 &ClassChoice, QRect(8, 216, 281, 81));
    RadioGroup3 = MakeRadioGroup(this, QStringLiteral("Ausgabemedium"),
                                 {QStringLiteral("Bildschirm"), QStringLiteral("Drucker"), QStringLiteral("Datei")},
                                 &MediumChoice, QRect(296, 216, 241, 112));

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(180, 344, 89, 29);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Abbrechen"), this);
    CancelBtn->setGeometry(280, 344, 89, 29);
    CancelBtn->setAutoDefault(false);

    connect(ClassChoice, &QButtonGroup::idClicked, this, [this](int) { RadioGroup1Click(); });
    connect(IncludeBtn, &QToolButton::clicked, this, &TDoppelFita1::IncludeBtnClick);
    connect(IncAllBtn, &QToolButton::clicked, this, &TDoppelFita1::IncAllBtnClick);
    connect(ExcludeBtn, &QToolButton::clicked, this, &TDoppelFita1::ExcludeBtnClick);
    connect(ExAllBtn, &QToolButton::clicked, this, &TDoppelFita1::ExcAllBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TDoppelFita1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate();
}

void TDoppelFita1::FormCreate()
{
    SetItemIndex(ClassChoice, 0);
    RadioGroup1Click();
}

void TDoppelFita1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The file is asked for once the dialog is up and running its own loop, so that a
    // cancelled choice can close it like "Abbrechen".
    QMetaObject::invokeMethod(this, &TDoppelFita1::FormShow, Qt::QueuedConnection);
}

void TDoppelFita1::FormShow()
{
    if (!isVisible())
        return;
    platform::FileDialogRequest request;
    request.directory = ProgramDir + QStringLiteral("/turniere");
    request.filter = QStringLiteral("Turnierdateien (*.td8)|*.td8|Alle Dateien (*.*)|*.*");
    const QString chosen = platform::Dialogs().Open(request);
    if (chosen.isEmpty()) {
        CancelBtn->click();
        return;
    }
    const QString path = SecondTournamentPath(chosen);
    if (ReadOtherTournamentTotals(path) == OtherTotalsNoFile)
        ShowWarning(QStringLiteral("Die Turnierdatei \"%1\" ist nicht vorhanden.").arg(QDir::toNativeSeparators(path)));
    if (platform::ProgramEndRequested()) {
        CancelBtn->click();
        return;
    }

    classlists::Fill(lists);
    SetItemIndex(MediumChoice, OutputMedium);
    RadioGroup1Click();
    ExcludeBtn->setEnabled(false);
    ExAllBtn->setEnabled(false);
}

void TDoppelFita1::RadioGroup1Click()
{
    const bool summary = ClassChoice->checkedId() == 1;
    IncludeBtn->setEnabled(summary);
    IncAllBtn->setEnabled(summary);
}

int TDoppelFita1::GetFirstSelection(const QListWidget* list)
{
    return classlists::GetFirstSelection(list);
}

void TDoppelFita1::MoveSelected(QListWidget* list, QListWidget* destination)
{
    classlists::MoveSelected(list, destination);
}

void TDoppelFita1::SetItem(QListWidget* list, int index)
{
    classlists::SelectItem(list, index);
    SetButtons();
}

void TDoppelFita1::SetButtons()
{
    classlists::SetButtons(lists);
}

void TDoppelFita1::IncludeBtnClick()
{
    const int index = GetFirstSelection(SrcList);
    MoveSelected(SrcList, DstList);
    SetItem(SrcList, index);
}

void TDoppelFita1::ExcludeBtnClick()
{
    const int index = GetFirstSelection(DstList);
    MoveSelected(DstList, SrcList);
    SetItem(DstList, index);
}

void TDoppelFita1::IncAllBtnClick()
{
    classlists::MoveAll(SrcList, DstList);
    SetItem(SrcList, 0);
}

void TDoppelFita1::ExcAllBtnClick()
{
    classlists::MoveAll(DstList, SrcList);
    SetItem(DstList, 0);
}

void TDoppelFita1::OKBtnClick()
{
    const int medium = MediumChoice->checkedId();
    if (medium >= 0)
        OutputMedium = medium;
    PrintDoubleRoundResults(ClassChoice->checkedId() == 1 ? 1 : 0, classlists::ChosenCodes(lists));
    accept();
}
