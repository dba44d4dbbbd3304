#pragma once
// The frame of the entry windows whose fields are checked and written when they are left: it
// tracks which field the user is in, so that a field's "entered" and "left" handling runs once
// per visit (a message box or menu in between does not count), it makes "OK" and a close
// request from the window manager leave the field being edited first, and it initialises the
// window at each opening but not when it is restored from minimised.
#include <QDialog>

class QCloseEvent;
class QEvent;
class QLineEdit;
class QShowEvent;

class FieldEntryWindow : public QDialog {
    Q_OBJECT
public:
    // "OK": the field being edited counts as left; a refused value keeps the window open.
    void Button1Click();
    void done(int result) override;

protected:
    explicit FieldEntryWindow(QWidget* parent);

    // The window's opening: run before it is shown, at each opening by the program.
    virtual void FormShow() = 0;

    // A field is entered (the window has set entered_ to it by then, or does so here) ...
    virtual void FieldEntered(QLineEdit* edit) = 0;
    // ... and left for another control of the window.
    virtual void FieldLeft(QLineEdit* edit) = 0;

    // For the window's event filter: a FocusIn or FocusOut of an input field.
    void TrackFieldFocus(QLineEdit* edit, const QEvent* event);
    // A new opening: no field entered yet, the window not closing.
    void ResetFieldTracking();
    // Puts the focus back on a field after its value was refused.
    void ReturnTo(QLineEdit* field);
    // Sends the cursor into a field after another field's value was refused: that enters
    // the field, so its "entered" handling runs.
    void MoveInto(QLineEdit* field);
    // A close request from the window manager counts as "OK"; once the program is ending
    // after a fatal error, the window just closes.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) final;

    QLineEdit* entered_ = nullptr;
    bool closing_ = false;
};
