// SIGTERM and SIGHUP (the session or a terminal going away, a service manager stopping the
// program) end the program in order instead of killing it: the handler only wakes the event
// loop, which then runs the given function there.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace ll::app {

class CStopSignals : public QObject {
  public:
    // onStop gets the signal number. One object at a time.
    explicit CStopSignals(std::function<void(int)> onStop, QObject* parent = nullptr);
    ~CStopSignals() override;
    CStopSignals(const CStopSignals&) = delete;
    CStopSignals& operator=(const CStopSignals&) = delete;

  private:
    std::function<void(int)> onStop_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace ll::app
