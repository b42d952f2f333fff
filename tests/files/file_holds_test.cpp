// What a file is (its digest, size and times) and the locks by which one program holds an
// employee file: taken, found held with its holder's words, let go of, taken over from a
// program that was killed, and kept in a folder that is the user's alone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "files/file_hold.h"
#include "files/file_identity.h"

namespace fs = std::filesystem;

namespace {

std::string Hex(const std::array<uint8_t, 32>& digest)
{
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : digest) {
        text += kHex[byte >> 4];
        text += kHex[byte & 15];
    }
    return text;
}

std::array<uint8_t, 32> DigestOf(const std::string& text)
{
    return Sha256(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::array<uint8_t, 16> ContentDigestOf(const std::vector<uint8_t>& bytes)
{
    return ContentDigest(std::span<const uint8_t>(bytes.data(), bytes.size()));
}

// The identity's digest of `text`: the content digest, then zeros.
std::array<uint8_t, 32> IdentityDigestOf(const std::string& text)
{
    const std::array<uint8_t, 16> content = ContentDigestOf(std::vector<uint8_t>(text.begin(), text.end()));
    std::array<uint8_t, 32> digest{};
    std::copy(content.begin(), content.end(), digest.begin());
    return digest;
}

std::string Hex16(const std::array<uint8_t, 16>& digest)
{
    std::array<uint8_t, 32> wide{};
    std::copy(digest.begin(), digest.end(), wide.begin());
    return Hex(wide).substr(0, 32);
}

void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class FileHoldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kestova-holds-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        runtime_ = dir_ + "/runtime";
        ASSERT_EQ(mkdir(runtime_.c_str(), 0700), 0);
        const char* before = std::getenv("XDG_RUNTIME_DIR");
        if (before)
            saved_ = before;
        hadRuntime_ = before != nullptr;
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
        WriteText(dir_ + "/rosa.empy", "rosa");
    }
    void TearDown() override
    {
        if (hadRuntime_)
            setenv("XDG_RUNTIME_DIR", saved_.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        fs::remove_all(dir_);
    }
    FSSpec Rosa() const { return FSSpec{dir_, "rosa.empy"}; }

    std::string dir_, runtime_, saved_;
    bool hadRuntime_ = false;
};

} // namespace

TEST(FileIdentity, Sha256IsTheStandardOne)
{
    // FIPS 180-4's examples, and lengths at each edge of the padding block.
    struct Case {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(Hex(DigestOf(c.text)), c.digest);
    }
}

// Recovery copies keep the digest of their file: a digest that changed would make every copy
// written before look like one of a file saved since. These were made once and must stay.
TEST(FileIdentity, ContentDigestNeverChanges)
{
    std::vector<uint8_t> counting(1000);
    for (size_t i = 0; i < counting.size(); i++)
        counting[i] = static_cast<uint8_t>(i);
    std::array<uint8_t, 16> empty = ContentDigestOf({});
    std::array<uint8_t, 16> thousand = ContentDigestOf(counting);
    EXPECT_EQ(Hex16(empty), "2ade82c69ab129d3608b8597ce2c0181");
    EXPECT_EQ(Hex16(thousand), "449dd1511b0cf9f6ddde833d4f1b432e");
}

// Any change to one byte, at any place and of any bit, changes the digest; so do the order of
// the words, within a lane and across lanes, and zeros added at the end.
TEST(FileIdentity, ContentDigestTellsChangesApart)
{
    std::vector<uint8_t> base(300);
    for (size_t i = 0; i < base.size(); i++)
        base[i] = static_cast<uint8_t>(i * 131 + 7);
    const std::array<uint8_t, 16> original = ContentDigestOf(base);
    std::set<std::array<uint8_t, 16>> seen = {original};
    for (size_t at = 0; at < base.size(); at++)
        for (uint8_t bit : {0x01, 0x80}) {
            std::vector<uint8_t> changed = base;
            changed[at] ^= bit;
            EXPECT_TRUE(seen.insert(ContentDigestOf(changed)).second) << "byte " << at << " bit " << int(bit);
        }
    // Two words swapped: the next lane's, and the same lane's in the next stripe of 64 bytes.
    for (size_t other : {8, 64}) {
        std::vector<uint8_t> swapped = base;
        std::swap_ranges(swapped.begin() + 16, swapped.begin() + 24, swapped.begin() + 16 + static_cast<long>(other));
        EXPECT_TRUE(seen.insert(ContentDigestOf(swapped)).second) << other;
    }
    // Zeros of every length up to three stripes, and the base with zeros after it.
    for (size_t size = 0; size <= 192; size++) {
        EXPECT_TRUE(seen.insert(ContentDigestOf(std::vector<uint8_t>(size))).second) << size << " zeros";
        std::vector<uint8_t> longer = base;
        longer.resize(base.size() + size + 1);
        EXPECT_TRUE(seen.insert(ContentDigestOf(longer)).second) << size + 1 << " zeros after";
    }
}

