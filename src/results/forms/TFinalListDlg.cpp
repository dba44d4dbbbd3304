/*
 * Builds the final-round selection dialog by hand: a dual list of classes, a field size of 8, 16
 * or 32, the output medium, and OK and Abbrechen. Every show event refills the class lists, resets
 * the move buttons and reloads the medium from OutputMedium, while the field size keeps the button
 * checked last. The include and exclude buttons move entries between SrcList and DstList through
 * the classlists helpers and then reselect a row. OK stores the medium and opens the list output.
 * It prints the bracket for the classes in DstList when the output opened or the medium is the
 * screen.
 */
#include "results/forms/TFinalListDlg.h"

#include "data/Globals.h"
#include "output/ListOutput.h"
#include "platform/qt/QtHelp.h"
#include "results/FinalBracket.h"
#include "results/forms/ChoiceGroups.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

using namespace choicegroups;

TFinalListDlg::TFinalListDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Auswahl für Finalrunde"));
    setObjectName(QStringLiteral("FinalListDlg"));
    platform::InstallHelpKey(this, HelpContext);
    setFixedSize(545, 385);

    classlists::Build(this, lists, QStringLiteral("Vorhandene Klassen"), QStringLiteral("Auswahl für Finalrunde:"),
                      QRect(8, 8, 233, 200), QRect(296, 8, 241, 200));
    // These copies let the handlers use the member names; the lists struct stays what the
    // classlists helpers work on.
    SrcList = lists.SrcList;
    DstList = lists.DstList;
    IncludeBtn = lists.IncludeBtn;
    IncAllBtn = lists.IncAllBtn;
    ExcludeBtn = lists.ExcludeBtn;
    ExAllBtn = lists.ExAllBtn;

    RadioGroup1 = MakeRadioGroup(this, QStringLiteral("Teilnehmerzahl"),
                                 {QStringLiteral("8 Teilnehmer"), QStringLiteral("16 Teilnehmer"),
                                  QStringLiteral("32 Teilnehmer")},
                                 &FieldSizeChoice, QRect(8, 216, 281, 112));
    RadioGroup3 = MakeMediumGroup(this, &MediumChoice, QRect(296, 216, 241, 112));

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(180, 344, 89, 29);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Abbrechen"), this);
    CancelBtn->setGeometry(280, 344, 89, 29);
    CancelBtn->setAutoDefault(false);

    connect(IncludeBtn, &QToolButton::clicked, this, &TFinalListDlg::IncludeBtnClick);
    connect(IncAllBtn, &QToolButton::clicked, this, &TFinalListDlg::IncAllBtnClick);
    connect(ExcludeBtn, &QToolButton::clicked, this, &TFinalListDlg::ExcludeBtnClick);
    connect(ExAllBtn, &QToolButton::clicked, this, &TFinalListDlg::ExcAllBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TFinalListDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate();
}

void TFinalListDlg::FormCreate()
{
    // Only the constructor sets the field size, so it stays as last chosen across showings.
    SetItemIndex(FieldSizeChoice, 0);
    SetItemIndex(MediumChoice, 0);
}

void TFinalListDlg::showEvent(QShowEvent* event)
{
    // There is no new-opening check here, so every show event refills the lists and drops moves
    // made before.
    FormShow();
    QDialog::showEvent(event);
}

void TFinalListDlg::FormShow()
{
    classlists::Fill(lists);
    SetButtons();
    SetItemIndex(MediumChoice, OutputMedium);
}

int TFinalListDlg::GetFirstSelection(const QListWidget* list)
{
    return classlists::GetFirstSelection(list);
}

void TFinalListDlg::MoveSelected(QListWidget* list, QListWidget* destination)
{
    classlists::MoveSelected(list, destination);
}

void TFinalListDlg::SetItem(QListWidget* list, int index)
{
    classlists::SelectItem(list, index);
    SetButtons();
}

void TFinalListDlg::SetButtons()
{
    classlists::SetButtons(lists);
}

void TFinalListDlg::IncludeBtnClick()
{
    // The first selected row is read before the move so that the selection can return to the same
    // position in the shortened source list.
    const int index = GetFirstSelection(SrcList);
    MoveSelected(SrcList, DstList);
    SetItem(SrcList, index);
}

void TFinalListDlg::ExcludeBtnClick()
{
    const int index = GetFirstSelection(DstList);
    MoveSelected(DstList, SrcList);
    SetItem(DstList, index);
}

void TFinalListDlg::IncAllBtnClick()
{
    classlists::MoveAll(SrcList, DstList);
    // After moving everything, row 0 is passed for the source list, and SetItem also updates the
    // buttons.
    SetItem(SrcList, 0);
}

void TFinalListDlg::ExcAllBtnClick()
{
    classlists::MoveAll(DstList, SrcList);
    SetItem(DstList, 0);
}

void TFinalListDlg::PrintFinalBracket(int places, int medium)
{
    ::PrintFinalBracket(places, medium, classlists::ChosenCodes(lists));
}

void TFinalListDlg::OKBtnClick()
{
    // No checked button gives -1, which is taken as medium 0.
    const int medium = std::max(MediumChoice->checkedId(), 0);
    OutputMedium = medium;
    // The output is opened before printing; printing follows only if OutputOpen is then nonzero or
    // the medium is the screen.
    ListOutput(L"", 0, ListOpOpen);
    if (OutputOpen != 0 || OutputMedium == MediumScreen) {
        const int sizes[] = {8, 16, 32};
        // Button ids 0, 1 and 2 map to 8, 16 and 32 places; clamp keeps -1 or a stray id inside
        // the table, so no choice gives 8.
        PrintFinalBracket(sizes[std::clamp(FieldSizeChoice->checkedId(), 0, 2)], medium);
    }
    // The dialog is accepted even when nothing was printed.
    accept();
}
