/*
 * Builds the double-round result dialog on the class dual-list base and runs its setup through a
 * deferred file choice. The constructor lays out both class lists, the class choice and the medium
 * choice, and FormCreate starts on standard classes. After a new opening, FormShow runs from the
 * event loop. It asks for a tournament file, reads the second tournament's totals, fills the class
 * lists and reloads the medium. A cancelled file choice or a requested program end closes the
 * dialog through Abbrechen. OK stores the medium and prints either per standard class or one
 * summary over the chosen classes.
 */
#include "results/forms/TDoppelFita1.h"

#include "data/Globals.h"
#include "data/Helpers.h"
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

TDoppelFita1::TDoppelFita1(QWidget* parent) : ClassDualListDialog(parent)
{
    setWindowTitle(QStringLiteral("Ergebnislisten Doppelrunde"));
    setObjectName(QStringLiteral("DoppelFita1"));
    // The child geometries below are absolute pixel positions inside this fixed 545 by 385 area.
    setFixedSize(545, 385);

    BuildClassLists(QStringLiteral("Vorhandene Klassen:"), QStringLiteral("Zusammenfassung zu einer Liste"),
                    QRect(8, 8, 233, 200), QRect(296, 8, 241, 200));

    RadioGroup1 = new platform::RadioGroup(QStringLiteral("Klassenwahl"),
                                           {QStringLiteral("Ergebnisse für Standardklassen"),
                                            QStringLiteral("Zusammenfassung von Klassen (s.u.)")},
                                           this);
    RadioGroup1->setGeometry(8, 216, 281, 81);
    RadioGroup3 = MakeMediumGroup(this, QRect(296, 216, 241, 112));
    ClassChoice = RadioGroup1->Buttons();
    MediumChoice = RadioGroup3->Buttons();

    BuildOkCancelButtons();

    connect(RadioGroup1, &platform::RadioGroup::ItemClicked, this, &TDoppelFita1::RadioGroup1Click);
    connect(OKBtn, &QPushButton::clicked, this, &TDoppelFita1::OKBtnClick);

    FormCreate();
}

void TDoppelFita1::FormCreate()
{
    RadioGroup1->SetItemIndex(0);
    // The handler is called directly so that the include buttons match index 0, which disables
    // both.
    RadioGroup1Click();
}

void TDoppelFita1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The file is asked for once the dialog is up and running its own loop, so that a
    // cancelled choice can close it like "Abbrechen".
    if (platform::IsNewOpening(event))
        QMetaObject::invokeMethod(this, &TDoppelFita1::FormShow, Qt::QueuedConnection);
}

void TDoppelFita1::FormShow()
{
    // A queued call can arrive after the dialog was closed again; then no file is asked for.
    if (!isVisible())
        return;
    platform::FileDialogRequest request;
    request.directory = ProgramDir + QStringLiteral("/turniere");
    request.filter = QStringLiteral("Turnierdateien (*.td8)|*.td8|Alle Dateien (*.*)|*.*");
    const QString chosen = platform::Dialogs().Open(request);
    // An empty path means the choice was cancelled; clicking Abbrechen closes the dialog as the
    // user would.
    if (chosen.isEmpty()) {
        CancelBtn->click();
        return;
    }
    // The file actually read is the path SecondTournamentPath derives from the chosen one, so the
    // warning names that path, not the chosen file.
    const QString path = SecondTournamentPath(chosen);
    // A missing file only warns; the dialog goes on with whatever totals are present.
    if (ReadOtherTournamentTotals(path) == OtherTotalsNoFile)
        ShowWarning(QStringLiteral("Die Turnierdatei \"%1\" ist nicht vorhanden.").arg(QDir::toNativeSeparators(path)));
    // Checked after reading and warning, so an end of program requested while those ran closes the
    // dialog instead of filling it.
    if (platform::ProgramEndRequested()) {
        CancelBtn->click();
        return;
    }

    FillClassLists();
    RadioGroup3->SetItemIndex(OutputMedium);
    RadioGroup1Click();
    // Both exclude buttons start disabled; the include buttons follow the class choice through
    // RadioGroup1Click above.
    ExcludeBtn->setEnabled(false);
    ExAllBtn->setEnabled(false);
}

void TDoppelFita1::RadioGroup1Click()
{
    // Only the summary (index 1) lets classes be moved into the chosen list.
    const bool summary = RadioGroup1->ItemIndex() == 1;
    IncludeBtn->setEnabled(summary);
    IncAllBtn->setEnabled(summary);
}

void TDoppelFita1::OKBtnClick()
{
    const int medium = RadioGroup3->ItemIndex();
    // A value of -1 means no medium button is checked; OutputMedium then keeps its previous value.
    if (medium >= 0)
        OutputMedium = medium;
    // Any class choice other than 1, an unchecked one included, prints in mode 0, the standard
    // classes.
    PrintDoubleRoundResults(RadioGroup1->ItemIndex() == 1 ? 1 : 0, ChosenClassCodes());
    accept();
}
