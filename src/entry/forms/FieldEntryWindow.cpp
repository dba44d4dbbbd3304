/*
 * Base of the field-checked entry windows. entered_ is the field being visited, and closing_ stops
 * all tracking once the window is done or closing. Subclass event filters feed focus events to
 * TrackFieldFocus, which calls FieldEntered and FieldLeft. FieldLeft may refuse a value with
 * ReturnTo or MoveInto, which set entered_ again.
 */
#include "entry/forms/FieldEntryWindow.h"

#include "entry/forms/FieldFocus.h"
#include "platform/ProgramEnd.h"
#include "platform/qt/Opening.h"

#include <QCloseEvent>
#include <QLineEdit>

using namespace fieldfocus;

FieldEntryWindow::FieldEntryWindow(QWidget* parent) : QDialog(parent) {}

void FieldEntryWindow::ResetFieldTracking()
{
    closing_ = false;
    entered_ = nullptr;
}

void FieldEntryWindow::TrackFieldFocus(QLineEdit* edit, const QEvent* event)
{
    // While the window closes, focus moves caused by closing are not treated as leaving a field.
    if (!edit || closing_)
        return;
    if (event->type() == QEvent::FocusIn) {
        // Back from a message box or a menu: the field was never left.
        if (!isVisible() || IsBackFromPopup(event) || edit == entered_)
            return;
        FieldEntered(edit);
    } else if (event->type() == QEvent::FocusOut) {
        if (edit != entered_ || !IsLeaving(event))
            return;
        // Cleared before FieldLeft, so that a refusal inside it can set entered_ again with
        // ReturnTo or MoveInto.
        entered_ = nullptr;
        FieldLeft(edit);
    }
}

void FieldEntryWindow::ReturnTo(QLineEdit* field)
{
    // Set before setFocus, so the FocusIn that follows is seen as the same visit and FieldEntered
    // does not run.
    entered_ = field;
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

void FieldEntryWindow::MoveInto(QLineEdit* field)
{
    // Set first so the FocusIn is ignored, then FieldEntered runs here directly, once.
    entered_ = field;
    field->setFocus(Qt::OtherFocusReason);
    FieldEntered(field);
}

void FieldEntryWindow::showEvent(QShowEvent* event)
{
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

void FieldEntryWindow::Button1Click()
{
    if (entered_ && entered_->hasFocus()) {
        QLineEdit* field = entered_;
        entered_ = nullptr;
        FieldLeft(field);
        // FieldLeft refused the value (entered_ was set back to the field) or closed the window:
        // nothing more happens.
        if (closing_ || entered_ == field)
            return;
        entered_ = field;
    }
    if (!closing_)
        accept();
}

void FieldEntryWindow::closeEvent(QCloseEvent* event)
{
    // A close request is turned into "OK", unless the program is ending.
    if (!closing_ && !platform::ProgramEndRequested()) {
        event->ignore();
        Button1Click();
        return;
    }
    closing_ = true;
    QDialog::closeEvent(event);
}

void FieldEntryWindow::done(int result)
{
    // Set before the base class hides the window, so the focus changes that causes are ignored.
    closing_ = true;
    entered_ = nullptr;
    QDialog::done(result);
}
