/*
 * Four edits for the title, subtitle, date and place of EditedListHeader, filled at each new
 * opening. An edit's text is written back with SetText only when the user typed in it and the
 * focus moves to another control, and DataModified is then set. OK writes back the focused edit
 * first. With no EditedListHeader, no text is loaded or stored.
 */
#include "entry/forms/ListHeaderDialog.h"

#include "data/Globals.h"
#include "data/Text.h"
#include "entry/forms/FieldFocus.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Maximum characters per header line; it also sets the edits' width.
constexpr int HeaderLineLength = 30;
}

ListHeaderDialog::ListHeaderDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TLkTurnier"));
    setWindowTitle(QStringLiteral("Listenkopf Turnier"));

    auto* fields = new QGridLayout;
    const QString captions[4] = {QStringLiteral("Titel des Turniers"),
                                 QStringLiteral("Untertitel"),
                                 QStringLiteral("Datum"),
                                 QStringLiteral("Ort")};
    // Pointers to the members, so that one loop creates and lays out all four rows.
    QLabel** labels[4] = {&Label1, &Label2, &Label3, &Label4};
    QLineEdit** edits[4] = {&lkopftz1, &lkopftz2, &lkopftz3, &lkopftz4};
    for (int i = 0; i < 4; ++i) {
        *labels[i] = new platform::PlainLabel(captions[i], this);
        *edits[i] = new QLineEdit(this);
        QLineEdit* edit = *edits[i];
        edit->setObjectName(QStringLiteral("lkopftz%1").arg(i + 1));
        edit->setMaxLength(HeaderLineLength);
        // Wide enough for 30 average characters plus two spare.
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * (HeaderLineLength + 2));
        // The dialog's eventFilter sees each edit's FocusOut.
        edit->installEventFilter(this);
        (*labels[i])->setBuddy(edit);
        fields->addWidget(*labels[i], i, 0);
        fields->addWidget(edit, i, 1);
    }

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &ListHeaderDialog::Button1Click);
}

void ListHeaderDialog::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void ListHeaderDialog::FormShow()
{
    // With no header, the edits keep whatever text they held before.
    if (!EditedListHeader)
        return;
    // setText leaves the edits' modified flags clear: only typing marks a line.
    lkopftz1->setText(ToQString(EditedListHeader->Title));
    lkopftz2->setText(ToQString(EditedListHeader->Subtitle));
    lkopftz3->setText(ToQString(EditedListHeader->Date));
    lkopftz4->setText(ToQString(EditedListHeader->Place));
    lkopftz1->setFocus(Qt::OtherFocusReason);
}

void ListHeaderDialog::TakeLine(QLineEdit* edit, decltype(ListHeader::Title) ListHeader::*line)
{
    // An edit the user never typed in is not written back, even when it is left.
    if (!EditedListHeader || !edit->isModified())
        return;
    SetText(EditedListHeader->*line, edit->text());
    DataModified = 1;
}

void ListHeaderDialog::lkopftz1Exit() { TakeLine(lkopftz1, &ListHeader::Title); }
void ListHeaderDialog::lkopftz2Exit() { TakeLine(lkopftz2, &ListHeader::Subtitle); }
void ListHeaderDialog::lkopftz3Exit() { TakeLine(lkopftz3, &ListHeader::Date); }
void ListHeaderDialog::lkopftz4Exit() { TakeLine(lkopftz4, &ListHeader::Place); }

// Only the four header edits map to a line; any other widget is ignored.
void ListHeaderDialog::EditLeft(QLineEdit* edit)
{
    if (edit == lkopftz1)
        lkopftz1Exit();
    else if (edit == lkopftz2)
        lkopftz2Exit();
    else if (edit == lkopftz3)
        lkopftz3Exit();
    else if (edit == lkopftz4)
        lkopftz4Exit();
}

bool ListHeaderDialog::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        auto* edit = qobject_cast<QLineEdit*>(object);
        // Focus lost to a message box, a menu or another window does not write the line.
        if (edit && fieldfocus::IsLeaving(event))
            EditLeft(edit);
    }
    return QDialog::eventFilter(object, event);
}

void ListHeaderDialog::Button1Click()
{
    // OK pressed by Enter leaves the edit that has the focus first.
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget()))
        EditLeft(edit);
    accept();
}
