// The main loop's timer: "quit" still ends the event loop through the flag, whatever event
// set it, while the timer no longer wakes an idle program.
#include <QAction>
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

#include "app/dispatch.h"
#include "app/globals.h"
#include "support/gui_test_support.h"
#include "ui/modal_dialog.h"
#include "ui/windows.h"

namespace {

class MainLoopTimerTest : public GuiTest {
protected:
    void TearDown() override
    {
        RemoveMyMainLoopEventTimer();
        GuiTest::TearDown();
    }

    // Runs the application event loop as main does. False when it had to be ended from outside
    // because nothing else ended it.
    static bool RunLoopUntilItEnds()
    {
        bool stuck = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&stuck] {
            stuck = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(30000);
        RunApplicationEventLoop();
        return !stuck;
    }
};

void ChooseQuit()
{
    ChooseMenuCommand(FOUR_CHAR_CODE("quit"));
}

struct QuitSource {
    const char* name;
    // Arranges for ChooseQuit to run from an event that reaches the sleeping loop; returns
    // what has to be cleaned up after the loop has ended.
    std::function<std::function<void()>()> arrange;
};

const QuitSource kQuitSources[] = {
    {"a timer event",
     [] {
         QTimer::singleShot(50, qApp, ChooseQuit);
         return std::function<void()>([] {});
     }},
    {"a posted call",
     [] {
         QMetaObject::invokeMethod(qApp, ChooseQuit, Qt::QueuedConnection);
         return std::function<void()>([] {});
     }},
    {"a descriptor written by another thread, as a signal does",
     [] {
         int fds[2];
         EXPECT_EQ(pipe(fds), 0);
         auto* notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read);
         QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
             notifier->setEnabled(false);
             ChooseQuit();
         });
         auto* writer = new std::thread([fd = fds[1]] {
             std::this_thread::sleep_for(std::chrono::milliseconds(100));
             EXPECT_EQ(write(fd, "q", 1), 1);
         });
         return std::function<void()>([=] {
             writer->join();
             delete writer;
             delete notifier;
             close(fds[0]);
             close(fds[1]);
         });
     }},
    {"one event of a stream that never lets the loop sleep",
     [] {
         // Each call posts the next for as long as the stream lives; the 100th asks to quit.
         auto* stream = new QObject;
         auto count = std::make_shared<int>(0);
         auto next = std::make_shared<std::function<void()>>();
         *next = [stream, count, weak = std::weak_ptr<std::function<void()>>(next)] {
             if (++*count == 100)
                 ChooseQuit();
             if (auto again = weak.lock())
                 QMetaObject::invokeMethod(stream, *again, Qt::QueuedConnection);
         };
         QMetaObject::invokeMethod(stream, *next, Qt::QueuedConnection);
         return std::function<void()>([stream, next, count] {
             EXPECT_GE(*count, 100);
             delete stream; // drops the call still posted
         });
     }},
    {"the frame's Quit menu item",
     [] {
         QTimer::singleShot(50, qApp, [] {
             for (QAction* action : GetFrameWindow()->findChildren<QAction*>())
                 if (action->property("command").toString() == QLatin1String("quit"))
                     action->trigger();
         });
         return std::function<void()>([] {});
     }},
};

TEST_F(MainLoopTimerTest, QuitFromAnyEventEndsTheLoop)
{
    for (const QuitSource& source : kQuitSources) {
        SCOPED_TRACE(source.name);
        ResetProgramState();
        RemoveMyMainLoopEventTimer();
        SetMyMainLoopEventTimer(NewEventLoopTimerUPP(MyMainLoop));
        const std::function<void()> cleanUp = source.arrange();
        EXPECT_TRUE(RunLoopUntilItEnds()) << "the quit flag was set but the event loop went on";
        EXPECT_TRUE(gApp.quitApplication);
        cleanUp();
    }
}

TEST_F(MainLoopTimerTest, QuitAskedForInsideADialogEndsTheDialogAndTheLoop)
{
    SetMyMainLoopEventTimer(NewEventLoopTimerUPP(MyMainLoop));
    ScriptModalLoops({[](WindowRef) { gApp.quitApplication = true; }});
    QTimer::singleShot(0, qApp, [] { ChooseMenuCommand(FOUR_CHAR_CODE("newp")); });
    EXPECT_TRUE(RunLoopUntilItEnds());
    EXPECT_EQ(RunningDialog("PayrollPayment"), nullptr) << "the dialog was not disposed";
}

void CountTick(EventLoopTimerRef, void* userData)
{
    ++*static_cast<int*>(userData);
}

TEST_F(MainLoopTimerTest, TicksFirstAtOnceAndNotWhileTheLoopSleeps)
{
    int ticks = 0;
    EventLoopTimerRef timer = nullptr;
    ASSERT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 0, 0.001, CountTick, &ticks, &timer), noErr);
    // The loop sleeps for most of 300 ms; a 1 ms timer that kept running would tick ~300 times.
    QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(0); });
    RunApplicationEventLoop();
    EXPECT_GE(ticks, 1) << "the first tick, due at once, never came";
    EXPECT_LT(ticks, 30) << "the timer kept waking the sleeping loop";

    EXPECT_EQ(RemoveEventLoopTimer(timer), noErr);
    const int atRemoval = ticks;
    QTimer::singleShot(20, qApp, [] { QCoreApplication::exit(0); });
    RunApplicationEventLoop();
    EXPECT_EQ(ticks, atRemoval) << "a removed timer ticked";
}

void RecordIntervalAndStop(EventLoopTimerRef timer, void* userData)
{
    *static_cast<int*>(userData) = timer->interval();
    QCoreApplication::exit(0);
}

TEST_F(MainLoopTimerTest, DelaysBeyondWhatATimerHoldsAreClampedNotUndefined)
{
    const double nan = std::nan(""), inf = INFINITY;
    struct Case {
        double seconds;
        int firstDelay; // milliseconds, as a first delay
        int interval;   // milliseconds, as the repeat interval
    };
    const Case cases[] = {
        {0.0016, 2, 2},       {2.5, 2500, 2500},         {0, 0, 1},          {0.0004, 0, 1},
        {-3, 0, 1},           {nan, 0, 1},               {-inf, 0, 1},       {inf, INT_MAX, INT_MAX},
        {1e300, INT_MAX, INT_MAX}, {2147483.647, INT_MAX, INT_MAX}, {2147483.6464, INT_MAX - 1, INT_MAX - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        int seen = -1;
        EventLoopTimerRef timer = nullptr;
        ASSERT_EQ(InstallEventLoopTimer(GetMainEventLoop(), c.seconds, 0.001, RecordIntervalAndStop, &seen, &timer), noErr);
        EXPECT_EQ(timer->interval(), c.firstDelay);
        RemoveEventLoopTimer(timer);

        ASSERT_EQ(InstallEventLoopTimer(GetMainEventLoop(), 0, c.seconds, RecordIntervalAndStop, &seen, &timer), noErr);
        RunApplicationEventLoop(); // until the first tick, which takes up the repeat interval
        EXPECT_EQ(seen, c.interval);
        RemoveEventLoopTimer(timer);
    }
}

} // namespace
