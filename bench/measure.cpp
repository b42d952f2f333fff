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
//   measure run -- PROGRAM [ARGS]       the time from before the fork until the program has
//                                       ended, its CPU time, peak memory and exit status: a
//                                       command-line export as a whole process.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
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

struct Usage {
    int64_t runNs = 0;   // CPU time of all threads, from the scheduler
    int64_t ticks = 0;   // utime + stime of the process, in clock ticks
    int64_t switches = 0; // voluntary and involuntary context switches of all threads
    int threads = 0;
    std::map<std::string, int64_t> switchesByThread;
};

// The context switches from `before` to `after`: each thread's own, a thread that has ended
// since counting only until its last sample, one that has started counting all of its own.
int64_t SwitchesBetween(const Usage& before, const Usage& after)
{
    int64_t total = 0;
    for (const auto& [thread, count] : after.switchesByThread) {
        const auto was = before.switchesByThread.find(thread);
        total += count - (was == before.switchesByThread.end() ? 0 : was->second);
    }
    return total;
}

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
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
                const int64_t count = std::stoll(line.substr(line.find(':') + 1));
                usage.switches += count;
                usage.switchesByThread[entry->d_name] += count;
            }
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
        Usage after = before; // every thread's last count, also of threads that have ended since
        while (NowNs() < until) {
            SleepNs(50000000);
            const int64_t cpu = ProcessCpuNs(clock);
            if (cpu > seenCpu) {
                seenCpu = cpu;
                lastLate = NowNs();
            }
            for (const auto& [thread, count] : Sample(pid).switchesByThread)
                after.switchesByThread[thread] = count;
        }
        char text[200];
        std::snprintf(text, sizeof text, ", \"observed_s\": %.1f, \"late_cpu_ms\": %.3f, \"late_wakeups\": %lld, "
                      "\"last_late_s\": %.3f",
                      (NowNs() - start) / 1e9, (seenCpu - lastCpu) / 1e6,
                      static_cast<long long>(SwitchesBetween(before, after)),
                      lastLate < 0 ? -1.0 : (lastLate - start) / 1e9);
        late = text;
    }
    kill(pid, SIGKILL);
    const Ended ended = Wait(pid);
    std::printf("{\"startup_ms\": %.3f, \"cpu_ms\": %.3f, \"maxrss_kib\": %ld%s}\n", (lastGrowth - start) / 1e6,
                lastCpu / 1e6, ended.maxRssKiB, late.c_str());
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

} // namespace

int main(int argc, char** argv)
{
    int dash = 1;
    while (dash < argc && std::strcmp(argv[dash], "--") != 0)
        dash++;
    signal(SIGALRM, OnAlarm);
    alarm(150);
    if (argc < 2 || dash + 1 >= argc)
        Fail("usage: measure startup|settle [--observe SECONDS]|run -- PROGRAM [ARGS]");
    char** program = argv + dash + 1;
    const std::string mode = argv[1];
    if (mode == "startup")
        return Startup(program);
    if (mode == "settle") {
        double observe = 0;
        for (int i = 2; i + 1 < dash; i++)
            if (std::strcmp(argv[i], "--observe") == 0)
                observe = std::atof(argv[i + 1]);
        return Settle(observe, program);
    }
    if (mode == "run")
        return Run(program);
    Fail("unknown mode " + mode);
}
