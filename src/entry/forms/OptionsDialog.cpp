/*
 * Builds the options dialog as two columns of group boxes and radio groups, loads every control
 * from the globals in FormShow, and hands an area's values to its Take… function when the focus
 * leaves that area. The application's focusChanged signal drives this: FocusChanged maps the newly
 * focused widget to an Area and, when the area differs from entered_, runs LeaveArea for the area
 * left. leaving_ blocks re-entry while an exit method runs, and refused_ records a refused
 * take-over of the entry switches so that the next OK keeps the dialog open once. The three radio
 * groups take their value on each click instead.
 */
#include "entry/forms/OptionsDialog.h"

#include "data/Globals.h"
#include "data/Text.h"
#include "entry/Options.h"
#include "platform/Help.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"
#include "platform/qt/RadioGroup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

OptionsDialog::OptionsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TRingOpt1"));
    setWindowTitle(QStringLiteral("Optionen für Ringeingabe usw."));

    GroupBox1 = new QGroupBox(QStringLiteral("Eingaben für Runde"), this);
    iopt0 = new QCheckBox(QStringLiteral("Ringe"), GroupBox1);
    iopt1 = new QCheckBox(QStringLiteral("Summe"), GroupBox1);
    iopt2 = new QCheckBox(QStringLiteral("Treffer"), GroupBox1);
    // The "Treffer" switch is created disabled, so the user cannot change it here; FormShow still
    // sets its check mark from EntryOptions[2].
    iopt2->setEnabled(false);
    iopt3 = new QCheckBox(QStringLiteral("Zehner"), GroupBox1);
    iopt4 = new QCheckBox(QStringLiteral("X / 9"), GroupBox1);
    auto* entryLayout = new QVBoxLayout(GroupBox1);
    for (QCheckBox* box : {iopt0, iopt1, iopt2, iopt3, iopt4})
        entryLayout->addWidget(box);

    GroupBox2 = new QGroupBox(QStringLiteral("Datei für Urkundendruck"), this);
    Label2 = new platform::PlainLabel(QStringLiteral("pro Einzelklasse"), GroupBox2);
    Edit2 = new QLineEdit(GroupBox2);
    // With at most two characters, a typed certificate count reaches at most 99.
    Edit2->setMaxLength(2);
    Label2->setBuddy(Edit2);
    Edit2->setAccessibleName(Label2->text());
    Label3 = new platform::PlainLabel(QStringLiteral("pro Mannschaftsklasse"), GroupBox2);
    Edit3 = new QLineEdit(GroupBox2);
    Edit3->setMaxLength(2);
    Label3->setBuddy(Edit3);
    Edit3->setAccessibleName(Label3->text());
    Drehcheck = new QCheckBox(QStringLiteral("Name, Vorname drehen"), GroupBox2);
    Label4 = new platform::PlainLabel(QStringLiteral("Trennzeichen für Felder:"), GroupBox2);
    RadioButton1 = new QRadioButton(QStringLiteral("Tabulator (Standard)"), GroupBox2);
    RadioButton2 = new QRadioButton(QStringLiteral("Semikolon"), GroupBox2);
    auto* certLayout = new QGridLayout(GroupBox2);
    certLayout->addWidget(Edit2, 0, 0);
    certLayout->addWidget(Label2, 0, 1);
    certLayout->addWidget(Edit3, 1, 0);
    certLayout->addWidget(Label3, 1, 1);
    certLayout->addWidget(Drehcheck, 2, 0, 1, 2);
    certLayout->addWidget(Label4, 3, 0, 1, 2);
    certLayout->addWidget(RadioButton1, 4, 0, 1, 2);
    certLayout->addWidget(RadioButton2, 5, 0, 1, 2);

    GroupBox3 = new QGroupBox(QStringLiteral("Mannschaft-Detaildruck"), this);
    Label1 = new platform::PlainLabel(
        QStringLiteral("Anzahl der Mannschaften, die detailliert ausgedruckt werden sollen (0 - 99)"), GroupBox3);
    Label1->setWordWrap(true);
    Edit1 = new QLineEdit(GroupBox3);
    Label1->setBuddy(Edit1);
    Edit1->setAccessibleName(Label1->text());
    auto* teamLayout = new QHBoxLayout(GroupBox3);
    teamLayout->addWidget(Label1, 1);
    teamLayout->addWidget(Edit1);

    RadioGroup1 =
        new platform::RadioGroup(QStringLiteral("Länderwertung"), {QStringLiteral("Aus"), QStringLiteral("Ein")}, this);
    RadioGroup2 = new platform::RadioGroup(
        QStringLiteral("Außer-Konkurrenz-Wertung"), {QStringLiteral("Aus"), QStringLiteral("Ein")}, this);
    RadioGroup3 = new platform::RadioGroup(QStringLiteral("Druck Ergebnisliste"),
                                           {QStringLiteral("Courier (alt)  10 pt"),
                                            QStringLiteral("Arial normal    8 pt"),
                                            QStringLiteral("Times normal  9 pt"),
                                            QStringLiteral("Arial Narrow  10 pt")},
                                           this);
    RadioGroup1Buttons = RadioGroup1->Buttons();
    RadioGroup2Buttons = RadioGroup2->Buttons();
    RadioGroup3Buttons = RadioGroup3->Buttons();

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    // Without auto-default, a focused OK does not become the dialog's default button, so Enter in
    // an edit does not click it.
    Button1->setAutoDefault(false);

    auto* left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(GroupBox2);
    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox3);
    right->addWidget(RadioGroup1);
    right->addWidget(RadioGroup2);
    right->addWidget(RadioGroup3);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    connect(RadioGroup1, &platform::RadioGroup::ItemClicked, this, &OptionsDialog::RadioGroup1Click);
    connect(RadioGroup2, &platform::RadioGroup::ItemClicked, this, &OptionsDialog::RadioGroup2Click);
    connect(RadioGroup3, &platform::RadioGroup::ItemClicked, this, &OptionsDialog::RadioGroup3Click);
    connect(Button1, &QPushButton::clicked, this, &OptionsDialog::Button1Click);
    // Every focus change in the whole application reaches FocusChanged, which keeps only those
    // inside this window.
    connect(qApp, &QApplication::focusChanged, this, &OptionsDialog::FocusChanged);
}

