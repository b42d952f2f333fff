// The user's settings: the employer's details kept in the configuration folder the test main
// points XDG_CONFIG_HOME at, read back as written, the social security digits of each employee
// apart, and never the whole number.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/settings.h"
#include "platform/settings_file.h"

namespace fs = std::filesystem;

namespace {

std::string SettingsFolder()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME").toStdString() + "/kestova-payroll";
}

std::string SettingsFile()
{
    return SettingsFolder() + "/kestova-payroll.conf";
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
        fs::remove_all(SettingsFolder());
    }
    void TearDown() override { fs::remove_all(SettingsFolder()); }
};

void ExpectSame(const EmployerDetails& read, const EmployerDetails& written)
{
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.addressLines, written.addressLines);
    EXPECT_EQ(read.phone, written.phone);
    EXPECT_EQ(read.ssnLastFour, written.ssnLastFour);
}

TEST_F(SettingsTest, NothingWrittenYetReadsAsEmptyDetails)
{
    const EmployerDetails details = ReadEmployerDetails("Ana Lima");
    EXPECT_EQ(details.name, "");
    EXPECT_TRUE(details.addressLines.empty());
    EXPECT_EQ(details.phone, "");
    EXPECT_EQ(details.ssnLastFour, "");
}

TEST_F(SettingsTest, DetailsOfAnyScriptAndPunctuationReadBackAsWritten)
{
    const EmployerDetails cases[] = {
        {"Zoë & José Núñez", {"12 Rue de l'Église, Apt. \"B\"", "Springfield, IL 62704"}, "+1 (555) 010-2030", "0042"},
        {"山田 花子", {"東京都千代田区1-1"}, "03-1234-5678", ""},
        {"سارة الحسن", {"; not a comment", "=SUM(A1)", "key=value", "back\\slash"}, "", "9999"},
        {"", {}, "", ""},
        {"One line, with a comma", {"a, b"}, "555", "1234"},
        {"An empty second line", {"12 Elm Street", "", "Springfield, IL 62704"}, "", ""},
    };
    for (const EmployerDetails& details : cases) {
        SCOPED_TRACE(details.name);
        ASSERT_TRUE(WriteEmployerDetails(details, "Ana Lima"));
        ExpectSame(ReadEmployerDetails("Ana Lima"), details);
    }
}

TEST_F(SettingsTest, TheFileLiesInTheUsersConfigurationFolderForTheUserAlone)
{
    ASSERT_TRUE(WriteEmployerDetails({"Kim", {"1 Main St"}, "555 0100", "1234"}, "Ana Lima"));
    const QFileInfo file(QString::fromStdString(SettingsFile()));
    ASSERT_TRUE(file.exists()) << SettingsFile();
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                    QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST_F(SettingsTest, MoreThanFourDigitsOfTheNumberAreNeverKeptNorRead)
{
    ASSERT_TRUE(WriteEmployerDetails({"Kim", {}, "", "123-45-6789"}, "Ana Lima"));
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "");
    std::ifstream in(SettingsFile());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("6789"), std::string::npos) << text;

    // A hand-edited file with the whole number, or letters, prints no digits at all.
    for (const char* edited : {"123456789", "12a4", "123", " 1234"}) {
        fs::create_directories(SettingsFolder());
        std::ofstream(SettingsFile()) << "[EmployerDetails]\nname=Kim\n[EmployeeSsnLastFour]\nsize=1\n"
                                      << "1\\employee=Ana Lima\n1\\digits=\"" << edited << "\"\n";
        EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "") << edited;
        EXPECT_EQ(ReadEmployerDetails("Ana Lima").name, "Kim") << edited;
    }
}

