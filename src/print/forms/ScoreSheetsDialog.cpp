/*
 * Builds the score-sheet dialog at fixed geometry and turns its controls into one
 * ScoreSheetRequest for PrintScoreSheets. The constructor selects the first design once, so later
 * openings keep the last design and switches. Each new opening runs FormShow through showEvent,
 * which rebuilds the round buttons from RoundCount and resets the target range. OK copies the
 * controls into the request, prints, and then closes the dialog.
 */
#include "print/forms/ScoreSheetsDialog.h"

#include "data/Globals.h"
#include "data/Text.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"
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

// Wraps one check box in a captioned group box placed at `geometry`. The group is what gets
// returned, so the box is handed back through `box`; the callers keep only the box.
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

// Builds a captioned target field at row `y` inside the target box, starting at "1". Making the
// edit the label's buddy lets the label's mnemonic move the focus into the edit.
QLineEdit* TargetField(QGroupBox* parent, const QString& caption, int y)
{
    auto* label = new platform::PlainLabel(caption, parent);
    label->setGeometry(12, y, 110, 24);
    auto* edit = new QLineEdit(QStringLiteral("1"), parent);
    edit->setGeometry(130, y, 40, 24);
    // Two characters keep a typed target number at 99 or below.
    edit->setMaxLength(2);
    edit->setAccessibleName(caption);
    label->setBuddy(edit);
    return edit;
}

}  // namespace

ScoreSheetsDialog::ScoreSheetsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Schusszettel"));
    setObjectName(QStringLiteral("TSzettelform"));
    platform::InstallHelpKey(this, HelpContext);
    setFixedSize(520, 370);

    Label1 = new platform::PlainLabel(
        QStringLiteral("Schusszettel werden auf Laserdrucker oder Tintenstrahldrucker im Format DIN A4 quer gedruckt"),
        this);
    Label1->setGeometry(8, 8, 504, 36);
    Label1->setWordWrap(true);

    const QStringList items = {QStringLiteral("Fita/Halle auf leeres Blatt"),
                               QStringLiteral("Fita/Halle auf Formular"),
                               QStringLiteral("Feld auf leeres Blatt"),
                               QStringLiteral("Feld auf Formular"),
                               QStringLiteral("Wald/3D auf leeres Blatt"),
                               QStringLiteral("Wald/3D auf Formular")};
    RadioGroup1 = new platform::RadioGroup(QStringLiteral("Formularauswahl"), items, this);
    RadioGroup1->setGeometry(8, 48, 250, 200);
    DesignChoice = RadioGroup1->Buttons();
    // The items are listed in the order of ScoreSheetDesign, so an item index is a design value.
    // This is set only here, so the choice survives later openings.
    RadioGroup1->SetItemIndex(SheetTargetBlank);

    // Built without buttons; FormShow fills in one button per round at every opening.
    RadioGroup2 = new platform::RadioGroup(QStringLiteral("Auswahl des Durchganges"), {}, this);
    RadioGroup2->setGeometry(268, 48, 244, 140);
    RoundChoice = RadioGroup2->Buttons();

    Scheibenauswahl = new QGroupBox(QStringLiteral("Scheibenauswahl"), this);
    Scheibenauswahl->setGeometry(8, 256, 250, 90);
    Scheib1 = TargetField(Scheibenauswahl, QStringLiteral("Erste Scheibe"), 24);
    Scheib2 = TargetField(Scheibenauswahl, QStringLiteral("Letzte Scheibe"), 56);

    CheckBoxGroup(this,
                  QStringLiteral("Übertrag bei Fita/Halle:"),
                  QStringLiteral("drucken mit Übertrag"),
                  &Ubertrag,
                  QRect(268, 196, 244, 58));
    CheckBoxGroup(this,
                  QStringLiteral("Leere Scheiben:"),
                  QStringLiteral("Leere Scheiben drucken"),
                  &Leerscheib,
                  QRect(268, 262, 244, 58));

    OKszettel = new QPushButton(QStringLiteral("OK"), this);
    OKszettel->setGeometry(324, 332, 89, 29);
    OKszettel->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button2->setGeometry(423, 332, 89, 29);
    Button2->setAutoDefault(false);

    // Prints first and accepts afterwards, so the dialog closes even when the print dialog was
    // cancelled or printing failed; the result of PrintScoreSheets is not used.
    connect(OKszettel, &QPushButton::clicked, this, [this] {
        OKszettelClick();
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void ScoreSheetsDialog::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void ScoreSheetsDialog::FormShow()
{
    // At most four rounds get a button, and the box height follows the count. For example,
    // RoundCount 6 gives four buttons in a box 30 * 4 + 20 = 140 high; RoundCount 0 gives no
    // buttons and a height of 20.
    const int rounds = std::clamp(RoundCount, 0, 4);
    RadioGroup2->resize(RadioGroup2->width(), 30 * rounds + 20);
    QStringList roundItems;
    for (int r = 0; r < rounds; ++r)
        roundItems << QStringLiteral("%1. Durchgang").arg(r + 1);
    RadioGroup2->SetItems(roundItems);
    RadioGroup2->SetItemIndex(0);

    Scheib1->setText(QStringLiteral("1"));
    // Four archers share a target, so the last target defaults to the archer count divided by 4
    // with integer division. For example, 37 archers give 9.
    Scheib2->setText(IntToText(CurrentGroupArcherCount / 4));
}

void ScoreSheetsDialog::OKszettelClick()
{
    ScoreSheetRequest request;
    request.firstTarget = Scheib1->text();
    request.lastTarget = Scheib2->text();
    request.round = RadioGroup2->ItemIndex();
    request.design = RadioGroup1->ItemIndex();
    request.carry = Ubertrag->isChecked();
    request.emptyTargets = Leerscheib->isChecked();
    PrintScoreSheets(request);
}
