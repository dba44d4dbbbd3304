#pragma once
// When a window's show handler initialises it: at every opening by the program, but not when
// the window system shows it again (restored from minimised, or its desktop switched back),
// which must keep what the user was doing.
#include <QShowEvent>

namespace platform {

inline bool IsNewOpening(const QShowEvent* event) { return !event->spontaneous(); }

}  // namespace platform
