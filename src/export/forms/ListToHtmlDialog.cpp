/*
 * A fixed-size dialog with a description and two buttons. Start closes the dialog as accepted and
 * then runs the list-to-HTML conversion, which asks for its files itself. Abbrechen only rejects
 * the dialog.
 */
#include "export/forms/ListToHtmlDialog.h"

#include "export/ResultExport.h"
#include "platform/qt/PlainLabel.h"

#include <QLabel>
#include <QPushButton>

ListToHtmlDialog::ListToHtmlDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("HTML-Ausgabe"));
    setObjectName(QStringLiteral("THtmlausgabe"));
    setFixedSize(305, 129);

    Label1 =
        new platform::PlainLabel(QStringLiteral("Eine gespeicherte Listdatei (*.lst) als HTML-Seite ausgeben"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setGeometry(8, 8, 289, 57);

    StartHtml = new QPushButton(QStringLiteral("Start"), this);
    StartHtml->setObjectName(QStringLiteral("StartHtml"));
    StartHtml->setGeometry(48, 88, 97, 29);
    // Start is the default button, so Enter starts the conversion.
    StartHtml->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(160, 88, 97, 29);
    // Without auto-default, Abbrechen cannot take Enter over when it has focus.
    BitBtn2->setAutoDefault(false);

    connect(StartHtml, &QPushButton::clicked, this, &ListToHtmlDialog::StartHtmlClick);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void ListToHtmlDialog::StartHtmlClick()
{
    // accept() hides the dialog first, so it is no longer shown while RunListToHtml's open and
    // save dialogs are up.
    accept();
    RunListToHtml();
}
