#include "platform/qt/DisplayLoss.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <sys/socket.h>
#include <xcb/xcb.h>
// Last: Xlib defines names (Bool, Status, None) that Qt's headers use.
#include <X11/Xlib.h>

namespace platform {

namespace {

DisplayLossWatch* watch = nullptr;

// Xlib's handler of a broken connection, called by the Xlib call that met it; the plugin's
// own ends the process. Back from here, the exit handler below lets the call return.
int OnBrokenConnection(Display*)
{
    if (watch && QThread::currentThread() == watch->thread())
        watch->Lose();
    return 0;
}

void AfterBrokenConnection(Display*, void*) {}

// The plugin's warning before its exit(1) for a broken connection.
const char BrokenConnectionWarning[] = "The X11 connection broke";
QtMessageHandler messagesBefore = nullptr;

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (messagesBefore)
        messagesBefore(type, context, text);
    else
        qt_message_output(type, context, text);
    if (type == QtWarningMsg && text.startsWith(QLatin1String(BrokenConnectionWarning)) && watch
        && QThread::currentThread() == watch->thread())
        watch->Lose();
}

}  // namespace

DisplayLossWatch::DisplayLossWatch(std::function<void()> onLoss, QObject* parent)
    : QObject(parent), onLoss_(std::move(onLoss))
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    watch = this;
    connection_ = x11->connection();
    socket_ = xcb_get_file_descriptor(connection_);
    // The plugin's reader thread takes what arrives on the socket; the notifier wakes with it
    // and looks whether the connection still holds.
    notifier_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &DisplayLossWatch::Look);
    messagesBefore = qInstallMessageHandler(OnMessage);
    if (Display* display = x11->display()) {
        XSetIOErrorHandler(OnBrokenConnection);
        XSetIOErrorExitHandler(display, AfterBrokenConnection, nullptr);
    }
}

DisplayLossWatch::~DisplayLossWatch()
{
    if (watch != this)
        return;
    watch = nullptr;
    qInstallMessageHandler(messagesBefore);
}

void DisplayLossWatch::Look()
{
    if (Lost())
        Lose();
}

void DisplayLossWatch::Lose()
{
    if (lost_)
        return;
    lost_ = true;
    if (notifier_)
        notifier_->setEnabled(false);
    onLoss_();
}

bool DisplayLossWatch::Lost() const
{
    if (xcb_connection_has_error(connection_))
        return true;
    // The server has closed the connection before the plugin's reader has taken notice: the
    // socket reads its end (or an error) for everyone who looks, without taking anything.
    char byte;
    const ssize_t n = ::recv(socket_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

}  // namespace platform
