/*
 * Runs the double-round list dialog. Opening it asks for the second tournament file and reads its
 * totals, then fills the class lists and restores the medium. The class-choice group enables the
 * include buttons only for the summary. OK stores the medium and prints either the standard
 * classes or one list over the classes in the right list. A cancelled file choice or a program-end
 * request closes the dialog as "Abbrechen" does.
 */
#include "results/forms/DoubleRoundDialog.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "platform/FileDialogs.h"
#include "platform/ProgramEnd.h"
#include "platform/qt/Opening.h"
#include "results/DoubleRound.h"
#include "platform/qt/RadioGroup.h"
#include "results/forms/ChoiceGroups.h"

#include <QDir>
#include <QPushButton>
#include <QToolButton>

using namespace choicegroups;

DoubleRoundDialog::DoubleRoundDialog(QWidget* parent) : ClassDualListDialog(parent)
{
    setWindowTitle(QStringLiteral("Ergebnislisten Doppelrunde"));
    setObjectName(QStringLiteral("TDoppelFita1"));
    setFixedSize(545, 385);

    BuildClassLists(QStringLiteral("Vorhandene Klassen:"),
                    QStringLiteral("Zusammenfassung zu einer Liste"),
                    QRect(8, 8, 233, 200),
                    QRect(296, 8, 241, 200));

    RadioGroup1 = new platform::RadioGroup(
        QStringLiteral("Klassenwahl"),
        {QStringLiteral("Ergebnisse für Standardklassen"), QStringLiteral("Zusammenfassung von Klassen (s.u.)")},
        this);
    RadioGroup1->setGeometry(8, 216, 281, 81);
    RadioGroup3 = MakeMediumGroup(this, QRect(296, 216, 241, 112));
    ClassChoice = RadioGroup1->Buttons();
    MediumChoice = RadioGroup3->Buttons();

    BuildOkCancelButtons();

    connect(RadioGroup1, &platform::RadioGroup::ItemClicked, this, &DoubleRoundDialog::RadioGroup1Click);
    connect(OKBtn, &QPushButton::clicked, this, &DoubleRoundDialog::OKBtnClick);

    // With item 0 checked, RadioGroup1Click starts with ">" and ">>" disabled.
    FormCreate();
}

void DoubleRoundDialog::FormCreate()
{
    RadioGroup1->SetItemIndex(0);
    RadioGroup1Click();
}

void DoubleRoundDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The file is asked for once the dialog is up and running its own loop, so that a
    // cancelled choice can close it like "Abbrechen".
    if (platform::IsNewOpening(event))
        QMetaObject::invokeMethod(this, &DoubleRoundDialog::FormShow, Qt::QueuedConnection);
}

void DoubleRoundDialog::FormShow()
{
    // The queued call can arrive after the dialog has already closed; then no file is asked for.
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
    // The totals are read from the path SecondTournamentPath derives from the chosen file, and the
    // warning names that derived path.
    const QString path = SecondTournamentPath(chosen);
    if (ReadOtherTournamentTotals(path) == OtherTotalsNoFile)
        ShowWarning(QStringLiteral("Die Turnierdatei \"%1\" ist nicht vorhanden.").arg(QDir::toNativeSeparators(path)));
    if (platform::ProgramEndRequested()) {
        CancelBtn->click();
        return;
    }

    // A missing file only warns; the lists are still filled.
    FillClassLists();
    RadioGroup3->SetItemIndex(OutputMedium);
    // The include buttons follow the class choice again, and the right list is empty, so nothing
    // can be taken back.
    RadioGroup1Click();
    ExcludeBtn->setEnabled(false);
    ExAllBtn->setEnabled(false);
}

void DoubleRoundDialog::RadioGroup1Click()
{
    const bool summary = RadioGroup1->ItemIndex() == 1;
    IncludeBtn->setEnabled(summary);
    IncAllBtn->setEnabled(summary);
}

void DoubleRoundDialog::OKBtnClick()
{
    const int medium = RadioGroup3->ItemIndex();
    if (medium >= 0)
        OutputMedium = medium;
    // Mode 1 is the summary over the chosen classes and 0 the standard classes; the chosen codes
    // are passed in both cases.
    PrintDoubleRoundResults(RadioGroup1->ItemIndex() == 1 ? 1 : 0, ChosenClassCodes());
    accept();
}
