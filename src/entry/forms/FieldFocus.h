#pragma once
// The keyboard and focus rules the entry windows share: Return and Enter both move on, and a
// field is only left when the focus goes to another control of the window.
#include <QFocusEvent>
#include <QKeyEvent>

namespace fieldfocus {

inline bool IsEnterKey(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// A message box, a menu or another window taking the focus does not leave a field.
inline bool IsLeaving(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The same for the focus event a field receives.
inline bool IsLeaving(const QEvent* focusOut) { return IsLeaving(static_cast<const QFocusEvent*>(focusOut)->reason()); }

// Focus coming back from a menu or popup does not enter a field anew.
inline bool IsBackFromPopup(const QEvent* focusIn)
{
    return static_cast<const QFocusEvent*>(focusIn)->reason() == Qt::PopupFocusReason;
}

}  // namespace fieldfocus
