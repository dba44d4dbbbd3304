/*
 * Dialog that collects a score-sheet print request (one of six sheet designs, a round, a first and
 * last target and two switches) and hands it to PrintScoreSheets when OK is clicked. The
 * constructor builds every widget except the round buttons. On each new opening, showEvent calls
 * FormShow, which rebuilds those buttons from RoundCount and resets the target range.
 * OKszettelClick reads the widgets as they stand and runs before accept, so the print happens
 * while the dialog is still open.
 */
#include "print/forms/TSzettelform.h"

#include "data/Globals.h"
#include "data/Helpers.h"
#include "platform/qt/Opening.h"
#include "platform/qt/QtHelp.h"
#include "print/ScoreSheets.h"

#include <QButtonGroup>
#include <algorithm>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Wraps a single check box in a captioned group with a vertical layout. The box comes back through
// box because the constructor keeps only the box as a member and ignores the returned group.
QGroupBox* CheckBoxGroup(QWidget* parent, const QString& caption, const QString& text, QCheckBox** box,
                         const QRect& geometry)
{
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(geometry);
    auto* layout = new QVBoxLayout(group);
    *box = new QCheckBox(text, group);
    layout->addWidget(*box);
    return group;
}

// The field takes at most two characters, so no target number above 99 can be typed; it starts at
// "1" and its label is placed at the same row y.
QLineEdit* TargetField(QGroupBox* parent, const QString& caption, int y)
{
    auto* label = new QLabel(caption, parent);
    label->setGeometry(12, y, 110, 24);
    auto* edit = new QLineEdit(QStringLiteral("1"), parent);
    edit->setGeometry(130, y, 40, 24);
    edit->setMaxLength(2);
    edit->setAccessibleName(caption);
    label->setBuddy(edit);
    return edit;
}

}  // namespace

TSzettelform::TSzettelform(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Schusszettel"));
    setObjectName(QStringLiteral("Szettelform"));
    platform::InstallHelpKey(this, HelpContext);
    setFixedSize(520, 370);

    Label1 = new QLabel(
        QStringLiteral(
            "Schusszettel werden auf Laserdrucker oder Tintenstrahldrucker im Format DIN A4 quer gedruckt"),
        this);
    Label1->setGeometry(8, 8, 504, 36);
    Label1->setWordWrap(true);

    RadioGroup1 = new QGroupBox(QStringLiteral("Formularauswahl"), this);
    RadioGroup1->setGeometry(8, 48, 250, 200);
    auto* designs = new QVBoxLayout(RadioGroup1);
    // Button ids 0 to 5 follow the order of items, and that id is what OKszettelClick passes as
    // the design.
    DesignChoice = new QButtonGroup(RadioGroup1);
    const QStringList items = {QStringLiteral("Fita/Halle auf leeres Blatt"), QStringLiteral("Fita/Halle auf Formular"),
                               QStringLiteral("Feld auf leeres Blatt"),       QStringLiteral("Feld auf Formular"),
                               QStringLiteral("Wald/3D auf leeres Blatt"),    QStringLiteral("Wald/3D auf Formular")};
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], RadioGroup1);
        designs->addWidget(button);
        DesignChoice->addButton(button, i);
    }
    // Checking one design here means DesignChoice always has a checked button, since an exclusive
    // button group keeps one checked once set.
    DesignChoice->button(SheetTargetBlank)->setChecked(true);

    RadioGroup2 = new QGroupBox(QStringLiteral("Auswahl des Durchganges"), this);
    RadioGroup2->setGeometry(268, 48, 244, 140);
    // The layout is left empty here; FormShow fills it with one button per round and reaches it
    // through layout().
    new QVBoxLayout(RadioGroup2);
    RoundChoice = new QButtonGroup(RadioGroup2);

    Scheibenauswahl = new QGroupBox(QStringLiteral("Scheibenauswahl"), this);
    Scheibenauswahl->setGeometry(8, 256, 250, 90);
    Scheib1 = TargetField(Scheibenauswahl, QStringLiteral("Erste Scheibe"), 24);
    Scheib2 = TargetField(Scheibenauswahl, QStringLiteral("Letzte Scheibe"), 56);

    CheckBoxGroup(this, QStringLiteral("Übertrag bei Fita/Halle:"), QStringLiteral("drucken mit Übertrag"), &Ubertrag,
                  QRect(268, 196, 244, 58));
    CheckBoxGroup(this, QStringLiteral("Leere Scheiben:"), QStringLiteral("Leere Scheiben drucken"), &Leerscheib,
                  QRect(268, 262, 244, 58));

    OKszettel = new QPushButton(QStringLiteral("OK"), this);
    OKszettel->setGeometry(324, 332, 89, 29);
    OKszettel->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button2->setGeometry(423, 332, 89, 29);
    // Without auto-default, Enter still triggers OK even while Abbrechen has the focus.
    Button2->setAutoDefault(false);

    // OKszettelClick runs first and accept closes the dialog afterwards, so the print request is
    // made before the dialog's result is set.
    connect(OKszettel, &QPushButton::clicked, this, [this] {
        OKszettelClick();
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TSzettelform::showEvent(QShowEvent* event)
{
    // Only a new opening rebuilds the rounds and resets the targets; any other show keeps the
    // current choices.
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void TSzettelform::FormShow()
{
    // Old round buttons are taken out of the group and deleted before new ones are made; deleting
    // a widget also removes it from its layout.
    for (QAbstractButton* button : RoundChoice->buttons()) {
        RoundChoice->removeButton(button);
        delete button;
    }
    // At most four rounds are offered, and the box's height follows the count: 4 rounds give
    // 30*4+20 = 140, the height set in the constructor, and 2 rounds give 80.
    const int rounds = std::clamp(RoundCount, 0, 4);
    RadioGroup2->resize(RadioGroup2->width(), 30 * rounds + 20);
    for (int r = 0; r < rounds; ++r) {
        auto* button = new QRadioButton(QStringLiteral("%1. Durchgang").arg(r + 1), RadioGroup2);
        RadioGroup2->layout()->addWidget(button);
        RoundChoice->addButton(button, r);
        // A button added to a group that is already visible stays hidden until it is shown.
        button->show();
    }
    // With zero rounds no button exists, and checkedId() returns -1 in OKszettelClick.
    if (QAbstractButton* first = RoundChoice->button(0))
        first->setChecked(true);

    Scheib1->setText(QStringLiteral("1"));
    // The last target defaults to the current group's archer count divided by four with integer
    // division, so 26 archers give 6.
    Scheib2->setText(IntToText(CurrentGroupArcherCount / 4));
}

void TSzettelform::OKszettelClick()
{
    ScoreSheetRequest request;
    // Both target fields are passed as their text, without conversion to numbers.
    request.firstTarget = Scheib1->text();
    request.lastTarget = Scheib2->text();
    request.round = RoundChoice->checkedId();
    request.design = DesignChoice->checkedId();
    request.carry = Ubertrag->isChecked();
    request.emptyTargets = Leerscheib->isChecked();
    PrintScoreSheets(request);
}
