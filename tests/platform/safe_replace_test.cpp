// The safe replace in-process, on real files: what it leaves on disk when nothing fails. The
// fault table (tests/files/fault_save_test.cpp) fails each of its steps in turn.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SafeReplace : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "kestova-replace-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    FSSpec At(const std::string& name) const { return FSSpec{dir_.string(), name}; }
    fs::path dir_;
};

TEST_F(SafeReplace, MakesTheFileWhenThereIsNoneAndWritesThePiecesInOrder)
{
    const std::vector<uint8_t> head = Bytes("Date,Gross\r\n"), rows = Bytes("March 15,1200.00\r\n");
    const ByteSpan pieces[] = {head, rows};
    OSErr error = 1;
    EXPECT_EQ(ReplaceFileSafely(At("register.csv"), pieces, kCsvFileKind, &error), ReplaceStep::none);
    EXPECT_EQ(error, noErr);
    EXPECT_EQ(Contents(dir_ / "register.csv"), "Date,Gross\r\nMarch 15,1200.00\r\n");

    EXPECT_EQ(ReplaceFileSafely(At("register.csv"), ByteSpan(), kCsvFileKind), ReplaceStep::none);
    EXPECT_EQ(fs::file_size(dir_ / "register.csv"), 0u) << "nothing to write leaves an empty file";
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"register.csv"}) << "a hidden file was left beside it";
}

TEST_F(SafeReplace, AnOldFileKeepsItsPermissions)
{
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
    fs::create_directory(dir_ / "real");
    std::ofstream(dir_ / "real" / "year.pdf") << "old";
    fs::create_symlink("real/year.pdf", dir_ / "year.pdf"); // relative, as users make them
    EXPECT_EQ(ReplaceFileSafely(At("year.pdf"), Bytes("%PDF-1.4"), kPdfFileKind), ReplaceStep::none);
    EXPECT_TRUE(fs::is_symlink(dir_ / "year.pdf"));
    EXPECT_EQ(fs::read_symlink(dir_ / "year.pdf"), "real/year.pdf");
    EXPECT_EQ(Contents(dir_ / "real" / "year.pdf"), "%PDF-1.4");
    EXPECT_EQ(Names(dir_ / "real"), std::vector<std::string>{"year.pdf"});
}

TEST_F(SafeReplace, AFailedStepIsNamedAndLeavesNothingBehind)
{
    struct Case {
        const char* name;
        FSSpec location;
        ReplaceStep step;
    };
    fs::create_directory(dir_ / "taken.empy");
    std::ofstream(dir_ / "taken.empy" / "inside") << "kept";
    const Case cases[] = {
        {"a folder that is not there", FSSpec{(dir_ / "missing").string(), "a.empy"}, ReplaceStep::create},
        {"a folder where the file should be", At("taken.empy"), ReplaceStep::replace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OSErr error = noErr;
        EXPECT_EQ(ReplaceFileSafely(c.location, Bytes("new"), kEmployeeFileKind, &error), c.step);
        EXPECT_NE(error, noErr);
    }
    EXPECT_EQ(Names(dir_), std::vector<std::string>{"taken.empy"});
    EXPECT_EQ(Contents(dir_ / "taken.empy" / "inside"), "kept");
}

} // namespace
