/*
 * Builds the start-notice dialog and keeps its controls in step with the shared start-card state.
 * The mode radio buttons set StartCardMode and enable only the fields of that mode. FormShow
 * resets the mode, clears the fields, presets the medium and barcode switch, and gathers
 * StartCardSlots anew. Leaving the group or start-label field by Tab or by a click checks it and
 * warns; leaving the medium group copies the choice to OutputMedium. OK calls PrintSingleStartCard
 * or PrintStartCardList, and only a refused range keeps the dialog open.
 */
#include "print/forms/StartNoticesDialog.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "data/StatusPanels.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"
#include "platform/qt/QtHelp.h"
#include "platform/qt/RadioGroup.h"
#include "print/StartNotices.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Builds a line edit at `geometry` with an accessible name. The name gives the field the caption
// its neighbouring radio button or label shows, since only Edit2 and Edit4 become a label's buddy.
QLineEdit* Field(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    edit->setAccessibleName(name);
    return edit;
}

// True when `widget` is the box itself or lies anywhere inside it. A null widget, for example when
// the focus left the application, counts as outside.
bool Inside(const QWidget* box, const QWidget* widget)
{
    return widget && (widget == box || box->isAncestorOf(widget));
}

}  // namespace

StartNoticesDialog::StartNoticesDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Startbenachrichtigungen"));
    setObjectName(QStringLiteral("TStartkarten"));
    platform::InstallHelpKey(this, HelpContext);
    setFixedSize(440, 300);

    Label1 =
        new platform::PlainLabel(QStringLiteral("Die Ausgabe ist sortiert nach (Land,) Verein, Startnummer"), this);
    Label1->setGeometry(8, 8, 424, 20);

    GroupBox1 = new QGroupBox(QStringLiteral("Auswahl"), this);
    GroupBox1->setGeometry(8, 34, 424, 120);
    RadioButton1 = new QRadioButton(QStringLiteral("Alle Startkarten"), GroupBox1);
    RadioButton1->setGeometry(12, 24, 200, 24);
    RadioButton2 = new QRadioButton(QStringLiteral("Einzelne für Gruppe "), GroupBox1);
    RadioButton2->setGeometry(12, 54, 160, 24);
    Edit1 = Field(GroupBox1, QStringLiteral("Gruppe"), QRect(176, 54, 36, 24));
    Label2 = new platform::PlainLabel(QStringLiteral("Startnr."), GroupBox1);
    Label2->setGeometry(232, 54, 60, 24);
    Edit2 = Field(GroupBox1, QStringLiteral("Startnr."), QRect(296, 54, 50, 24));
    Label2->setBuddy(Edit2);
    RadioButton3 = new QRadioButton(QStringLiteral("Ab lfd. Nr."), GroupBox1);
    RadioButton3->setGeometry(12, 84, 160, 24);
    Edit3 = Field(GroupBox1, QStringLiteral("Ab lfd. Nr."), QRect(176, 84, 50, 24));
    Label3 = new platform::PlainLabel(QStringLiteral("bis"), GroupBox1);
    Label3->setGeometry(232, 84, 60, 24);
    Edit4 = Field(GroupBox1, QStringLiteral("bis"), QRect(296, 84, 50, 24));
    Label3->setBuddy(Edit4);

    RadioGroup3 =
        new platform::RadioGroup(QStringLiteral("Ausgabemedium"),
                                 {QStringLiteral("Bildschirm"), QStringLiteral("Drucker"), QStringLiteral("Datei")},
                                 this);
    RadioGroup3->setGeometry(8, 162, 200, 110);
    MediumChoice = RadioGroup3->Buttons();

    BcCheck = new QCheckBox(QStringLiteral("mit Barcode"), this);
    BcCheck->setGeometry(224, 170, 200, 24);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setGeometry(244, 262, 89, 29);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Abbrechen"), this);
    CancelBtn->setGeometry(343, 262, 89, 29);
    CancelBtn->setAutoDefault(false);

    // Each radio button is followed by its own fields, in reading order.
    setTabOrder(RadioButton1, RadioButton2);
    setTabOrder(RadioButton2, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, RadioButton3);
    setTabOrder(RadioButton3, Edit3);
    setTabOrder(Edit3, Edit4);

    connect(RadioButton1, &QRadioButton::clicked, this, &StartNoticesDialog::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &StartNoticesDialog::RadioButton2Click);
    connect(RadioButton3, &QRadioButton::clicked, this, &StartNoticesDialog::RadioButton3Click);
    connect(OKBtn, &QPushButton::clicked, this, &StartNoticesDialog::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The application-wide focus signal reports both the widget losing the focus and the one
    // gaining it. FocusChanged needs both to see the focus leave RadioGroup3; the destructor
    // disconnects this again.
    connect(qApp, &QApplication::focusChanged, this, &StartNoticesDialog::FocusChanged);
    // These filters let eventFilter see each FocusOut of the two place fields together with its
    // reason.
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
}

StartNoticesDialog::~StartNoticesDialog()
{
    // The focus moves while the widgets are torn down; the application must not call back
    // into a dialog that is half gone.
    disconnect(qApp, nullptr, this, nullptr);
}

