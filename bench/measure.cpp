// Starts a program and measures it from outside, printing one line of JSON.
//
//   measure startup -- PROGRAM [ARGS]   PROGRAM is a measuring variant that writes "idle <ns>"
//                                       (monotonic clock) once its event loop first goes idle
//                                       with the frame painted; reports the time from before
//                                       the fork to then, and the peak resident memory.
//   measure settle [--observe SECONDS] -- PROGRAM [ARGS]
//                                       the program as it really starts, seen from outside as
//                                       the system sees it: the CPU time of all its threads
//                                       (the process's CPU clock) read every millisecond from
//                                       before the fork; start-up ends at the last growth
//                                       before 150 ms without any. Reports the wall time and
//                                       the CPU time to then and the peak memory. With
//                                       --observe, it then watches until SECONDS after the
//                                       fork and reports the CPU time and the wake-ups that
//                                       came after the start-up had ended.
//   measure map -- PROGRAM [ARGS]       under X: the time from before the fork until the
//                                       program's first top-level window is mapped, then
//                                       SIGTERM after a short settle, and the peak memory.
//   measure run -- PROGRAM [ARGS]       the time from before the fork until the program has
//                                       ended, its CPU time, peak memory and exit status: a
//                                       command-line export as a whole process.
//   measure idle [--x] SECONDS -- PROGRAM [ARGS]
//                                       lets the program settle (under X once its window is
//                                       mapped), then counts its CPU time and its context
//                                       switches (each one a wake-up) over SECONDS, all
//                                       threads together.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

pid_t gChild = 0;                    // the program being measured
const char* gPhase = "starting";     // what the measurement was waiting for

// A measurement never hangs: after 150 s the program is killed and the run reported failed.
void OnAlarm(int)
{
    if (gChild > 0)
        kill(gChild, SIGKILL);
    char line[160];
    const int n = std::snprintf(line, sizeof line, "measure: timed out while %s\n", gPhase);
    if (write(STDERR_FILENO, line, static_cast<size_t>(n)) < 0) {
    }
    _exit(3);
}

int64_t NowNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "measure: %s\n", why.c_str());
    std::exit(1);
}

// Starts argv with its standard output on a pipe (read end returned in *out) or /dev/null.
pid_t Start(char** argv, int* out)
{
    int fds[2] = {-1, -1};
    if (out && pipe2(fds, O_CLOEXEC) != 0)
        Fail("pipe");
    const pid_t pid = fork();
    if (pid < 0)
        Fail("fork");
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(out ? fds[1] : null, STDOUT_FILENO);
        dup2(null, STDIN_FILENO);
        execvp(argv[0], argv);
        _exit(127);
    }
    if (out) {
        close(fds[1]);
        *out = fds[0];
    }
    gChild = pid;
    return pid;
}

struct Ended {
    int status;
    long maxRssKiB;
    double cpuMs; // user and system time of the whole run
};

Ended Wait(pid_t pid)
{
    int status = 0;
    rusage usage{};
    gPhase = "waiting for the program to end";
    if (wait4(pid, &status, 0, &usage) != pid)
        Fail("wait4");
    gChild = 0;
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return {status, usage.ru_maxrss, cpuMs};
}

std::string ReadLine(int fd, int timeoutMs)
{
    std::string line;
    const int64_t deadline = NowNs() + static_cast<int64_t>(timeoutMs) * 1000000;
    char c;
    while (true) {
        const int left = static_cast<int>((deadline - NowNs()) / 1000000);
        if (left <= 0)
            return std::string();
        pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, left) <= 0)
            continue;
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0 || c == '\n')
            return line;
        line += c;
    }
}

// Waits for the first top-level window that gets mapped; returns the moment, or -1.
class MapWatch {
public:
    MapWatch()
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            Fail("cannot connect to the X server (DISPLAY)");
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        root_ = screen->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_generic_error_t* error =
            xcb_request_check(connection_, xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &mask));
        if (error)
            Fail("cannot watch the root window");
    }
    ~MapWatch() { xcb_disconnect(connection_); }

    int64_t WaitForMap(int timeoutMs)
    {
        const int64_t deadline = NowNs() + static_cast<int64_t>(timeoutMs) * 1000000;
        gPhase = "waiting for the window to be mapped";
        const int fd = xcb_get_file_descriptor(connection_);
        while (NowNs() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                    reinterpret_cast<xcb_map_notify_event_t*>(event)->event == root_ &&
                                    !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
                std::free(event);
                if (mapped)
                    return NowNs();
            }
            pollfd p = {fd, POLLIN, 0};
            poll(&p, 1, 50);
        }
        return -1;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
};