TEST_F(FileHoldTest, AFilesIdentityFollowsItsBytesAndItsTime)
{
    DocumentFileIdentity first, again, changed;
    ASSERT_EQ(ReadFileIdentity(Rosa(), &first), noErr);
    EXPECT_TRUE(first.known);
    EXPECT_EQ(first.size, 4u);
    EXPECT_EQ(first.digest, IdentityDigestOf("rosa"));
    EXPECT_EQ(first.digestKind, FileDigestKind::content);
    ASSERT_EQ(ReadFileIdentity(Rosa(), &again), noErr);
    EXPECT_TRUE(Unchanged(first, again));

    // The same length, other bytes, the time put back: the digest alone tells.
    struct stat st;
    ASSERT_EQ(stat((dir_ + "/rosa.empy").c_str(), &st), 0);
    WriteText(dir_ + "/rosa.empy", "ROSA");
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir_ + "/rosa.empy").c_str(), times, 0), 0);
    ASSERT_EQ(ReadFileIdentity(Rosa(), &changed), noErr);
    EXPECT_EQ(changed.modifiedNanoseconds, first.modifiedNanoseconds);
    EXPECT_FALSE(SameBytes(first, changed));
    EXPECT_FALSE(Unchanged(first, changed));

    // The same bytes with a new time: the same bytes, but not unchanged.
    WriteText(dir_ + "/rosa.empy", "rosa");
    const struct timespec later[2] = {st.st_atim, {st.st_mtim.tv_sec + 60, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir_ + "/rosa.empy").c_str(), later, 0), 0);
    ASSERT_EQ(ReadFileIdentity(Rosa(), &changed), noErr);
    EXPECT_TRUE(SameBytes(first, changed));
    EXPECT_FALSE(Unchanged(first, changed));

    // Made as SHA-256, for a recovery copy of an earlier version: it compares with its kind only.
    DocumentFileIdentity older;
    ASSERT_EQ(ReadFileIdentity(Rosa(), &older, FileDigestKind::sha256), noErr);
    EXPECT_EQ(older.digest, DigestOf("rosa"));
    EXPECT_FALSE(SameBytes(older, changed));
    ASSERT_EQ(ReadFileIdentity(Rosa(), &again, FileDigestKind::sha256), noErr);
    EXPECT_TRUE(SameBytes(older, again));

    // Nothing there, and what is not a file, have no identity.
    DocumentFileIdentity none;
    EXPECT_EQ(ReadFileIdentity(FSSpec{dir_, "gone.empy"}, &none), fnfErr);
    ASSERT_EQ(mkfifo((dir_ + "/pipe.empy").c_str(), 0600), 0);
    EXPECT_NE(ReadFileIdentity(FSSpec{dir_, "pipe.empy"}, &none), noErr) << "a FIFO must be refused, not waited on";
    EXPECT_FALSE(none.known);

    // Another name for the same file is the same file.
    ASSERT_EQ(symlink((dir_ + "/rosa.empy").c_str(), (dir_ + "/link.empy").c_str()), 0);
    EXPECT_TRUE(IsSameFileOnDisk(Rosa(), FSSpec{dir_, "link.empy"}));
    EXPECT_FALSE(IsSameFileOnDisk(Rosa(), FSSpec{dir_, "pipe.empy"}));
    EXPECT_FALSE(IsSameFileOnDisk(Rosa(), FSSpec{dir_, "gone.empy"}));
}

