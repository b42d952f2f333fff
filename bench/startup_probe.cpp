// Linked into a program unchanged, this reports when its start-up is over: the first time the
// event loop is about to sleep after a main window has been painted. It then writes the
// monotonic clock in nanoseconds ("idle <ns>") to standard output and ends the process at once.
// With KESTOVA_PROBE_TITLE set, only the paint of a label in a main window whose title holds
// that text counts: the summary of an opened file shown, not the frame before it.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QObject>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

class StartupProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!connected_)
            Connect();
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            auto* window = qobject_cast<QMainWindow*>(widget->window());
            if (title_.isEmpty())
                painted_ = painted_ || (window && widget == window);
            else
                painted_ = painted_ || (window && qobject_cast<QLabel*>(widget) && window->windowTitle().contains(title_));
        }
        return false;
    }

    void Connect()
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread());
        if (!dispatcher)
            return;
        connected_ = true;
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (painted_)
                Report();
        });
    }

private:
    static void Report()
    {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        char line[64];
        const int n = std::snprintf(line, sizeof line, "idle %lld\n",
                                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        if (write(STDOUT_FILENO, line, static_cast<size_t>(n)) < 0)
            _exit(2);
        _exit(0);
    }

    bool connected_ = false;
    bool painted_ = false;
    const QString title_ = qEnvironmentVariable("KESTOVA_PROBE_TITLE");
};

void InstallStartupProbe()
{
    auto* probe = new StartupProbe;
    QCoreApplication::instance()->installEventFilter(probe);
    probe->Connect();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallStartupProbe)
