/*
 * Turns SIGTERM and SIGHUP into a call on the event loop: the handler writes the signal number as
 * one byte into a socket pair held in gPipe, and a notifier on the read end passes it to onStop.
 */
#include "app/shell/StopSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ll::app {
namespace {

int gPipe[2] = {-1, -1};

extern "C" void OnStopSignal(int sig) {
    // write may change errno; saving and restoring it gives the interrupted code its own value
    // back.
    const int saved = errno;
    const unsigned char b = static_cast<unsigned char>(sig);
    // The write end is non-blocking, so with a full buffer the byte is dropped rather than
    // stalling the handler.
    [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &b, 1);
    errno = saved;
}

} // namespace

CStopSignals::CStopSignals(std::function<void(int)> onStop, QObject* parent)
    : QObject(parent), onStop_(std::move(onStop)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gPipe) != 0) return;
    ::fcntl(gPipe[1], F_SETFL, O_NONBLOCK);
    notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        unsigned char b = 0;
        if (::read(gPipe[0], &b, 1) == 1 && onStop_) onStop_(b);
    });
    struct sigaction sa = {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
}

CStopSignals::~CStopSignals() {
    // Handlers go back to default before the descriptors close, so a late signal cannot write to a
    // closed one.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    delete notifier_;
    notifier_ = nullptr;
    for (int& fd : gPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

} // namespace ll::app
