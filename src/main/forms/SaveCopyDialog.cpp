/*
 * Builds a small dialog with a caption label and a row of two buttons, right-aligned below it.
 * Button1 runs SaveCopyCommand and then closes the dialog as accepted, whatever the command did,
 * since no result is checked. Button2 closes it as rejected without saving anything.
 */
#include "main/forms/SaveCopyDialog.h"

#include "main/TournamentCommands.h"
#include "platform/qt/PlainLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SaveCopyDialog::SaveCopyDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSichernForm3"));
    setWindowTitle(QStringLiteral("Datensicherung"));
    // A customized title bar without the maximize button, so the dialog can't be maximized.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowMaximizeButtonHint);

    Label1 = new platform::PlainLabel(
        QStringLiteral("Hier können Sie die Turnierdaten unter einem anderen Namen sichern"), this);
    Button1 = new QPushButton(QStringLiteral("Speichern"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &SaveCopyDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

// The copy is written before accept(), so the dialog is still open while SaveCopyCommand runs.
void SaveCopyDialog::Button1Click()
{
    SaveCopyCommand();
    accept();
}
