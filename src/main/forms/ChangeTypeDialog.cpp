/*
 * Builds the "Turnierart ändern" dialog, which shows the tournament's table set as a fixed field
 * and lets the user edit the type number. Each new opening refills both fields from the current
 * tournament through FormShow. OK passes the typed text unchecked to ChangeTournamentTypeCommand,
 * which converts it to a number and ends the program on success; then the dialog closes.
 */
#include "main/forms/ChangeTypeDialog.h"

#include "data/Globals.h"
#include "data/Text.h"
#include "main/TournamentCommands.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

ChangeTypeDialog::ChangeTypeDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TTartaendern"));
    setWindowTitle(QStringLiteral("Turnierart ändern"));

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::StyledPanel);
    Warnung = new platform::PlainLabel(QStringLiteral("Achtung:"), Panel1);
    QFont bold = Warnung->font();
    bold.setBold(true);
    Warnung->setFont(bold);
    Label4 = new platform::PlainLabel(
        QStringLiteral("Bitte benutzen Sie diese Möglichkeit nur, wenn Sie genau wissen, was Sie tun! "
                       "Lesen Sie vorher die Dokumentation."),
        Panel1);
    Label4->setWordWrap(true);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->addWidget(Warnung);
    panelLayout->addWidget(Label4);

    Label1 = new platform::PlainLabel(QStringLiteral("Tabellensatz"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    // Disabled, read-only and out of the tab order: only the type can be changed here, never the
    // table set.
    Edit1->setEnabled(false);
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setMaxLength(3);
    Label1->setBuddy(Edit1);
    Label2 = new platform::PlainLabel(QStringLiteral("Turnierart:"), this);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // At most two characters are accepted here; whether they form a whole number is judged only
    // when OK passes them on.
    Edit2->setMaxLength(2);
    Label2->setBuddy(Edit2);
    Label3 = new platform::PlainLabel(QStringLiteral("Nach einer Änderung werden die Turnierdateien unter einem neuen"),
                                      this);
    Label5 = new platform::PlainLabel(QStringLiteral("Namen gespeichert. Die Originale bleiben erhalten."), this);
    StaticText1 =
        new platform::PlainLabel(QStringLiteral("Das Programm beendet sich dann und muss neu gestartet werden."), this);
    StaticText1->setFrameShape(QFrame::Panel);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    // Enter leaves the dialog without a change.
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    Button2->setDefault(true);

    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(Edit2, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel1);
    layout->addLayout(fields);
    layout->addWidget(Label3);
    layout->addWidget(Label5);
    layout->addWidget(StaticText1);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &ChangeTypeDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void ChangeTypeDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // FormShow runs only when the show event counts as a new opening, so the fields are refilled
    // from the tournament only then.
    if (platform::IsNewOpening(event))
        FormShow();
}

void ChangeTypeDialog::FormShow()
{
    Edit1->setText(ToQString(TableSetCode));
    // The current type number is shown as text, so type 5 appears as "5" and OK without an edit
    // passes that same number on.
    Edit2->setText(QString::number(TournamentTypeNo));
    // The cursor starts in the type field, the only field that can be edited.
    Edit2->setFocus();
}

void ChangeTypeDialog::Button1Click()
{
    // A successful change ends the program inside; otherwise the dialog closes as it is.
    ChangeTournamentTypeCommand(Edit2->text());
    accept();
}
