/*
 * Builds the "Exportieren" dialog with a fixed size: a framed caption, a two-choice format group,
 * and OK and Cancel buttons. Each new opening resets the choice to the first entry. OK closes the
 * dialog, then calls RunResultExport with true unless the second entry is chosen.
 */
#include "export/forms/ResultExportDialog.h"

#include "export/ResultExport.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"
#include "platform/qt/QtHelp.h"
#include "platform/qt/RadioGroup.h"

#include <QLabel>
#include <QPushButton>

ResultExportDialog::ResultExportDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Exportieren"));
    setObjectName(QStringLiteral("TExpauswform1"));
    platform::InstallHelpKey(this, HelpContext);
    setFixedSize(313, 209);

    Panel1 = new platform::PlainLabel(QStringLiteral("zur Weiterverarbeitung mit einem Tabellenprogramm"), this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setWordWrap(true);
    Panel1->setGeometry(8, 8, 297, 41);

    RadioGroup1 =
        new platform::RadioGroup(QStringLiteral("Ausgabeformat"),
                                 {QStringLiteral("xls-Datei (sortiert)"), QStringLiteral("txt-Datei (unsortiert)")},
                                 this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(8, 57, 297, 97);
    FormatChoice = RadioGroup1->Buttons();

    Buttok1 = new QPushButton(QStringLiteral("OK"), this);
    Buttok1->setObjectName(QStringLiteral("Buttok1"));
    Buttok1->setGeometry(56, 168, 97, 29);
    Buttok1->setDefault(true);
    Buttcancel1 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Buttcancel1->setObjectName(QStringLiteral("Buttcancel1"));
    Buttcancel1->setGeometry(160, 168, 97, 29);
    // Cancel never becomes the default button when it has focus, so Enter always means OK.
    Buttcancel1->setAutoDefault(false);

    connect(Buttok1, &QPushButton::clicked, this, &ResultExportDialog::Buttok1Click);
    connect(Buttcancel1, &QPushButton::clicked, this, &QDialog::reject);
}

void ResultExportDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The choice is reset only when platform::IsNewOpening reports a new opening, so any other
    // show keeps the user's selection.
    if (platform::IsNewOpening(event))
        FormShow();
}

void ResultExportDialog::FormShow() { RadioGroup1->SetItemIndex(0); }

void ResultExportDialog::Buttok1Click()
{
    // The dialog closes first, so the save dialog and any message stand on their own.
    accept();
    // RunResultExport gets false only for index 1. Index 0, or any other index, passes true.
    RunResultExport(RadioGroup1->ItemIndex() != 1);
}
