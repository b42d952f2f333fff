// A whole save of a 50-payment document (new file beside the old, two writes, fsync, rename,
// folder fsync) beside the same system calls made bare on the same bytes. The files go to the
// temporary folder (TMPDIR), which should be on a real disk for the fsync to mean anything.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_document.h"
#include "files/employee_file.h"
#include "files/employee_io.h"
#include "ui/toolkit.h"

static std::string gFolder;

static std::string MakeFolder()
{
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
    gEmployeeFileSpec = FSSpec{gFolder, "Saved Employee.empy"};
    gHaveFileName = true;
    for (auto _ : state) {
        gChangedSinceSave = true;
        SaveEmployee(false);
        if (failed || gChangedSinceSave) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    SetAlertRecorderForTests(nullptr);
}
BENCHMARK(BM_SaveEmployee)->UseRealTime();

// The same calls the save makes, in the same order, with the bytes already encoded.
static void BM_BareSaveSameCalls(benchmark::State& state)
{
    MakeFullDocument();
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(gEmployee, gPayrollEntries, bytes.data());
    const std::string target = gFolder + "/Bare Employee.empy";
    const std::string replacement = gFolder + "/.Bare Employee.empy.saving";
    for (auto _ : state) {
        benchmark::DoNotOptimize(getpid());
        int fd = open(replacement.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        close(fd);
        fd = open(replacement.c_str(), O_RDWR | O_CLOEXEC);
        struct stat st;
        fstat(fd, &st);
        bool ok = write(fd, bytes.data(), kEmployeeRecordSize) == static_cast<ssize_t>(kEmployeeRecordSize);
        ok = ok && write(fd, bytes.data() + kEmployeeRecordSize, kPayrollEntriesSize) ==
                       static_cast<ssize_t>(kPayrollEntriesSize);
        ok = ok && fsync(fd) == 0;
        close(fd);
        if (stat(target.c_str(), &st) == 0)
            chmod(replacement.c_str(), st.st_mode & 07777);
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
BENCHMARK(BM_BareSaveSameCalls)->UseRealTime();

// The least a durable replacement needs: one create, one write, fsync, rename, folder fsync.
static void BM_BareSaveMinimal(benchmark::State& state)
{
    MakeFullDocument();
    std::vector<uint8_t> bytes(kEmployeeFileSize);
    EncodeEmployeeFile(gEmployee, gPayrollEntries, bytes.data());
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
    gFolder = MakeFolder();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(gFolder);
    return 0;
}
