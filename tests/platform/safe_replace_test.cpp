// The safe replace in-process, on real files: what it leaves on disk when nothing fails. The
// fault table (tests/files/fault_save_test.cpp) fails each of its steps in turn.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// Turns literal text into the byte vector that the replace calls take. The terminating zero is not
// part of it, so files compare equal to the text alone.
std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// A file that cannot be opened gives an empty string, just as an empty file does, so a test that
// must tell them apart also looks at the size or the folder's names. It follows links, and as an
// ordinary read it may move the access time.
std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Hidden names are listed too, which is how a leftover temporary file shows up. A directory is
// listed in no particular order, so the names are sorted to be comparable with a fixed list.
std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test an empty folder of its own, so a test can compare the folder's full list of
// names with what it expects and needs no clean-up of its own.
class SafeReplace : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen letters over the X's in place, so the string must be
        // modifiable, and it is taken as the path only after the call succeeded.
        std::string pattern = (fs::temp_directory_path() / "kestova-replace-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // remove_all deletes a symbolic link itself and does not follow it, so links made by the tests
    // cannot lead it out of the folder.
    void TearDown() override { fs::remove_all(dir_); }
    FSSpec At(const std::string& name) const { return FSSpec{dir_.string(), name}; }
    fs::path dir_;
};

TEST_F(SafeReplace, MakesTheFileWhenThereIsNoneAndWritesThePiecesInOrder)
{
    const std::vector<uint8_t> head = Bytes("Date,Gross\r\n"), rows = Bytes("March 15,1200.00\r\n");
    const ByteSpan pieces[] = {head, rows};
    // Starts at a value other than noErr, so the check below passes only if the call reports
    // success itself.
    OSErr error = 1;
    EXPECT_EQ(ReplaceFileSafely(At("register.csv"), pieces, kCsvFileKind, &error), ReplaceStep::none);
    EXPECT_EQ(error, noErr);
    EXPECT_EQ(Contents(dir_ / "register.csv"), "Date,Gross\r\nMarch 15,1200.00\r\n");

    // The file already has contents here, so this also shows that a replace with no bytes does not
    // keep the old ones.
    EXPECT_EQ(ReplaceFileSafely(At("register.csv"), ByteSpan(), kCsvFileKind), ReplaceStep::none);
    EXPECT_EQ(fs::file_size(dir_ / "register.csv"), 0u) << "nothing to write leaves an empty file";
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"register.csv"}) << "a hidden file was left beside it";
}

