/*
 * Edits the start-notice texts of the current group's list header: four one-line fields and a
 * memo, all watched by this dialog's event filter. A field's text is written into EditedListHeader
 * only when fieldfocus::IsLeaving accepts its focus-out event, or when OK is pressed while that
 * field still has the focus. Each store sets DataModified. FormShow refills the fields only on a
 * new opening. MemoContentsChange trims each insertion into the memo so that the memo stays within
 * ExtraTextLimit.
 */
#include "entry/forms/StartNoticeTextsDialog.h"

#include "data/Globals.h"
#include "data/Text.h"
#include "entry/InfoTexts.h"
#include "entry/forms/FieldFocus.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
constexpr int DisciplineLength = 49;
constexpr int NoticeLineLength = 44;
}  // namespace

StartNoticeTextsDialog::StartNoticeTextsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TStartZusatz"));
    setWindowTitle(QString::fromUtf8("Zusatzinformation für Startkarten"));

    Label5 = new platform::PlainLabel(QStringLiteral("Gruppe 1"), this);
    auto* fields = new QGridLayout;
    const QString captions[4] = {QStringLiteral("Disziplin:"),
                                 QString::fromUtf8("Einschießen:"),
                                 QStringLiteral("Bogenkontrolle:"),
                                 QStringLiteral("Beginn:")};
    // The discipline field takes 49 characters and the three notice lines take 44 each. The
    // minimum width allows two extra average characters so that a full field stays visible.
    const int lengths[4] = {DisciplineLength, NoticeLineLength, NoticeLineLength, NoticeLineLength};
    QLabel** labels[4] = {&Label1, &Label2, &Label3, &Label4};
    QLineEdit** edits[4] = {&Edit1, &Edit2, &Edit3, &Edit4};
    for (int i = 0; i < 4; ++i) {
        *labels[i] = new platform::PlainLabel(captions[i], this);
        *edits[i] = new QLineEdit(this);
        QLineEdit* edit = *edits[i];
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setMaxLength(lengths[i]);
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * (lengths[i] + 2));
        // All four edits and the memo report to eventFilter, which is how leaving any of them
        // reaches Edit1Exit.
        edit->installEventFilter(this);
        (*labels[i])->setBuddy(edit);
        fields->addWidget(*labels[i], i, 0);
        fields->addWidget(edit, i, 1);
    }

    Label6 = new platform::PlainLabel(QStringLiteral("Zusatztext (max.4 x 60 Zeichen)"), this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setTabChangesFocus(true);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    Memo1->setFont(courier);
    Memo1->setToolTip(QString::fromUtf8("Bitte am Zeilenende immer mit RETURN in die nächste Zeile gehen"));
    Memo1->setAccessibleName(Label6->text());
    const QFontMetrics metrics(courier);
    // The memo is at least as wide as 62 'M's in the monospace font and about five lines high,
    // with 12 pixels of frame.
    Memo1->setMinimumSize(metrics.horizontalAdvance(QString(62, u'M')), metrics.lineSpacing() * 5 + 12);
    Memo1->installEventFilter(this);
    Label6->setBuddy(Memo1);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    // A focused OK button never becomes the dialog's default button.
    Button1->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label5);
    layout->addLayout(fields);
    layout->addWidget(Label6);
    layout->addWidget(Memo1);
    layout->addLayout(buttons);

    connect(Memo1->document(), &QTextDocument::contentsChange, this, &StartNoticeTextsDialog::MemoContentsChange);
    connect(Button1, &QPushButton::clicked, this, &StartNoticeTextsDialog::Button1Click);
}

void StartNoticeTextsDialog::showEvent(QShowEvent* event)
{
    // FormShow runs only on a new opening. Showing the dialog again without a new opening leaves
    // the typed text in place.
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void StartNoticeTextsDialog::FormShow()
{
    // The group caption is set before the null check, so it is current even when there is no
    // header to load.
    Label5->setText(QStringLiteral("Gruppe %1").arg(CurrentGroup));
    if (!EditedListHeader)
        return;
    Edit1->setText(ToQString(EditedListHeader->Discipline));
    Edit2->setText(ToQString(EditedListHeader->Practice));
    Edit3->setText(ToQString(EditedListHeader->BowCheck));
    Edit4->setText(ToQString(EditedListHeader->StartTime));
    Memo1->setPlainText(ExtraTextForMemo(*EditedListHeader));
    // The fields keep their old text and the focus stays where it was when EditedListHeader is
    // null.
    Edit1->setFocus(Qt::OtherFocusReason);
}

void StartNoticeTextsDialog::Edit1Exit(QWidget* field)
{
    if (!EditedListHeader)
        return;
    ListHeader& header = *EditedListHeader;
    // Each field writes only its own member of the header. A widget that is not one of the five
    // returns before DataModified is set.
    if (field == Memo1)
        StoreExtraText(header, Memo1->toPlainText());
    else if (field == Edit1)
        SetText(header.Discipline, Edit1->text());
    else if (field == Edit2)
        SetText(header.Practice, Edit2->text());
    else if (field == Edit3)
        SetText(header.BowCheck, Edit3->text());
    else if (field == Edit4)
        SetText(header.StartTime, Edit4->text());
    else
        return;
    DataModified = 1;
}

bool StartNoticeTextsDialog::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (fieldfocus::IsLeaving(event))
            Edit1Exit(qobject_cast<QWidget*>(object));
    }
    return QDialog::eventFilter(object, event);
}

void StartNoticeTextsDialog::MemoContentsChange(int position, int, int added)
{
    // The removal below fires contentsChange again, and cutting_ keeps that nested call from
    // trimming. Deletions bring nothing new and are ignored.
    if (cutting_ || added <= 0)
        return;
    const QString text = Memo1->toPlainText();
    int excess = ExtraTextLength(text) - ExtraTextLimit;
    if (excess <= 0)
        return;
    // Take characters off the end of what was just inserted until the text fits.
    const int end = std::min<int>(position + added, int(text.size()));
    int from = end;
    while (excess > 0 && from > position) {
        --from;
        // Example: excess 3 and "ab\nc" inserted at 10 (added 4) gives end 14. 'c' leaves excess
        // 2, '\n' leaves 0, so from is 12 and only "ab" stays.
        excess -= text[from] == u'\n' ? 2 : 1;
    }
    cutting_ = true;
    QTextCursor cursor(Memo1->document());
    cursor.setPosition(from);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cutting_ = false;
    // The caret ends where the cut text began.
    Memo1->setTextCursor(cursor);
}

void StartNoticeTextsDialog::Button1Click()
{
    // OK pressed while a field still has the focus leaves that field first.
    if (QWidget* field = focusWidget(); field && field != Button1)
        Edit1Exit(field);
    accept();
}