OptionsDialog::~OptionsDialog()
{
    // The focus moves while the widgets are torn down; the application must not call back
    // into a dialog that is half gone.
    disconnect(qApp, nullptr, this, nullptr);
}

void OptionsDialog::showEvent(QShowEvent* event)
{
    // The controls are reloaded only when platform::IsNewOpening reports a new opening; any other
    // show event keeps what is on screen.
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void OptionsDialog::FormShow()
{
    // With the area reset to None, the first focus change inside the dialog leaves nothing and
    // only records the area it enters.
    entered_ = Area::None;
    refused_ = false;
    // Switch i mirrors EntryOptions[i]; any nonzero value shows a check mark.
    QCheckBox* switches[5] = {iopt0, iopt1, iopt2, iopt3, iopt4};
    for (int i = 0; i < 5; ++i)
        switches[i]->setChecked(EntryOptions[i] != 0);

    Edit2->setText(IntToText(CertPlacesPerClass));
    Edit3->setText(IntToText(CertPlacesPerTeamClass));
    (CertSeparator != 0 ? RadioButton2 : RadioButton1)->setChecked(true);
    Drehcheck->setChecked(CertSwapNames != 0);

    Edit1->setText(IntToText(TeamDetailCount));
    RadioGroup1->SetItemIndex(CountryScoring);
    RadioGroup2->SetItemIndex(OutOfCompetitionScoring);

    QString tens, second;
    // CountSwitchLabels derives the captions of the tens and X/9 switches from MaxArrowValue and
    // ExtraScoringChar; when it returns false, the captions already shown stay.
    if (CountSwitchLabels(MaxArrowValue, ExtraScoringChar, tens, second)) {
        iopt3->setText(tens);
        iopt4->setText(second);
    }

    // Without the narrow font its item goes, once in a run.
    if (ArialNarrowAvailable == 0) {
        // ArialNarrowAvailable works as three states: 0 means the font is missing and item 3 is
        // still listed, -1 means the item is already removed, and 1 or more means the font is
        // present. Setting it to -1 keeps a later FormShow from removing item 3 a second time.
        RadioGroup3->RemoveItem(3);
        ArialNarrowAvailable = -1;
    }
    // A stored narrow-font choice falls back to Arial normal when the font is missing; for
    // example, ListFont 3 with ArialNarrowAvailable -1 becomes 1 before the index is shown.
    if (ArialNarrowAvailable < 1 && ListFont == 3)
        ListFont = 1;
    RadioGroup3->SetItemIndex(ListFont);
}

// Any widget inside GroupBox1 or GroupBox2 (isAncestorOf checks children at every depth) maps to
// that box's area. From GroupBox3 only Edit1 has an area. Everything else, such as the radio
// groups and OK, maps to None, so entering those leaves the previous area without starting a new
// one.
OptionsDialog::Area OptionsDialog::AreaOf(QWidget* widget) const
{
    if (!widget)
        return Area::None;
    if (GroupBox1->isAncestorOf(widget))
        return Area::Entry;
    if (GroupBox2->isAncestorOf(widget))
        return Area::Certificates;
    if (widget == Edit1)
        return Area::TeamDetail;
    return Area::None;
}

void OptionsDialog::FocusChanged(QWidget* old, QWidget* now)
{
    // A message box, a menu or another window taking the focus leaves nothing.
    if (leaving_ || !isVisible() || !now || now->window() != this)
        return;
    const Area area = AreaOf(now);
    if (area == entered_) {
        // A move inside the dialog (not the return from the warning) ends the refusal.
        if (old && old->window() == this)
            refused_ = false;
        return;
    }
    // Example: moving from iopt1 to Edit2 makes Entry the area left and Certificates the new
    // entered_. The switches are then taken over, and refused_ becomes true if Ringe and Summe are
    // both off afterwards.
    const Area left = entered_;
    entered_ = area;
    if (left != Area::None)
        refused_ = !LeaveArea(left);
}

// Only the entry area can be refused. After GroupBox1Exit it returns false when EntryOptions[0]
// and EntryOptions[1] are both zero. The certificate and team-detail areas, and None, always
// return true.
bool OptionsDialog::LeaveArea(Area area)
{
    leaving_ = true;
    bool taken = true;
    switch (area) {
    case Area::Entry:
        taken = [this] {
            GroupBox1Exit();
            return EntryOptions[0] + EntryOptions[1] != 0;
        }();
        break;
    case Area::Certificates: GroupBox2Exit(); break;
    case Area::TeamDetail: Edit1Exit(); break;
    case Area::None: break;
    }
    leaving_ = false;
    return taken;
}

void OptionsDialog::GroupBox1Exit()
{
    // The check states are passed in the same order as EntryOptions, index 0 to 4.
    const bool switches[5] = {
        iopt0->isChecked(), iopt1->isChecked(), iopt2->isChecked(), iopt3->isChecked(), iopt4->isChecked()};
    TakeEntryOptions(switches);
}

void OptionsDialog::GroupBox2Exit()
{
    // The two count texts go over unparsed, together with the semicolon choice and the name-swap
    // switch.
    TakeCertificateOptions(Edit2->text(), Edit3->text(), RadioButton2->isChecked(), Drehcheck->isChecked());
}

void OptionsDialog::Edit1Exit() { TakeTeamDetailCount(Edit1->text()); }

void OptionsDialog::RadioGroup1Click() { TakeCountryScoring(RadioGroup1->ItemIndex()); }

void OptionsDialog::RadioGroup2Click() { TakeOutOfCompetitionScoring(RadioGroup2->ItemIndex()); }

void OptionsDialog::RadioGroup3Click() { TakeListFont(RadioGroup3->ItemIndex()); }

void OptionsDialog::Button1Click()
{
    // A field that still has the focus (OK pressed by key) is left now. Right after the
    // warning on the entry switches the dialog stays open, so that they can be set.
    if (entered_ != Area::None) {
        // entered_ is cleared before LeaveArea, so a focus change that the take-over causes finds
        // no area to leave again.
        const Area left = entered_;
        entered_ = Area::None;
        refused_ = !LeaveArea(left);
    }
    // A refusal, whether from this press or an earlier focus change, keeps the dialog open for
    // this press only and is then cleared.
    if (refused_) {
        refused_ = false;
        return;
    }
    accept();
}

// Esc and the window's close box run the same leave-and-refuse path as OK instead of closing
// directly.
void OptionsDialog::reject() { Button1Click(); }

void OptionsDialog::keyPressEvent(QKeyEvent* event)
{
    // F1 opens help for HelpContext 910 and is consumed. Other keys, Esc among them, go to
    // QDialog, whose Esc handling ends in reject.
    if (event->key() == Qt::Key_F1) {
        platform::ShowHelp(HelpContext);
        return;
    }
    QDialog::keyPressEvent(event);
}
