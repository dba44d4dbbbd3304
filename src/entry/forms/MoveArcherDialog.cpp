/*
 * Asks where an archer of the target window is to move, with a read-only field showing the clicked
 * row's start label, a group field and a start-number field. The group field appears only when the
 * tournament has more than one group. Each new opening runs FormShow, which clears the fields and
 * the key buffer NewStartNumberKeys and focuses the first field the user fills. The start-number
 * field's key presses are recorded in that buffer as they arrive, rather than its text being read.
 * The group goes to MoveTargetGroup when its field is left by Tab or mouse or when OK is clicked;
 * OK accepts only after that check passes, and Cancel rejects.
 */
#include "entry/forms/MoveArcherDialog.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "data/TargetLabels.h"
#include "data/Text.h"
#include "entry/TargetGridCommands.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

MoveArcherDialog::MoveArcherDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Umsetzen"));
    setObjectName(QStringLiteral("TUmsetzform"));
    // Children are placed by fixed pixel positions, so the dialog size is fixed to keep them
    // inside.
    setFixedSize(260, 150);

    Label1 = new platform::PlainLabel(QStringLiteral("Starter Nr."), this);
    Label1->setGeometry(16, 16, 90, 20);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(110, 16, 50, 22);
    Edit1->setMaxLength(4);
    Edit1->setReadOnly(true);
    // Edit1 only displays the label; with no focus Tab skips it and the tab order starts at the
    // group field.
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setAccessibleName(QStringLiteral("Starter Nr."));
    Label2 = new platform::PlainLabel(QStringLiteral("umsetzen nach"), this);
    Label2->setGeometry(16, 44, 120, 20);
    Label3 = new platform::PlainLabel(QStringLiteral("Gruppe"), this);
    Label3->setGeometry(16, 72, 60, 20);
    Edit2 = new QLineEdit(this);
    Edit2->setGeometry(70, 72, 30, 22);
    Edit2->setMaxLength(1);
    Edit2->setAccessibleName(QStringLiteral("Gruppe"));
    Label4 = new platform::PlainLabel(QStringLiteral("Start-Nr."), this);
    Label4->setGeometry(120, 72, 60, 20);
    Edit3 = new QLineEdit(this);
    Edit3->setGeometry(180, 72, 50, 22);
    Edit3->setMaxLength(3);
    Edit3->setAccessibleName(QStringLiteral("Start-Nr."));
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(40, 110, 80, 24);
    // As default button OK is clicked by Enter in either edit; Cancel is kept from becoming
    // default when it takes the focus.
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Abbrechen"), this);
    Button2->setGeometry(140, 110, 80, 24);
    Button2->setAutoDefault(false);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, Button1);
    setTabOrder(Button1, Button2);

    // The filter watches Edit2 for losing the focus and Edit3 for key presses.
    Edit2->installEventFilter(this);
    Edit3->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &MoveArcherDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void MoveArcherDialog::FormShow()
{
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    // With exactly one group the group field is hidden and disabled, and Edit2Exit then accepts at
    // once without setting MoveTargetGroup.
    const bool groups = GroupCount != 1;
    Label3->setVisible(groups);
    Edit2->setVisible(groups);
    Label3->setEnabled(groups);
    Edit2->setEnabled(groups);
    // Edit1 stays empty when the clicked row holds no place number.
    if (IsPlaceNumber(ClickedRow))
        Edit1->setText(SlotLabel(ClickedRow));
    // A zero at index 0 makes TextLength report 0, so the next key is stored first.
    std::fill(std::begin(NewStartNumberKeys), std::end(NewStartNumberKeys), u'\0');
    if (groups)
        Edit2->setFocus(Qt::OtherFocusReason);
    else
        Edit3->setFocus(Qt::OtherFocusReason);
}

bool MoveArcherDialog::Edit2Exit()
{
    if (GroupCount == 1 || !Edit2->isEnabled())
        return true;
    const QString text = Edit2->text();
    // An empty group field means the archer stays in the current group.
    if (text.isEmpty()) {
        MoveTargetGroup = CurrentGroup;
        return true;
    }
    const int g = LeadingInt(text);
    // With GroupCount 4, "5" or "0" gives the warning, puts the focus back and returns false, so
    // OK does not close.
    if (g < 1 || g > GroupCount) {
        ShowWarning(QStringLiteral("Gruppen-Nummer außerhalb Bereich"));
        Edit2->setFocus(Qt::OtherFocusReason);
        return false;
    }
    MoveTargetGroup = g;
    return true;
}

void MoveArcherDialog::Edit3KeyPress(char16_t key)
{
    // Every key counts, also one the field does not take; keys beyond the ninth are dropped.
    const size_t n = TextLength(NewStartNumberKeys, MaxStartNumberKeys + 1);
    // The zero written after the key keeps the buffer zero-ended, so the next TextLength finds the
    // new end: after three keys n is 3, the key goes to index 3 and the zero to index 4.
    if (n < MaxStartNumberKeys) {
        NewStartNumberKeys[n] = key;
        NewStartNumberKeys[n + 1] = 0;
    }
}

void MoveArcherDialog::Button1Click()
{
    // Enter in the group field closes the dialog without leaving the field: check it here.
    if (!Edit2Exit())
        return;
    accept();
}

void MoveArcherDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a new opening centres the dialog and resets it; other show events keep what was
    // entered.
    if (platform::IsNewOpening(event)) {
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        FormShow();
    }
}

bool MoveArcherDialog::eventFilter(QObject* object, QEvent* event)
{
    if (object == Edit3 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab: break;  // they act on the dialog, not in the field
        case Qt::Key_Delete: break;   // an editing key without a character, unlike Backspace
        // Backspace is stored as the control character \b, so the buffer holds a deletion like any
        // other key.
        case Qt::Key_Backspace: Edit3KeyPress(u'\b'); break;
        default:
            // Keys without text, such as arrows or function keys, leave no entry; of a key's text
            // only the first character is kept.
            if (!key->text().isEmpty())
                Edit3KeyPress(key->text().at(0).unicode());
            break;
        }
    } else if (object == Edit2 && event->type() == QEvent::FocusOut) {
        // Leaving the field by Tab or a click checks it. The Cancel button needs no group,
        // and "OK" checks it itself (once, with one warning).
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Losing the focus for other reasons, such as switching windows or a call to setFocus,
        // does not check the group.
        const bool left =
            reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason;
        const QWidget* to = QApplication::focusWidget();
        if (left && to != Button1 && to != Button2)
            Edit2Exit();
    }
    // The event is passed on, so the fields still receive every key and focus change after it has
    // been recorded.
    return QDialog::eventFilter(object, event);
}