TEST_F(SettingsTest, EachEmployeeHasTheirOwnDigitsAndTheEmployerOneSet)
{
    // Names that differ by a letter's case, by a trailing space, or hold what a key may not.
    const std::pair<std::string, std::string> employees[] = {
        {"Ana Lima", "1111"}, {"ana lima", "2222"}, {"Ana Lima ", "3333"}, {"Lima/Ana, \"A\"", "4444"},
        {"山田 花子", "5555"},  {"\x8e\x41na", "6666"}, // bytes of another encoding, as a Mac file may hold
    };
    for (const auto& [name, digits] : employees)
        ASSERT_TRUE(WriteEmployerDetails({"Rivera Household", {"12 Elm Street"}, "555 0100", digits}, name));
    for (const auto& [name, digits] : employees) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadEmployerDetails(name).ssnLastFour, digits);
        EXPECT_EQ(ReadEmployerDetails(name).name, "Rivera Household");
    }
    EXPECT_EQ(ReadEmployerDetails("Ana").ssnLastFour, "") << "an employee never given digits has none";
    EXPECT_EQ(ReadEmployerDetails("").ssnLastFour, "") << "an unnamed employee has none";

    // The employer's details changed with one employee open are everyone's; none given removes
    // that employee's digits alone.
    ASSERT_TRUE(WriteEmployerDetails({"Moved", {}, "", ""}, "ana lima"));
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").name, "Moved");
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "1111");
    EXPECT_EQ(ReadEmployerDetails("ana lima").ssnLastFour, "");
    EXPECT_EQ(ReadEmployerDetails("山田 花子").ssnLastFour, "5555");

    // With no employee named, digits given are nobody's and go nowhere.
    ASSERT_TRUE(WriteEmployerDetails({"Moved", {}, "", "9999"}, ""));
    EXPECT_EQ(ReadEmployerDetails("").ssnLastFour, "");
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "1111");
    std::ifstream in(SettingsFile());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("9999"), std::string::npos) << text;
}

TEST_F(SettingsTest, TheOneSetOfDigitsOfEarlierVersionsIsNobodysAndGoesAtTheNextWrite)
{
    fs::create_directories(SettingsFolder());
    std::ofstream(SettingsFile()) << "[EmployerDetails]\nname=Kim\nssnLastFour=0042\n";
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "");
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").name, "Kim");
    ASSERT_TRUE(WriteEmployerDetails({"Kim", {}, "", ""}, ""));
    std::ifstream in(SettingsFile());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("0042"), std::string::npos) << text;
}

// The settings are read once and kept while the file stays as it was; a file written since, by
// another window or another program, is read again, even when it keeps its size and its time
// of last modification is set back: its change time, which nobody can set, tells.
TEST_F(SettingsTest, ASettingsFileChangedSinceItWasReadIsReadAgain)
{
    fs::create_directories(SettingsFolder());
    const auto write = [](const char* name, const char* digits) {
        std::ofstream(SettingsFile()) << "[EmployerDetails]\nname=" << name << "\n[EmployeeSsnLastFour]\nsize=1\n"
                                      << "1\\employee=Ana Lima\n1\\digits=" << digits << "\n";
    };
    const auto modified = [] {
        struct stat st;
        EXPECT_EQ(stat(SettingsFile().c_str(), &st), 0);
        return st.st_mtim;
    };
    const auto setModified = [](timespec when) {
        const timespec times[2] = {{0, UTIME_OMIT}, when};
        ASSERT_EQ(utimensat(AT_FDCWD, SettingsFile().c_str(), times, 0), 0);
    };
    // Long enough after a write for the file to be kept when it is read.
    const auto settle = [] { std::this_thread::sleep_for(std::chrono::milliseconds(250)); };

    write("Kim", "1111");
    settle();
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "1111");
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").name, "Kim");

    // The same size, other digits, another time of modification.
    const uintmax_t size = fs::file_size(SettingsFile());
    timespec earlier = modified();
    earlier.tv_sec -= 60;
    write("Lee", "2222");
    setModified(earlier);
    ASSERT_EQ(fs::file_size(SettingsFile()), size);
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "2222");
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").name, "Lee");

    // The same size and the time of modification set back to what it was when it was read.
    settle();
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "2222");
    write("Ann", "3333");
    setModified(earlier);
    ASSERT_EQ(fs::file_size(SettingsFile()), size);
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "3333");
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").name, "Ann");

    // Gone, and the settings start afresh.
    fs::remove(SettingsFile());
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").ssnLastFour, "");
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").name, "");
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenIsReported)
{
    // A file where the settings' folder should be: nothing can be written under it, even by root.
    std::ofstream(SettingsFolder()) << "in the way";
    EXPECT_FALSE(WriteEmployerDetails({"Kim", {}, "", ""}, "Ana Lima"));
}

