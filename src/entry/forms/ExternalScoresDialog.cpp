/*
 * Two buttons: "Öffnen" asks for a score file and hands its path to ImportScoreFile, then closes
 * the dialog with accept whether or not a file was chosen; "Beenden" closes it with reject. At
 * each new opening, "Öffnen" becomes the default button and takes the focus.
 */
#include "entry/forms/ExternalScoresDialog.h"

#include "entry/ScoreImport.h"
#include "platform/FileDialogs.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"

#include <QLabel>
#include <QPushButton>

ExternalScoresDialog::ExternalScoresDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Daten von externer Quelle"));
    setObjectName(QStringLiteral("TExternDat"));
    resize(400, 150);

    Label1 = new platform::PlainLabel(
        QStringLiteral("Hier können Sie die Daten eines oder mehrerer Durchgänge von einer externen Quelle einlesen"),
        this);
    Label1->setWordWrap(true);
    Label1->setGeometry(16, 12, 368, 40);
    Label2 = new platform::PlainLabel(QStringLiteral("Format siehe Handbuch"), this);
    Label2->setGeometry(16, 60, 368, 20);

    Button1 = new QPushButton(QStringLiteral("Öffnen"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(120, 104, 80, 25);
    Button2 = new QPushButton(QStringLiteral("Beenden"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(216, 104, 80, 25);
    // Not auto-default, so Enter presses only "Öffnen".
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &ExternalScoresDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &ExternalScoresDialog::Button2Click);
}

void ExternalScoresDialog::FormShow()
{
    // Set at each opening, so Enter always starts a new import.
    Button1->setDefault(true);
    Button1->setFocus(Qt::OtherFocusReason);
}

void ExternalScoresDialog::Button1Click()
{
    platform::FileDialogRequest request;
    // Pairs of description and pattern separated by "|": ed8 files first, then all files.
    request.filter = QStringLiteral("Externdaten (*.ed8)|*.ed8|Alle Dateien (*.*)|*.*");
    const QString path = platform::Dialogs().Open(request);
    // An empty path means the file dialog was cancelled and nothing is imported.
    if (!path.isEmpty())
        ImportScoreFile(path);
    // "Öffnen" closes the dialog in every case: one import per opening.
    accept();
}

void ExternalScoresDialog::Button2Click() { reject(); }

void ExternalScoresDialog::showEvent(QShowEvent* event)
{
    // The base class runs first, so the focus goes to a window already shown.
    QDialog::showEvent(event);
    if (platform::IsNewOpening(event))
        FormShow();
}