struct Usage {
    int64_t runNs = 0;   // CPU time of all threads, from the scheduler
    int64_t ticks = 0;   // utime + stime of the process, in clock ticks
    int64_t switches = 0; // voluntary and involuntary context switches of all threads
    int threads = 0;
};

Usage Sample(pid_t pid)
{
    Usage usage;
    const std::string base = "/proc/" + std::to_string(pid);
    {
        std::ifstream stat(base + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const size_t close = text.rfind(')');
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        // Fields after the name start at 3 (state); utime is 14, stime 15.
        for (int i = 3; i <= 15 && fields >> field; i++)
            if (i == 14 || i == 15)
                usage.ticks += std::stoll(field);
    }
    DIR* tasks = opendir((base + "/task").c_str());
    if (!tasks)
        Fail("the program is gone");
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = base + "/task/" + entry->d_name;
        std::ifstream schedstat(task + "/schedstat");
        int64_t run = 0;
        if (schedstat >> run)
            usage.runNs += run;
        std::ifstream status(task + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                usage.switches += std::stoll(line.substr(line.find(':') + 1));
        }
        usage.threads++;
    }
    closedir(tasks);
    return usage;
}

void SleepNs(int64_t ns)
{
    timespec t = {static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    while (nanosleep(&t, &t) != 0) {
    }
}

int Startup(char** argv)
{
    int out = -1;
    const int64_t start = NowNs();
    const pid_t pid = Start(argv, &out);
    gPhase = "waiting for the idle report";
    const std::string line = ReadLine(out, 60000);
    if (line.rfind("idle ", 0) != 0) {
        kill(pid, SIGKILL);
        Wait(pid);
        Fail("the program never reported an idle event loop");
    }
    const int64_t idle = std::stoll(line.substr(5));
    const Ended ended = Wait(pid);
    std::printf("{\"startup_ms\": %.3f, \"cpu_ms\": %.3f, \"maxrss_kib\": %ld}\n", (idle - start) / 1e6,
                ended.cpuMs, ended.maxRssKiB);
    return 0;
}

// CPU time of all threads of `pid`, from its process CPU clock; -1 once it is gone.
int64_t ProcessCpuNs(clockid_t clock)
{
    timespec t;
    if (clock_gettime(clock, &t) != 0)
        return -1;
    return static_cast<int64_t>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

int Settle(double observeSeconds, char** argv)
{
    constexpr int64_t kQuietNs = 150000000; // start-up is over after this long without CPU time
    const int64_t start = NowNs();
    const pid_t pid = Start(argv, nullptr);
    clockid_t clock;
    if (clock_getcpuclockid(pid, &clock) != 0)
        Fail("no CPU clock for the program");
    gPhase = "waiting for the program to go idle";
    int64_t lastCpu = 0;
    int64_t lastGrowth = start;
    while (true) {
        const int64_t cpu = ProcessCpuNs(clock);
        const int64_t now = NowNs();
        if (cpu < 0) {
            Wait(pid);
            Fail("the program ended before it went idle");
        }
        if (cpu > lastCpu) {
            lastCpu = cpu;
            lastGrowth = now;
        } else if (now - lastGrowth >= kQuietNs) {
            break;
        }
        SleepNs(1000000);
    }
    std::string late;
    if (observeSeconds > 0) {
        gPhase = "observing the idle program";
        const Usage before = Sample(pid);
        const int64_t until = start + static_cast<int64_t>(observeSeconds * 1e9);
        int64_t lastLate = -1;
        int64_t seenCpu = lastCpu;
        while (NowNs() < until) {
            SleepNs(50000000);
            const int64_t cpu = ProcessCpuNs(clock);
            if (cpu > seenCpu) {
                seenCpu = cpu;
                lastLate = NowNs();
            }
        }
        const Usage after = Sample(pid);
        char text[200];
        std::snprintf(text, sizeof text, ", \"observed_s\": %.1f, \"late_cpu_ms\": %.3f, \"late_wakeups\": %lld, "
                      "\"last_late_s\": %.3f",
                      (NowNs() - start) / 1e9, (seenCpu - lastCpu) / 1e6,
                      static_cast<long long>(after.switches - before.switches),
                      lastLate < 0 ? -1.0 : (lastLate - start) / 1e9);
        late = text;
    }
    kill(pid, SIGKILL);
    const Ended ended = Wait(pid);
    std::printf("{\"startup_ms\": %.3f, \"cpu_ms\": %.3f, \"maxrss_kib\": %ld%s}\n", (lastGrowth - start) / 1e6,
                lastCpu / 1e6, ended.maxRssKiB, late.c_str());
    return 0;
}

int Map(char** argv)
{
    MapWatch watch;
    const int64_t start = NowNs();
    const pid_t pid = Start(argv, nullptr);
    const int64_t mapped = watch.WaitForMap(60000);
    SleepNs(500000000); // let it finish painting, so the peak memory covers the whole start
    kill(pid, SIGTERM);
    const Ended ended = Wait(pid);
    if (mapped < 0)
        Fail("no window was mapped");
    std::printf("{\"map_ms\": %.3f, \"maxrss_kib\": %ld, \"exit_status\": %d}\n", (mapped - start) / 1e6,
                ended.maxRssKiB, WIFEXITED(ended.status) ? WEXITSTATUS(ended.status) : 128 + WTERMSIG(ended.status));
    return 0;
}

int Run(char** argv)
{
    const int64_t start = NowNs();
    const pid_t pid = Start(argv, nullptr);
    const Ended ended = Wait(pid);
    const int64_t end = NowNs();
    const int status = WIFEXITED(ended.status) ? WEXITSTATUS(ended.status) : 128 + WTERMSIG(ended.status);
    if (status != 0)
        Fail("the program ended with status " + std::to_string(status));
    std::printf("{\"run_ms\": %.3f, \"cpu_ms\": %.3f, \"maxrss_kib\": %ld}\n", (end - start) / 1e6, ended.cpuMs,
                ended.maxRssKiB);
    return 0;
}

int Idle(double seconds, bool underX, char** argv)
{
    MapWatch* watch = underX ? new MapWatch : nullptr;
    const pid_t pid = Start(argv, nullptr);
    if (watch && watch->WaitForMap(60000) < 0) {
        kill(pid, SIGKILL);
        Fail("no window was mapped");
    }
    gPhase = "sampling the idle program";
    SleepNs(2000000000); // past start-up
    const Usage before = Sample(pid);
    const int64_t from = NowNs();
    SleepNs(static_cast<int64_t>(seconds * 1e9));
    const Usage after = Sample(pid);
    const double elapsed = (NowNs() - from) / 1e9;
    kill(pid, SIGTERM);
    const Ended ended = Wait(pid);
    delete watch;
    const double cpuMs = (after.runNs - before.runNs) / 1e6;
    const double tickMs = (after.ticks - before.ticks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    const int64_t switches = after.switches - before.switches;
    std::printf("{\"seconds\": %.3f, \"cpu_ms\": %.3f, \"cpu_tick_ms\": %.1f, \"cpu_percent\": %.4f, "
                "\"wakeups\": %lld, \"wakeups_per_s\": %.2f, \"threads\": %d, \"maxrss_kib\": %ld}\n",
                elapsed, cpuMs, tickMs, cpuMs / (elapsed * 10.0), static_cast<long long>(switches),
                switches / elapsed, after.threads, ended.maxRssKiB);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int dash = 1;
    while (dash < argc && std::strcmp(argv[dash], "--") != 0)
        dash++;
    signal(SIGALRM, OnAlarm);
    alarm(150);
    if (argc < 2 || dash + 1 >= argc)
        Fail("usage: measure startup|map|run|idle [--x] [SECONDS] -- PROGRAM [ARGS]");
    char** program = argv + dash + 1;
    const std::string mode = argv[1];
    if (mode == "startup")
        return Startup(program);
    if (mode == "map")
        return Map(program);
    if (mode == "settle") {
        double observe = 0;
        for (int i = 2; i + 1 < dash; i++)
            if (std::strcmp(argv[i], "--observe") == 0)
                observe = std::atof(argv[i + 1]);
        return Settle(observe, program);
    }
    if (mode == "run")
        return Run(program);
    if (mode == "idle") {
        bool underX = false;
        double seconds = 10;
        for (int i = 2; i < dash; i++) {
            if (std::strcmp(argv[i], "--x") == 0)
                underX = true;
            else
                seconds = std::atof(argv[i]);
        }
        return Idle(seconds, underX, program);
    }
    Fail("unknown mode " + mode);
}