// A settings file the program did not write, in the place of its own: read, it would hold the
// program up (a named pipe) or take all its memory (a list two billion entries long). It is
// set aside with a warning, and the settings start afresh.
TEST_F(SettingsTest, ASettingsFileThatIsNotToBeTrustedIsSetAsideAndTheSettingsStartAfresh)
{
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"a named pipe", [] { ASSERT_EQ(mkfifo(SettingsFile().c_str(), 0600), 0); }},
        {"a folder", [] { fs::create_directory(SettingsFile()); }},
        {"a list two billion entries long",
         [] { std::ofstream(SettingsFile()) << "[EmployerDetails]\nname=Kim\n[EmployeeSsnLastFour]\nsize=2000000000\n"; }},
        {"an employer's name of 5,000 bytes",
         [] { std::ofstream(SettingsFile()) << "[EmployerDetails]\nname=" << std::string(5000, 'K') << "\n"; }},
        {"a file of 2 MiB",
         [] { std::ofstream(SettingsFile()) << "[EmployerDetails]\nname=Kim\n" << std::string(2 << 20, '#') << "\n"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(SettingsFolder());
        fs::create_directories(SettingsFolder());
        c.make();
        testing::internal::CaptureStderr();
        const EmployerDetails details = ReadEmployerDetails("Ana Lima");
        const std::string warning = testing::internal::GetCapturedStderr();
        EXPECT_EQ(details.name, "");
        EXPECT_NE(warning.find("warning: the settings file " + SettingsFile() + " is not used"), std::string::npos)
            << warning;
        EXPECT_NE(warning.find("set aside"), std::string::npos) << warning;
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(SettingsFolder()))
            names.push_back(entry.path().filename().string());
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(names[0].starts_with("kestova-payroll.conf.set-aside-")) << names[0];

        // Afresh: the settings are written and read again as ever.
        ASSERT_TRUE(WriteEmployerDetails({"Moreau Household", {}, "", "1234"}, "Ana Lima"));
        EXPECT_EQ(ReadEmployerDetails("Ana Lima").name, "Moreau Household");
    }
    // A sound file is read as it is, and left where it is.
    fs::remove_all(SettingsFolder());
    fs::create_directories(SettingsFolder());
    std::ofstream(SettingsFile()) << "[EmployerDetails]\nname=" << std::string(100, 'K') << "\n";
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadEmployerDetails("Ana Lima").name, std::string(100, 'K'));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(fs::is_regular_file(SettingsFile()));
}

// Details longer than the dialog lets anyone type (a hand-edited file) are cut to that where
// they are read, with a warning, so that a stub never prints a name pages long.
TEST_F(SettingsTest, DetailsLongerThanCanBeTypedAreCutWithAWarning)
{
    fs::create_directories(SettingsFolder());
    std::ofstream(SettingsFile()) << "[EmployerDetails]\nname=" << std::string(300, 'K') << "\naddress=1, "
                                  << std::string(150, 'A') << "\nphone=555 010 2030\n";
    testing::internal::CaptureStderr();
    const EmployerDetails details = ReadEmployerDetails("Ana Lima");
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(details.name, std::string(100, 'K'));
    EXPECT_EQ(details.addressLines, (std::vector<std::string>{"1", std::string(100, 'A')}));
    EXPECT_EQ(details.phone, "555 010 2030");
    EXPECT_NE(warnings.find("the employer's name in the settings is longer than 100 characters"), std::string::npos)
        << warnings;
    EXPECT_NE(warnings.find("the employer's address line in the settings is longer"), std::string::npos) << warnings;
}

