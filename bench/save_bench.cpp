// A whole save of a 50-payment document (new file beside the old, two writes, fsync, rename,
// folder fsync) beside the same system calls made bare on the same bytes. The files go to the
// temporary folder (TMPDIR), which should be on a real disk for the fsync to mean anything.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "payroll/document.h"
#include "bench_document.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "ui/save_and_open.h"
#include "ui/toolkit.h"

// Times a document save through the program's own code against bare system calls that write the
// same encoded bytes. main makes a private temporary folder, keeps its path in gFolder for the
// benchmarks to read while they run, and removes it afterwards. Each benchmark first calls
// MakeFullDocument and then works on gDocument; the bare ones encode its bytes before their loop,
// so encoding stays out of the timing. One benchmark interleaves both kinds of save and reports
// their medians.
static std::string gFolder;

static std::string MakeFolder()
{
    // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer, and
    // the same string then holds the finished name.
    std::string pattern = (std::filesystem::temp_directory_path() / "kestova-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return pattern;
}

static void BM_SaveEmployee(benchmark::State& state)
{
    MakeFullDocument();
    bool failed = false;
    SetAlertRecorderForTests([&failed](const std::string&) { failed = true; });
    // A new document over a file it did not write would be asked about (another program
    // changed it): each run starts without one, and its later saves are over its own.
    std::filesystem::remove(gFolder + "/Saved Employee.empy");
    gDocument->file = DocumentLocation{gFolder, "Saved Employee.empy"};
    gDocument->haveFileName = true;
    for (auto _ : state) {
        gDocument->changedSinceSave = true;
        DoSaveEmployee(*gDocument, false);
        if (failed || gDocument->changedSinceSave) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    SetAlertRecorderForTests(std::function<void(const std::string&)>());
}
BENCHMARK(BM_SaveEmployee)->UseRealTime();

// The same calls the save makes, in the same order, with the bytes already encoded.
static bool BareSaveSameCalls(const std::vector<uint8_t>& bytes, const std::string& target,
                              const std::string& replacement)
{
    const int dir = open(gFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    benchmark::DoNotOptimize(getpid());
    int fd = open(replacement.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    close(fd);
    fd = open(replacement.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    fstat(fd, &st);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    bool ok = write(fd, bytes.data(), kEmployeeRecordSize) == static_cast<ssize_t>(kEmployeeRecordSize);
    ok = ok && write(fd, bytes.data() + kEmployeeRecordSize, kPayrollEntriesSize) ==
                   static_cast<ssize_t>(kPayrollEntriesSize);
    ok = ok && fsync(fd) == 0;
    close(fd);
    if (stat(target.c_str(), &st) == 0)
        chmod(replacement.c_str(), st.st_mode & 07777);
    ok = ok && rename(replacement.c_str(), target.c_str()) == 0;
    ok = ok && fsync(dir) == 0;
    close(dir);
    return ok;
}

static void BM_BareSaveSameCalls(benchmark::State& state)
{
    MakeFullDocument();
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(gDocument->employee, gDocument->stored.data(), bytes.data());
    const std::string target = gFolder + "/Bare Employee.empy";
    const std::string replacement = gFolder + "/.Bare Employee.empy.saving";
    for (auto _ : state) {
        if (!BareSaveSameCalls(bytes, target, replacement)) {
            state.SkipWithError("a bare system call failed");
            break;
        }
    }
}
BENCHMARK(BM_BareSaveSameCalls)->UseRealTime();

// The save and its floor taken in turn, one of each per iteration, so that the disk's and the
// machine's moods fall on both alike: the counters are the medians of each and their ratio.
static int64_t NowNs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Takes a copy, so sorting leaves the caller's samples in order. An even count averages the middle
// two: 4, 1, 3, 2 gives (2 + 3) / 2 = 2.5. No samples give 0.
static double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

static void BM_SaveBesideBare(benchmark::State& state)
{
    MakeFullDocument();
    bool failed = false;
    SetAlertRecorderForTests([&failed](const std::string&) { failed = true; });
    std::filesystem::remove(gFolder + "/Paired Employee.empy"); // as in BM_SaveEmployee
    gDocument->file = DocumentLocation{gFolder, "Paired Employee.empy"};
    gDocument->haveFileName = true;
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(gDocument->employee, gDocument->stored.data(), bytes.data());
    const std::string target = gFolder + "/Paired Bare.empy";
    const std::string replacement = gFolder + "/.Paired Bare.empy.saving";
    std::vector<double> saves, bares;
    bool saveFirst = true;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; turn++) {
            const int64_t from = NowNs();
            if (saveFirst == (turn == 0)) {
                gDocument->changedSinceSave = true;
                DoSaveEmployee(*gDocument, false);
                failed = failed || gDocument->changedSinceSave;
                saves.push_back(static_cast<double>(NowNs() - from));
            } else {
                failed = failed || !BareSaveSameCalls(bytes, target, replacement);
                bares.push_back(static_cast<double>(NowNs() - from));
            }
        }
        saveFirst = !saveFirst;
        if (failed) {
            state.SkipWithError("a save failed");
            break;
        }
    }
    SetAlertRecorderForTests(std::function<void(const std::string&)>());
    state.counters["save_ns"] = Median(saves);
    state.counters["bare_ns"] = Median(bares);
    state.counters["ratio"] = Median(saves) / Median(bares);
}
BENCHMARK(BM_SaveBesideBare)->UseRealTime();

// The least a durable replacement needs: one create, one write, fsync, rename, folder fsync.
static void BM_BareSaveMinimal(benchmark::State& state)
{
    MakeFullDocument();
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(gDocument->employee, gDocument->stored.data(), bytes.data());
    const std::string target = gFolder + "/Minimal Employee.empy";
    const std::string replacement = gFolder + "/.Minimal Employee.empy.saving";
    for (auto _ : state) {
        const int fd = open(replacement.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        bool ok = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ok = ok && fsync(fd) == 0;
        close(fd);
        ok = ok && rename(replacement.c_str(), target.c_str()) == 0;
        const int dir = open(gFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = ok && fsync(dir) == 0;
        close(dir);
        if (!ok) {
            state.SkipWithError("a bare system call failed");
            break;
        }
    }
}
BENCHMARK(BM_BareSaveMinimal)->UseRealTime();

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Made only once the arguments are accepted, so a mistyped option leaves no folder behind.
    gFolder = MakeFolder();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(gFolder);
    return 0;
}
