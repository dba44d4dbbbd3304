/*
 * Offers to save the tournament under another name. "Speichern" runs SaveCopyCommand and then
 * accepts, and "Abbrechen" rejects.
 */
#include "entry/forms/TSichernForm3.h"

#include "main/TournamentCommands.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TSichernForm3::TSichernForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TSichernForm3"));
    setWindowTitle(QStringLiteral("Datensicherung"));
    // The window keeps a customized title bar without a maximize button.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowMaximizeButtonHint);

    Label1 = new QLabel(QStringLiteral("Hier können Sie die Turnierdaten unter einem anderen Namen sichern"), this);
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

    connect(Button1, &QPushButton::clicked, this, &TSichernForm3::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TSichernForm3::Button1Click()
{
    // The dialog closes after the save command returns.
    SaveCopyCommand();
    accept();
}
