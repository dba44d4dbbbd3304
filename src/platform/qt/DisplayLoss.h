#pragma once
// The X server may end before the program does: a logout on a desktop that ends the display
// before it signals its programs, or a display that crashes. Qt's X11 plugin then ends the
// process with exit(1), from the event loop the next time it looks at its connection or from
// inside an Xlib call that meets the closed connection, and nothing typed is saved. While a
// DisplayLossWatch exists it sees the loss first and calls `onLoss` in the main thread,
// outside any exit(), with everything still in place:
//  - from a notifier on the connection's socket, when the event loop wakes for it, once the
//    connection has broken or the server has closed it (the socket then reads its end);
//  - from Xlib's handler of a broken connection, in place of the plugin's, which ends the
//    process;
//  - from the warning the plugin gives just before it ends the process for a connection it
//    finds broken ("The X11 connection broke"), when it looks before the notifier has.
// `onLoss` must end the process without going back to the event loop, where the plugin would
// end it with exit(1); it is called once.
//
// Without a connection to an X server (another platform, such as the tests' offscreen one)
// the watch does nothing. One object at a time.
#include <QObject>
#include <functional>

class QSocketNotifier;
struct xcb_connection_t;

namespace platform {

class DisplayLossWatch : public QObject {
public:
    explicit DisplayLossWatch(std::function<void()> onLoss, QObject* parent = nullptr);
    ~DisplayLossWatch() override;
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;

    // The display is gone: `onLoss`, once, in the main thread.
    void Lose();

private:
    void Look();
    bool Lost() const;

    std::function<void()> onLoss_;
    bool lost_ = false;
    xcb_connection_t* connection_ = nullptr;
    int socket_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace platform