// A file's status tells it has not changed only when that status was taken well after the
// file's last change; then any change, of its bytes, its times or which file it is, shows.
TEST_F(FileHoldTest, AFilesStatusTellsItHasNotChangedOnlyOnceSettled)
{
    const std::string path = dir_ + "/rosa.empy";
    DocumentFileIdentity identity;
    ASSERT_EQ(ReadFileIdentity(Rosa(), &identity), noErr);
    EXPECT_FALSE(identity.settled) << "written just now: it may change again within its clock's step";
    EXPECT_FALSE(StatusUnchanged(Rosa(), identity));

    // As if read more than 2 seconds after it was written.
    identity.settled = true;
    EXPECT_TRUE(StatusUnchanged(Rosa(), identity));
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"other bytes of the same length, the time put back",
         [&] {
             WriteText(path, "ROSA");
             utimensat(AT_FDCWD, path.c_str(), times, 0);
         }},
        {"its permissions", [&] { chmod(path.c_str(), 0600); }},
        {"another file of the same bytes and time put in its place",
         [&] {
             WriteText(dir_ + "/other.empy", "rosa");
             utimensat(AT_FDCWD, (dir_ + "/other.empy").c_str(), times, 0);
             rename((dir_ + "/other.empy").c_str(), path.c_str());
         }},
        {"removed", [&] { fs::remove(path); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        WriteText(path, "rosa");
        ASSERT_EQ(ReadFileIdentity(Rosa(), &identity), noErr);
        identity.settled = true;
        ASSERT_TRUE(StatusUnchanged(Rosa(), identity));
        change();
        EXPECT_FALSE(StatusUnchanged(Rosa(), identity));
    }

    // Settled only when the change lies more than 2 seconds before the status was taken.
    const int64_t taken = 1798761600'000000000;
    struct Case {
        int64_t changed;
        bool settled;
    };
    for (const Case& c : {Case{taken - 3'000'000'000, true}, Case{taken - 2'000'000'001, true},
                          Case{taken - 2'000'000'000, false}, Case{taken - 1, false}, Case{taken + 5, false}}) {
        EXPECT_EQ(StatusSettled(c.changed, taken), c.settled) << taken - c.changed;
    }
}

TEST_F(FileHoldTest, OneHolderAtATimeAndItsWordsAreFound)
{
    FileHold first, second;
    FileHolder holder;
    ASSERT_EQ(HoldFileForWriting(Rosa(), ":1.42", &first, &holder), HoldOutcome::held);
    EXPECT_EQ(fs::path(first.lockPath).parent_path(), fs::path(runtime_) / "kestova-payroll");
    struct stat st;
    ASSERT_EQ(stat((runtime_ + "/kestova-payroll").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Through a link it is the same file, and so the same lock.
    ASSERT_EQ(symlink((dir_ + "/rosa.empy").c_str(), (dir_ + "/link.empy").c_str()), 0);
    EXPECT_EQ(HoldFileForWriting(FSSpec{dir_, "link.empy"}, ":1.43", &second, &holder), HoldOutcome::heldElsewhere);
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(holder.processID, getpid());
    EXPECT_EQ(holder.contact, ":1.42");

    // A file not written yet, named through a linked folder, has the lock it will have once
    // it is there.
    ASSERT_EQ(symlink(dir_.c_str(), (dir_ + "/linked folder").c_str()), 0);
    const std::string unwritten = FileHoldLockPath(FSSpec{dir_ + "/linked folder", "new.empy"});
    WriteText(dir_ + "/new.empy", "new");
    EXPECT_EQ(unwritten, FileHoldLockPath(FSSpec{dir_, "new.empy"}));

    // Let go of, the lock file goes and the next one takes it.
    const std::string lockPath = first.lockPath;
    LetGoOfFile(&first);
    EXPECT_FALSE(fs::exists(lockPath));
    ASSERT_EQ(HoldFileForWriting(FSSpec{dir_, "link.empy"}, ":1.43", &second, &holder), HoldOutcome::held);
    LetGoOfFile(&second);
}

TEST_F(FileHoldTest, AKilledHoldersLockIsTakenOver)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileHold hold;
        FileHolder holder;
        const bool held = HoldFileForWriting(Rosa(), ":1.7", &hold, &holder) == HoldOutcome::held;
        [[maybe_unused]] const ssize_t told = write(ready[1], held ? "y" : "n", 1);
        pause();
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    FileHold hold;
    FileHolder holder;
    EXPECT_EQ(HoldFileForWriting(Rosa(), ":1.8", &hold, &holder), HoldOutcome::heldElsewhere);
    EXPECT_EQ(holder.processID, child);
    EXPECT_EQ(holder.contact, ":1.7");

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(fs::exists(FileHoldLockPath(Rosa()))) << "a killed holder cannot remove its lock file";
    EXPECT_EQ(HoldFileForWriting(Rosa(), ":1.8", &hold, &holder), HoldOutcome::held);
    std::ifstream text(hold.lockPath);
    std::string pidLine, contactLine;
    std::getline(text, pidLine);
    std::getline(text, contactLine);
    EXPECT_EQ(pidLine, std::to_string(getpid())) << "the lock says who holds it now";
    EXPECT_EQ(contactLine, ":1.8");
    LetGoOfFile(&hold);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(FileHoldTest, TheLocksAreKeptOnlyWhereNobodyElseCanReach)
{
    const std::string fallback = (fs::temp_directory_path() / ("kestova-payroll-" + std::to_string(geteuid()))).string();
    // A runtime folder others may enter, or none at all, is not used: the private one in the
    // temporary folder is.
    ASSERT_EQ(chmod(runtime_.c_str(), 0755), 0);
    EXPECT_EQ(FileHoldFolder(), fallback);
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(FileHoldFolder(), fallback);
    struct stat st;
    ASSERT_EQ(lstat(fallback.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A runtime folder whose kestova-payroll is another's kind of thing: nothing is held
    // there, nor trusted.
    ASSERT_EQ(chmod(runtime_.c_str(), 0700), 0);
    setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
    ASSERT_EQ(symlink(dir_.c_str(), (runtime_ + "/kestova-payroll").c_str()), 0);
    EXPECT_EQ(FileHoldFolder(), fallback);
}
