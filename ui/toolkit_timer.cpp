// The application event loop and its timer. The timer sleeps while the loop sleeps, so an
// idle program is not woken a thousand times a second for nothing.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <climits>

#include "ui/toolkit_private.h"

EventLoopRef GetMainEventLoop()
{
    return &gToolkit.mainEventLoop;
}

namespace {

// A tick can only act on what some event has done, and nothing happens without an event that
// wakes the loop, so: just before the loop blocks the timer ticks once more (a quit asked for
// by the event just handled is acted on as before), then stops; when the loop wakes it starts
// again and ticks at its interval while the loop is busy.
class EventLoopTimer : public QTimer {
public:
    EventLoopTimer(EventLoopTimerUPP proc, void* userData, int firstDelay, int interval)
        : QTimer(qApp), proc_(proc), userData_(userData), interval_(interval), firstPending_(true)
    {
        setInterval(firstDelay);
        connect(this, &QTimer::timeout, this, [this] { Tick(); });
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread())) {
            connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { Sleep(); });
            connect(dispatcher, &QAbstractEventDispatcher::awake, this, [this] { Wake(); });
        }
        start();
    }

private:
    void Tick()
    {
        if (firstPending_) {
            firstPending_ = false;
            setInterval(interval_);
        }
        proc_(this, userData_); // may remove the timer: nothing after this touches it
    }

    void Sleep()
    {
        // The first tick keeps its delay, as an installed timer's first firing always has.
        if (firstPending_ || !isActive())
            return;
        const QPointer<QTimer> alive(this);
        Tick();
        if (!alive)
            return;
        stop();
        asleep_ = true;
    }

    void Wake()
    {
        if (!asleep_)
            return;
        asleep_ = false;
        start();
    }

    EventLoopTimerUPP proc_;
    void* userData_;
    int interval_;
    bool firstPending_;
    bool asleep_ = false;
};

// Seconds as whole milliseconds for a QTimer: rounded, at least `least`, and at most what an
// int holds. NaN counts as too little; a delay beyond about 24 days waits that long.
int MillisecondsOf(double seconds, int least)
{
    const double milliseconds = seconds * 1000 + 0.5;
    if (!(milliseconds >= least))
        return least;
    if (milliseconds >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(milliseconds);
}

} // namespace

OSStatus InstallEventLoopTimer(EventLoopRef, double fireDelay, double interval, EventLoopTimerUPP proc,
                               void* userData, EventLoopTimerRef* outTimer)
{
    if (!proc)
        return paramErr;
    auto* timer = new EventLoopTimer(proc, userData, MillisecondsOf(fireDelay, 0), MillisecondsOf(interval, 1));
    if (outTimer)
        *outTimer = timer;
    return noErr;
}

OSStatus RemoveEventLoopTimer(EventLoopTimerRef timer)
{
    if (!timer)
        return paramErr;
    timer->stop();
    delete timer;
    return noErr;
}

void RunApplicationEventLoop()
{
    QApplication::exec();
}

void QuitApplicationEventLoop()
{
    // exit(), not quit(): quit() would first offer every window a close event, and the frame
    // answers a close with the quit command.
    QCoreApplication::exit(0);
}

void CallSoonInEventLoop(void (*action)())
{
    QTimer::singleShot(0, qApp, action);
}