void StartNoticesDialog::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void StartNoticesDialog::FormShow()
{
    // Presets the global OutputMedium, so the last medium used is offered again.
    RadioGroup3->SetItemIndex(OutputMedium);
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4})
        edit->clear();
    EnableEdits(false, false);
    RadioButton1->setChecked(true);
    StartCardMode = StartCardsAll;
    // Presets the barcode switch from BarcodeCardsIssued, which PrintStartCardList sets and saves
    // with the tournament file.
    BcCheck->setChecked(BarcodeCardsIssued == 1);
    // The slots are gathered at every opening, so StartCardCount is current both for the range
    // default in RadioButton3Click and for OK.
    CollectStartCardSlots();
}

void StartNoticesDialog::EnableEdits(bool single, bool range)
{
    Edit1->setEnabled(single);
    Edit2->setEnabled(single);
    Edit3->setEnabled(range);
    Edit4->setEnabled(range);
}

void StartNoticesDialog::RadioButton1Click()
{
    EnableEdits(false, false);
    StartCardMode = StartCardsAll;
}

void StartNoticesDialog::RadioButton2Click()
{
    EnableEdits(true, false);
    StartCardMode = StartCardsSingle;
    Edit1->setFocus(Qt::OtherFocusReason);
}

void StartNoticesDialog::RadioButton3Click()
{
    EnableEdits(false, true);
    Edit3->setText(QStringLiteral("1"));
    // Presets the range to the whole list, 1 .. StartCardCount. With no place in use the end is 0,
    // and OK then prints nothing.
    Edit4->setText(IntToText(StartCardCount));
    StartCardMode = StartCardsRange;
    Edit3->setFocus(Qt::OtherFocusReason);
}

bool StartNoticesDialog::Edit1Exit()
{
    const int g = LeadingInt(Edit1->text());
    // Accepts a group from 1 to GroupCount; for example, with GroupCount 3 a typed "4" is refused.
    if (g >= 1 && g <= GroupCount)
        return true;
    return RefuseField(Edit1, QStringLiteral("Ungültige Gruppennummer"));
}

bool StartNoticesDialog::Edit2Exit()
{
    // An empty text or one of one character passes; "OK" then prints nothing.
    if (TargetLabelToSlot(Edit2->text()) != 0)
        return true;
    return RefuseField(Edit2, QStringLiteral("Ungültige Startnummer"));
}

bool StartNoticesDialog::RefuseField(QLineEdit* edit, const QString& warning)
{
    // The warning takes the focus away: that is no leaving of the field.
    checking = true;
    ShowWarning(warning);
    checking = false;
    // Puts the focus back only after the warning has closed, so the field can be corrected at
    // once.
    edit->setFocus(Qt::OtherFocusReason);
    return false;
}

void StartNoticesDialog::RadioGroup3Exit()
{
    const int medium = RadioGroup3->ItemIndex();
    // A negative index means no button is checked; the current medium is then kept.
    if (medium < 0)
        return;
    OutputMedium = medium;
    // Status panel 0 shows the output medium.
    SetStatusPanel(0, OutputMedium);
}

void StartNoticesDialog::OKBtnClick()
{
    // OK from the keyboard leaves no medium choice first; take it over as the mouse would.
    RadioGroup3Exit();
    const bool barcode = BcCheck->isChecked();
    // Single-place printing always closes the dialog, even when the group or label names no place;
    // both the "all" and the range modes go through PrintStartCardList.
    if (StartCardMode == StartCardsSingle) {
        PrintSingleStartCard(Edit1->text(), Edit2->text(), barcode);
    } else if (!PrintStartCardList(StartCardMode, Edit3->text(), Edit4->text(), barcode)) {
        // A refused range: the dialog stays open for a corrected one.
        Edit3->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

void StartNoticesDialog::FocusChanged(QWidget* old, QWidget* now)
{
    // Only a move to another control of this dialog leaves the choice; closing the dialog or
    // switching windows does not.
    if (!isVisible() || !Inside(this, now))
        return;
    // Takes the choice over only when the focus leaves the medium group, not at each move between
    // its own buttons.
    if (Inside(RadioGroup3, old) && !Inside(RadioGroup3, now))
        RadioGroup3Exit();
}

bool StartNoticesDialog::eventFilter(QObject* object, QEvent* event)
{
    // `checking` filters out the focus loss that the warning box of RefuseField causes, which
    // would otherwise trigger the check again.
    if ((object == Edit1 || object == Edit2) && event->type() == QEvent::FocusOut && !checking) {
        // Leaving by Tab or a click checks the field. The buttons need no check: "OK" prints
        // nothing for a place it cannot find, "Abbrechen" prints nothing at all.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool left =
            reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason;
        // Gives the widget that is taking over the focus.
        const QWidget* to = QApplication::focusWidget();
        // Closing the dialog also moves the focus away; isVisible keeps that from raising a
        // warning.
        if (left && to != OKBtn && to != CancelBtn && isVisible()) {
            if (object == Edit1)
                Edit1Exit();
            else
                Edit2Exit();
        }
    }
    // The event is passed on unchanged, so the edit still handles its own FocusOut.
    return QDialog::eventFilter(object, event);
}
