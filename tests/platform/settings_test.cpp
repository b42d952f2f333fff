// The user's settings: the employer's details kept in the configuration folder the test main
// points XDG_CONFIG_HOME at, read back as written, and never the whole social security number.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <fstream>

#include "platform/settings.h"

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
    const EmployerDetails details = ReadEmployerDetails();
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
    };
    for (const EmployerDetails& details : cases) {
        SCOPED_TRACE(details.name);
        ASSERT_TRUE(WriteEmployerDetails(details));
        ExpectSame(ReadEmployerDetails(), details);
    }
}

TEST_F(SettingsTest, TheFileLiesInTheUsersConfigurationFolderForTheUserAlone)
{
    ASSERT_TRUE(WriteEmployerDetails({"Kim", {"1 Main St"}, "555 0100", "1234"}));
    const QFileInfo file(QString::fromStdString(SettingsFile()));
    ASSERT_TRUE(file.exists()) << SettingsFile();
    EXPECT_EQ(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                    QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

TEST_F(SettingsTest, MoreThanFourDigitsOfTheNumberAreNeverKeptNorRead)
{
    ASSERT_TRUE(WriteEmployerDetails({"Kim", {}, "", "123-45-6789"}));
    EXPECT_EQ(ReadEmployerDetails().ssnLastFour, "");
    std::ifstream in(SettingsFile());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("6789"), std::string::npos) << text;

    // A hand-edited file with the whole number, or letters, prints no digits at all.
    for (const char* edited : {"123456789", "12a4", "123", " 1234"}) {
        fs::create_directories(SettingsFolder());
        std::ofstream(SettingsFile()) << "[EmployerDetails]\nname=Kim\nssnLastFour=\"" << edited << "\"\n";
        EXPECT_EQ(ReadEmployerDetails().ssnLastFour, "") << edited;
        EXPECT_EQ(ReadEmployerDetails().name, "Kim") << edited;
    }
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenIsReported)
{
    // A file where the settings' folder should be: nothing can be written under it, even by root.
    std::ofstream(SettingsFolder()) << "in the way";
    EXPECT_FALSE(WriteEmployerDetails({"Kim", {}, "", ""}));
}

} // namespace