// A save lists its folder and the changed-file check reads the file: neither is anyone's reading,
// and neither moves an access time (which would be one more change for the save's fsyncs).
TEST_F(SafeReplace, TheProgramsOwnLooksLeaveAccessTimesAsTheyWere)
{
    std::ofstream(dir_ / "a.empy") << "old";
    const timespec old{1'000'000'000, 0}; // long before any change, so that a read would move it
    // UTIME_OMIT leaves the modification time as it is and sets only the access time. A failed
    // ASSERT in here leaves the lambda, not the test.
    const auto setAccessed = [&](const fs::path& path) {
        const timespec times[2] = {old, {0, UTIME_OMIT}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    };
    // Whole seconds are enough, since the planted time lies many years back. stat does not read
    // the file, so looking does not disturb what is measured.
    const auto accessed = [](const fs::path& path) {
        struct stat st;
        EXPECT_EQ(stat(path.c_str(), &st), 0);
        return st.st_atim.tv_sec;
    };
    // Where the file system keeps no access times, there is nothing to see.
    setAccessed(dir_ / "a.empy");
    // An ordinary read serves as the control: if even this leaves the planted time standing, the
    // checks below would pass without proving anything, so the test is skipped.
    EXPECT_EQ(Contents(dir_ / "a.empy"), "old");
    if (accessed(dir_ / "a.empy") == old.tv_sec)
        GTEST_SKIP() << "this file system does not keep access times";

    // The control read has just moved the time, so it is planted again before the open under test.
    setAccessed(dir_ / "a.empy");
    const int fd = OpenWithoutAccessTime((dir_ / "a.empy").string(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    char buffer[8];
    EXPECT_EQ(read(fd, buffer, sizeof buffer), 3);
    close(fd);
    EXPECT_EQ(accessed(dir_ / "a.empy"), old.tv_sec);

    // Planted after the folder's last use above. A call to Names(dir_) between here and the check
    // would be a listing of its own and could move the time.
    setAccessed(dir_);
    EXPECT_EQ(ReplaceFileSafely(At("a.empy"), Bytes("new"), kEmployeeFileKind), ReplaceStep::none);
    EXPECT_EQ(accessed(dir_), old.tv_sec) << "the folder's listing moved its access time";
    EXPECT_EQ(Contents(dir_ / "a.empy"), "new");
}

TEST_F(SafeReplace, AnOldFileKeepsItsPermissions)
{
    // 0664 is the telling case: under the common umask of 022 a newly made file would lose the
    // group's write bit, so the mode has to be carried over on purpose. 0600 shows that a private
    // file does not become readable to others.
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        std::ofstream(dir_ / "a.empy") << "old";
        fs::permissions(dir_ / "a.empy", mode);
        EXPECT_EQ(ReplaceFileSafely(At("a.empy"), Bytes("new"), kEmployeeFileKind), ReplaceStep::none);
        EXPECT_EQ(Contents(dir_ / "a.empy"), "new");
        EXPECT_EQ(fs::status(dir_ / "a.empy").permissions() & fs::perms::all, mode);
        fs::remove(dir_ / "a.empy");
    }
}

TEST_F(SafeReplace, ThroughASymbolicLinkTheFileItNamesIsReplacedAndTheLinkKept)
{
    // The link's text is relative to the folder the link is in, not to the working directory, so
    // the replace must resolve it from there to reach real/year.pdf.
    fs::create_directory(dir_ / "real");
    std::ofstream(dir_ / "real" / "year.pdf") << "old";
    fs::create_symlink("real/year.pdf", dir_ / "year.pdf"); // relative, as users make them
    EXPECT_EQ(ReplaceFileSafely(At("year.pdf"), Bytes("%PDF-1.4"), kPdfFileKind), ReplaceStep::none);
    EXPECT_TRUE(fs::is_symlink(dir_ / "year.pdf"));
    EXPECT_EQ(fs::read_symlink(dir_ / "year.pdf"), "real/year.pdf");
    EXPECT_EQ(Contents(dir_ / "real" / "year.pdf"), "%PDF-1.4");
    // A hidden file left next to the real file would not show in a listing of the link's folder,
    // so the real one is listed.
    EXPECT_EQ(Names(dir_ / "real"), std::vector<std::string>{"year.pdf"});
}

TEST_F(SafeReplace, AFailedStepIsNamedAndLeavesNothingBehind)
{
    struct Case {
        const char* name;
        FSSpec location;
        ReplaceStep step;
    };
    // The folder has a file in it, so that the test can see it survive with its contents, not
    // merely that a folder of that name remains.
    fs::create_directory(dir_ / "taken.empy");
    std::ofstream(dir_ / "taken.empy" / "inside") << "kept";
    const Case cases[] = {
        {"a folder that is not there", FSSpec{(dir_ / "missing").string(), "a.empy"}, ReplaceStep::create},
        {"a folder where the file should be", At("taken.empy"), ReplaceStep::target},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at noErr this time, so the check below shows that the failing call set it.
        OSErr error = noErr;
        EXPECT_EQ(ReplaceFileSafely(c.location, Bytes("new"), kEmployeeFileKind, &error), c.step);
        EXPECT_NE(error, noErr);
    }
    // The list also shows that the missing folder was not created along the way.
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"taken.empy"});
    EXPECT_EQ(Contents(dir_ / "taken.empy" / "inside"), "kept");
}

// What a place holds, as far as a write could change it: its kind, where a link points, the
// node it is, and a regular file's bytes.
struct Standing {
    mode_t mode = 0;
    // Tells a place left alone from one deleted and made again with the same kind and bytes, which
    // would normally have another inode.
    ino_t inode = 0;
    std::string link;
    std::string bytes;
    // The defaulted comparison covers all four members, so a member added later counts without
    // further work.
    bool operator==(const Standing&) const = default;
};

// Uses lstat, so a link is described itself and not what it points to. When nothing is there the
// result is the default with mode 0, which equals no existing place.
Standing StandingAt(const fs::path& path)
{
    Standing standing;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return standing;
    standing.mode = st.st_mode;
    standing.inode = st.st_ino;
    if (S_ISLNK(st.st_mode))
        standing.link = fs::read_symlink(path).string();
    // Only a regular file is read: opening a named pipe here would wait for a writer and hang the
    // test.
    if (S_ISREG(st.st_mode))
        standing.bytes = Contents(path);
    return standing;
}

// A place that is not a file, made fresh in `folder`; false with the reason when this system
// does not let it be made (a device needs the right to make one).
using Maker = bool (*)(const fs::path& folder, const fs::path& place, std::string* why);

// Making a device node usually needs a privilege that an ordinary user lacks. The reason goes into
// `why`, and the test then skips the row instead of failing.
bool MakeDevice(const fs::path& place, std::string* why)
{
    // The same device as /dev/null, made here so that nothing of the system is at stake.
    if (mknod(place.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        return true;
    *why = std::string("mknod is not permitted here: ") + std::strerror(errno);
    return false;
}

// One row for each sort of place. `make` creates it and `kind` is what TargetKindAt must answer. A
// link to a device or pipe is expected to count as the thing at its end, while a dangling link and
// a loop have kinds of their own. The lambdas capture nothing, which is what lets them convert to
// the plain function pointer Maker.
const struct {
    const char* name;
    Maker make;
    TargetKind kind;
} kRefusedTargets[] = {
    {"a folder", [](const fs::path&, const fs::path& p, std::string*) { return fs::create_directory(p); },
     TargetKind::folder},
    {"a character device", [](const fs::path&, const fs::path& p, std::string* why) { return MakeDevice(p, why); },
     TargetKind::device},
    {"a named pipe", [](const fs::path&, const fs::path& p, std::string*) { return mkfifo(p.c_str(), 0600) == 0; },
     TargetKind::pipe},
    {"a socket",
     [](const fs::path&, const fs::path& p, std::string* why) {
         const int s = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // The comparison is >= because strcpy also needs room for the terminating zero: where
         // sun_path has 108 bytes, a path may have at most 107.
         if (p.string().size() >= sizeof address.sun_path) {
             *why = "the temporary folder's path is too long for a socket";
             close(s);
             return false;
         }
         std::strcpy(address.sun_path, p.c_str());
         // bind creates the socket's node in the folder. Closing the descriptor does not remove
         // it, so it is still there for the test.
         const bool bound = bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         close(s);
         return bound;
     },
     TargetKind::socket},
    {"a link to nothing",
     [](const fs::path&, const fs::path& p, std::string*) { return symlink("missing.csv", p.c_str()) == 0; },
     TargetKind::danglingLink},
    {"a loop of links",
     [](const fs::path& folder, const fs::path& p, std::string*) {
         // The place points to loop-b and loop-b points back to the place by its bare name, so
         // following either link never ends.
         return symlink("loop-b", p.c_str()) == 0 && symlink(p.filename().c_str(), (folder / "loop-b").c_str()) == 0;
     },
     TargetKind::linkLoop},
    {"a link to a device",
     [](const fs::path& folder, const fs::path& p, std::string* why) {
         // If the device cannot be made, && stops before the link, and the row is skipped with the
         // reason already in `why`.
         return MakeDevice(folder / "device", why) && symlink("device", p.c_str()) == 0;
     },
     TargetKind::device},
    {"a link to a named pipe",
     [](const fs::path& folder, const fs::path& p, std::string*) {
         return mkfifo((folder / "pipe").c_str(), 0600) == 0 && symlink("pipe", p.c_str()) == 0;
     },
     TargetKind::pipe},
};

TEST_F(SafeReplace, WhatIsNotAFileIsRefusedInWordsAndLeftExactlyAsItWas)
{
    for (const auto& row : kRefusedTargets) {
        SCOPED_TRACE(row.name);
        // The same folder name serves each row, so it is removed at the end of a row and also when
        // one is skipped; a leftover would make the next row's `make` fail.
        const fs::path folder = dir_ / "case";
        fs::create_directory(folder);
        const fs::path place = folder / "out.csv";
        std::string why;
        // GTEST_SKIP would return from the whole test and drop the remaining rows, so a row that
        // cannot be set up is printed and passed over.
        if (!row.make(folder, place, &why)) {
            std::printf("skipped %s: %s\n", row.name, why.c_str());
            fs::remove_all(folder);
            continue;
        }
        // A named pipe with a reader waiting on it, as a terminal's `cat < pipe` waits.
        std::string readerGot = "nothing yet";
        std::thread reader;
        // Opening a pipe for reading blocks until something opens it for writing, so the reader
        // needs a thread of its own. Rows with a link to a pipe have this kind too, and their
        // reader opens the pipe through the link.
        if (row.kind == TargetKind::pipe)
            reader = std::thread([&] {
                const int fd = open(place.c_str(), O_RDONLY);
                char buffer[64];
                const ssize_t n = fd < 0 ? -1 : read(fd, buffer, sizeof buffer);
                readerGot = n < 0 ? "a failed read" : std::string(buffer, static_cast<size_t>(n));
                if (fd >= 0)
                    close(fd);
            });
        // Taken after `make`, so helpers such as loop-b or device belong to the expected names.
        const std::vector<std::string> namesBefore = Names(folder);
        const Standing before = StandingAt(place);

        EXPECT_EQ(TargetKindAt(FSSpec{folder.string(), "out.csv"}), row.kind);
        OSErr error = noErr;
        EXPECT_EQ(ReplaceFileSafely(FSSpec{folder.string(), "out.csv"}, Bytes("Date,Gross\r\n"), kCsvFileKind, &error),
                  ReplaceStep::target);
        EXPECT_EQ(error, notAFileErr);

        if (reader.joinable()) {
            // Let the reader go: it must have been given nothing.
            const int writer = open(place.c_str(), O_WRONLY);
            // Opening for writing waits until the reader has the pipe open, so a thread that
            // started late is not missed. Closing without a write gives the reader end of file,
            // and read returns 0.
            if (writer >= 0)
                close(writer);
            // readerGot may be looked at only after the join, since the thread writes it. Had the
            // replace written to the pipe, it would hold "Date,Gross" and not the empty string.
            reader.join();
            EXPECT_EQ(readerGot, "");
        }
        EXPECT_TRUE(StandingAt(place) == before) << "what was there was changed";
        EXPECT_EQ(Names(folder), namesBefore);
        fs::remove_all(folder);
    }
}

TEST_F(SafeReplace, AHalfWrittenReplacementOfAProgramThatEndedIsRemovedByTheNextWriteThere)
{
    // The number of a process that is not running (the system's limit, never given to one, so
    // that no new process can take it while the test runs), and of one that is (our parent).
    std::ifstream limit("/proc/sys/kernel/pid_max");
    // Process numbers stay below pid_max, so the limit itself is a well-formed number that belongs
    // to nobody.
    long pidMax = 0;
    ASSERT_TRUE(limit >> pidMax);
    const std::string dead = std::to_string(pidMax), alive = std::to_string(getppid());
    // Three of the six names end in the dead number and a counter, and are to go, whatever file
    // they were meant for. The others are to stay: one belongs to a running process, one has no
    // process number, and one ends in x where the counter should be.
    for (const std::string& name : {".out.csv.saving-" + dead + "-0", ".bob.empy.saving-" + dead + "-3",
                                    ".kestova-saving-" + dead + "-1", ".out.csv.saving-" + alive + "-0",
                                    std::string(".saving-notes"), ".out.csv.saving-" + dead + "-x"})
        std::ofstream(dir_ / name) << "a whole copy of the payroll";
    EXPECT_TRUE(IsAbandonedReplacementName(".out.csv.saving-" + dead + "-0"));
    EXPECT_FALSE(IsAbandonedReplacementName(".out.csv.saving-" + alive + "-0"));
    EXPECT_FALSE(IsAbandonedReplacementName("out.csv"));

    // The write is to year.pdf, which none of the leftovers was made for, so the clean-up is shown
    // to cover the folder and not just the target's own leftovers.
    EXPECT_EQ(ReplaceFileSafely(At("year.pdf"), Bytes("%PDF-1.4"), kPdfFileKind), ReplaceStep::none);
    std::vector<std::string> kept = {".out.csv.saving-" + alive + "-0", ".out.csv.saving-" + dead + "-x",
                                     ".saving-notes", "year.pdf"};
    // Names returns a sorted list, and where the entries with process numbers fall depends on
    // their digits, so the expected list is sorted the same way.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Names(dir_), kept);
}

} // namespace
