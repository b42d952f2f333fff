// The kinds of file: the one table against the desktop's own declaration of our file type,
// and the suffix rules that the file information, the dialogs and the frame's title share.
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_kinds.h"
#include "platform/files.h"

namespace {

// Every (MIME type, glob) pair declared in the shared MIME database file we install.
std::vector<std::pair<std::string, std::string>> DeclaredGlobs()
{
    // The macro has to expand to a string literal, because it is joined to the file name at
    // compile time.
    QFile file(QStringLiteral(KESTOVA_SOURCE_RESOURCES "/kestova-payroll-mime.xml"));
    // EXPECT is used because ASSERT returns without a value and so can't be used in a function
    // that returns one.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "no MIME declaration beside the resources";
    QXmlStreamReader xml(&file);
    std::vector<std::pair<std::string, std::string>> globs;
    std::string type;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The latest mime-type element supplies the type for the globs that follow it, so a type
        // with two globs yields two pairs.
        if (xml.name() == QLatin1String("mime-type"))
            type = xml.attributes().value(QLatin1String("type")).toString().toStdString();
        else if (xml.name() == QLatin1String("glob"))
            globs.emplace_back(type, xml.attributes().value(QLatin1String("pattern")).toString().toStdString());
    }
    // A parse error also ends the loop above, which would otherwise pass off a partial list as the
    // whole declaration.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return globs;
}

// Comparing whole lists means an extra type or glob in the declaration fails as surely as a
// missing one. The glob is built from the table's suffix, so ".empy" must be declared as "*.empy".
TEST(FileKinds, TheEmployeeKindIsTheOneTheDesktopIsToldOf)
{
    const std::vector<std::pair<std::string, std::string>> expected = {
        {kEmployeeFileKind.mimeType, std::string("*") + kEmployeeFileKind.suffix}};
    EXPECT_EQ(DeclaredGlobs(), expected);

    std::ifstream desktop(KESTOVA_SOURCE_RESOURCES "/kestova-payroll.desktop");
    std::stringstream entry;
    entry << desktop.rdbuf();
    // The leading newline ties the key to the start of a line, and ";\n" ends the list after this
    // one type. An unreadable file leaves the text empty and fails here too.
    EXPECT_NE(entry.str().find(std::string("\nMimeType=") + kEmployeeFileKind.mimeType + ";\n"), std::string::npos)
        << "the desktop entry does not offer to open employee files";
}

// Lookups are compared by address, so each must return the table's own entry. Two kinds sharing a
// type or suffix would fail, as one of them would be found in place of the other.
TEST(FileKinds, EachKindIsFoundByItsTypeAndItsSuffixAndItsFilterShowsTheSuffix)
{
    for (const FileKind* kind : kFileKinds) {
        SCOPED_TRACE(kind->suffix);
        EXPECT_EQ(FileKindOfType(kind->fileType), kind);
        EXPECT_EQ(FileKindOfName(std::string("x") + kind->suffix), kind);
        EXPECT_NE(std::string(kind->filter).find(std::string("(*") + kind->suffix + ")"), std::string::npos);
        EXPECT_EQ(kind->creator, FOUR_CHAR_CODE("KSTV"));
    }
    EXPECT_EQ(FileKindOfType(FOUR_CHAR_CODE("Empy")), &kEmployeeFileKind);
    EXPECT_EQ(FileKindOfType(0), nullptr);
}

TEST(FileKinds, NamesAndTheirKinds)
{
    struct Case {
        const char* name;
        const FileKind* kind;
        const char* shown; // the name as the frame's title shows an employee file of that name
    };
    // Matching is case-sensitive and looks at the end of the name: "a.EMPY" has no kind, and
    // "a.empy.csv" is CSV. One suffix at most is removed, so "a.empy.empy" becomes "a.empy".
    const Case cases[] = {
        {"Oyelaran.empy", &kEmployeeFileKind, "Oyelaran"},
        {".empy", &kEmployeeFileKind, ".empy"}, // a kind of its own, but a title needs a name
        {"a.empy.empy", &kEmployeeFileKind, "a.empy"},
        {"a.EMPY", nullptr, "a.EMPY"},
        {"empy", nullptr, "empy"},
        {"a.empy.csv", &kCsvFileKind, "a.empy.csv"},
        {"report.pdf", &kPdfFileKind, "report.pdf"},
        {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FileKindOfName(c.name), c.kind);
        EXPECT_EQ(HasFileKindSuffix(c.name, kEmployeeFileKind), c.kind == &kEmployeeFileKind);
        EXPECT_EQ(NameWithoutSuffix(c.name, kEmployeeFileKind), c.shown);
    }
}

TEST(FileKinds, FileInformationGivesTheCodesThatTheNameImplies)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kestova-kinds-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's writable buffer, and the path
    // may be taken from it only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    // A folder with the employee suffix shows that a matching name isn't enough: the result must
    // be notAFileErr.
    std::filesystem::create_directory(dir / "folder.empy");
    struct Case {
        const char* name;
        OSErr result;
        OSType type, creator;
    };
    const Case cases[] = {
        {"a.empy", noErr, kEmployeeFileType, kKestovaCreator},
        {"a.csv", noErr, kCsvFileType, kKestovaCreator},
        {"a.txt", noErr, 0, 0},
        {"folder.empy", notAFileErr, 0, 0},
        {"missing.empy", fnfErr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Creates just the three "a." files, leaving "missing.empy" absent for the fnfErr case.
        if (std::string(c.name).rfind("a.", 0) == 0)
            std::ofstream(dir / c.name) << "x";
        // Starts from nonzero values so that the zeros expected for "a.txt" must have been written
        // by the call.
        FInfo info = {1, 1};
        ASSERT_EQ(FSpGetFInfo(FSSpec{dir.string(), c.name}, &info), c.result);
        // The codes are compared on success only; the zeros in the two error rows are fillers.
        if (c.result == noErr) {
            EXPECT_EQ(info.fdType, c.type);
            EXPECT_EQ(info.fdCreator, c.creator);
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
