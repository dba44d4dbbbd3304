/*
 * Runs the final-bracket dialog. Each new opening refills the class lists and restores the current
 * medium. OK opens the list output and prints the bracket for the chosen field size and the
 * classes in the right list. The field-size choice is set only when the dialog is built, so it
 * keeps the last choice between openings.
 */
#include "results/forms/FinalBracketDialog.h"

#include "data/Globals.h"
#include "output/ListOutput.h"
#include "platform/qt/Opening.h"
#include "platform/qt/QtHelp.h"
#include "results/FinalBracket.h"
#include "platform/qt/RadioGroup.h"
#include "results/forms/ChoiceGroups.h"

#include <QPushButton>
#include <algorithm>

using namespace choicegroups;

FinalBracketDialog::FinalBracketDialog(QWidget* parent) : ClassDualListDialog(parent)
{
    setWindowTitle(QStringLiteral("Auswahl für Finalrunde"));
    setObjectName(QStringLiteral("TFinalListDlg"));
    platform::InstallHelpKey(this, HelpContext);
    setFixedSize(545, 385);

    BuildClassLists(QStringLiteral("Vorhandene Klassen"),
                    QStringLiteral("Auswahl für Finalrunde:"),
                    QRect(8, 8, 233, 200),
                    QRect(296, 8, 241, 200));

    RadioGroup1 = new platform::RadioGroup(
        QStringLiteral("Teilnehmerzahl"),
        {QStringLiteral("8 Teilnehmer"), QStringLiteral("16 Teilnehmer"), QStringLiteral("32 Teilnehmer")},
        this);
    RadioGroup1->setGeometry(8, 216, 281, 112);
    RadioGroup3 = MakeMediumGroup(this, QRect(296, 216, 241, 112));
    FieldSizeChoice = RadioGroup1->Buttons();
    MediumChoice = RadioGroup3->Buttons();

    BuildOkCancelButtons();

    connect(OKBtn, &QPushButton::clicked, this, &FinalBracketDialog::OKBtnClick);

    FormCreate();
}

void FinalBracketDialog::FormCreate()
{
    RadioGroup1->SetItemIndex(0);
    RadioGroup3->SetItemIndex(0);
}

void FinalBracketDialog::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void FinalBracketDialog::FormShow()
{
    FillClassLists();
    SetButtons();
    RadioGroup3->SetItemIndex(OutputMedium);
}

void FinalBracketDialog::PrintFinalBracket(int places, int medium)
{
    ::PrintFinalBracket(places, medium, ChosenClassCodes());
}

void FinalBracketDialog::OKBtnClick()
{
    // A negative index, with nothing checked, becomes medium 0.
    const int medium = std::max(RadioGroup3->ItemIndex(), 0);
    OutputMedium = medium;
    ListOutput(L"", 0, ListOpOpen);
    // The bracket is printed only when the open left OutputOpen nonzero or the medium is the
    // screen; otherwise the dialog just closes.
    if (OutputOpen != 0 || OutputMedium == MediumScreen) {
        const int sizes[] = {8, 16, 32};
        // Item index 0 gives 8 places, 1 gives 16 and 2 gives 32; the clamp turns a negative index
        // into 8.
        PrintFinalBracket(sizes[std::clamp(RadioGroup1->ItemIndex(), 0, 2)], medium);
    }
    accept();
}