// The settings file is read without Qt; every value reads as QSettings reads it, as text, as
// bytes, as a list of texts and as a list of values: files QSettings wrote (texts of every
// kind, byte arrays with any byte, a list of one, which it writes in its stream form) and files
// edited by hand (comments, quotes, escapes, a line that goes on).
TEST_F(SettingsTest, EveryValueReadsWithoutQtAsQSettingsReadsIt)
{
    fs::create_directories(SettingsFolder());
    const std::string path = SettingsFolder() + "/compared.conf";
    std::vector<std::string> files;
    {
        QSettings written(QString::fromStdString(path), QSettings::IniFormat);
        written.setValue("EmployerDetails/name", QString::fromUtf8(" \xC3\x89lise \"Q\" O'Neil, Jr.; = \\ end "));
        written.setValue("EmployerDetails/address",
                         QStringList{QString::fromUtf8(" 12 Elm, St "), "", "@at", "@@two",
                                     QString::fromUtf8("tab\there\nnl\r\x01 \xC3\xBC \xE4\xB8\xAD \xF0\x9F\x98\x80 1")});
        written.setValue("EmployerDetails/phone", QString("@phone"));
        written.setValue("One/list", QStringList{"only, one"});
        written.setValue("One/none", QStringList{});
        written.setValue("One/blank", QStringList{""});
        written.setValue("Households/paths", QVariantList{QByteArray("/home/a b/\xE9\x01\x1f" "a,x.kphousehold")});
        written.setValue("Households2/paths", QVariantList{QByteArray("/p1\x00" "7", 5), QByteArray("/p,2\"\\\x7f\xff")});
        written.setValue("Recent/paths", QVariantList{QByteArray("/r1"), QByteArray("/r2"), QByteArray("/r3")});
        written.setValue("FutaQuarterLastYear/2025", "yes");
        written.setValue("top", "level");
        written.setValue("General/x", "g");
        written.setValue("Odd Group!/key with space%", "v");
        written.beginWriteArray("EmployeeSsnLastFour", 2);
        written.setArrayIndex(0);
        written.setValue("employee", QByteArray("Jos\x8E Ni\x96o"));
        written.setValue("digits", "1234");
        written.setArrayIndex(1);
        written.setValue("employee", QByteArray("Ann"));
        written.setValue("digits", "5678");
        written.endArray();
        written.sync();
        ASSERT_EQ(written.status(), QSettings::NoError);
        std::ifstream in(path, std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    files.push_back("; a comment\n[EmployerDetails]\nname = Kim Lee ; and a note\naddress=1 Main, \"Apt, 2\" , x\\\n"
                    "  y\nphone=\"555\" 0100\n\n[general]\ntop=\\x41\\102\\u\\q z\n[%General]\nk=@@\n"
                    "[Households]\npaths=@ByteArray(/a), plain, @Invalid()\n[B]\nr=@Rect(1 2 3 4)\ns=@String(abc)\n"
                    "e=\nq=\"two\nlines\"\nafter=1\n");
    files.push_back("\xEF\xBB\xBF[A%2FB]\nk\\sub=1\nsize = 12 \n[C]\nbad=\xFF\xFE text\nlist=a,,b,\n");
    for (size_t n = 0; n < files.size(); n++) {
        const std::string& bytes = files[n];
        SCOPED_TRACE(bytes);
        // A file of its own for each, as QSettings keeps what it wrote or read of a file.
        const std::string copy = SettingsFolder() + "/compared-" + std::to_string(n) + ".conf";
        {
            std::ofstream out(copy, std::ios::binary | std::ios::trunc);
            out << bytes;
        }
        const ::SettingsFile parsed = ParseSettingsFile(bytes);
        const QSettings read(QString::fromStdString(copy), QSettings::IniFormat);
        std::vector<std::string> keys;
        for (const QString& key : read.allKeys())
            keys.push_back(key.toStdString());
        std::vector<std::string> ours;
        for (const auto& [key, value] : parsed.values)
            ours.push_back(key);
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(ours, keys);
        for (const std::string& key : keys) {
            SCOPED_TRACE(key);
            const QVariant value = read.value(QString::fromStdString(key));
            const SettingsValue* mine = FindSetting(parsed, key);
            EXPECT_EQ(SettingsText(mine), value.toString().toStdString());
            std::vector<std::string> texts;
            for (const QString& text : value.toStringList())
                texts.push_back(text.toStdString());
            EXPECT_EQ(SettingsTextList(mine), texts);
            if (value.typeId() != QMetaType::QStringList && value.typeId() != QMetaType::QVariantList) {
                EXPECT_EQ(SettingsBytes(mine), value.toByteArray().toStdString());
                EXPECT_TRUE(SettingsList(mine).empty()); // Qt would make a text a list of its characters
                continue;
            }
            std::vector<std::string> items;
            for (const QVariant& item : value.toList())
                items.push_back(item.toByteArray().toStdString());
            std::vector<std::string> myItems;
            for (const SettingsValue& item : SettingsList(mine))
                myItems.push_back(SettingsBytes(&item));
            EXPECT_EQ(myItems, items);
        }
    }
}

} // namespace
