// A broken interface definition is refused when the window is loaded, naming what is wrong,
// rather than turning into some other command. Each case ends the program in a child process.
#include <filesystem>
#include <regex>

#include "app/alerts.h"
#include "support/gui_test_support.h"
#include "ui/windows.h"

namespace {

class BadDefinitionTest : public GuiTest {
protected:
    void SetUp() override
    {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        GuiTest::SetUp();
    }
};

std::string Quoted(const std::string& text)
{
    return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

TEST_F(BadDefinitionTest, ACommandThatIsNotFourCharactersIsFatalAndNamesTheControl)
{
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    };
    // The first of each `from` in the file is the property named in the message.
    const Case cases[] = {
        {"PayrollPayment.ui", ">ok  </string>", ">ok </string>",
         "CreateWindowFromNib: bad command \"ok \" on control okButton in PayrollPayment"},
        {"PayrollPayment.ui", ">calc</string>", ">calcu</string>",
         "CreateWindowFromNib: bad command \"calcu\" on control calcButton in PayrollPayment"},
        // Only spaces: Qt loads the value as an empty string.
        {"VerifySave.ui", ">ok  </string>", ">    </string>",
         "CreateWindowFromNib: bad command \"\" on control saveButton in VerifySave"},
        {"NewEmployee.ui", ">not!</string>", ">not</string>",
         "CreateWindowFromNib: bad closeCommand \"not\" on control NewEmployee in NewEmployee"},
        {"MainMenu.ui", ">quit</string>", ">q\xC3\xBCit</string>",
         "CreateWindowFromNib: bad command \"q\xC3\xBCit\" on control actionQuit in MainMenu"},
        {"EmployeeInfo.ui", "<widget class=\"QLineEdit\" name=\"setupnameValue\">",
         "<widget class=\"QLineEdit\" name=\"setupnameValue\"><property name=\"command\" "
         "stdset=\"0\"><number>0</number></property>",
         "CreateWindowFromNib: bad command \"0\" on control setupnameValue in EmployeeInfo"},
    };
    for (const Case& c : cases) {
        const std::string folder = CopyOfDefinition(c.file, c.from, c.to);
        const std::string window = std::filesystem::path(c.file).stem().string();
        EXPECT_EXIT(
            {
                UseDefinition(folder);
                SetAlertRecorderForTests([](const std::string& m) { std::fprintf(stderr, "ALERT: %s\n", m.c_str()); });
                WindowRef made = nullptr;
                if (window == "MainMenu")
                    SetMenuBarFromNib(gNibs, "MainMenu");
                else
                    CreateWindowFromNib(gNibs, window.c_str(), &made);
                std::fprintf(stderr, "loaded\n");
                std::exit(0);
            },
            ::testing::ExitedWithCode(1), "ALERT: " + Quoted(c.message) + "\n")
            << c.file << ": " << c.to;
        std::filesystem::remove_all(folder);
    }
}

} // namespace
