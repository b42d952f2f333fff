// Files named on the command line or handed over by the file manager that cannot be opened
// are said so, by name and reason, instead of being passed over; the others still open.
#include <unistd.h>

#include <filesystem>

#include "payroll/document.h"
#include "app/apple_event_handlers.h"
#include "payroll/pascal_strings.h"
#include "payroll/payroll.h"
#include "platform/apple_events.h"
#include "support/gui_test_support.h"
#include "ui/windows.h"

namespace {

// Each test gets a scratch folder named after the process id, made before the test body and
// removed after it. The test writes one real employee file there, names two files that cannot be
// opened ahead of it in a single open-documents event, and calls the handler directly. It then
// compares the recorded alerts and explanations, in order, with the names sent, and checks that
// the real file became the current document.
class HandedOverFilesTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        dir_ = (std::filesystem::temp_directory_path() / ("kestova-handed-" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(dir_);
        GuiTest::TearDown();
    }
    std::string dir_;
};

TEST_F(HandedOverFilesTest, AFileThatIsNotThereIsNamedWithTheReasonAndTheOthersStillOpen)
{
    WriteEmployeeFile(dir_ + "/ana.empy", "Ana Lima");
    const struct {
        std::string path;
        std::string explanation;
    } missing[] = {
        {"gone.empy", "\u201Cgone.empy\u201D in " + dir_ + "\nThere is no file of that name."},
        {"no-such-folder/x.empy",
         "\u201Cx.empy\u201D in " + dir_ + "/no-such-folder\nThe folder it is in does not exist."},
    };
    std::vector<std::string> paths;
    for (const auto& m : missing)
        paths.push_back(m.path);
    // The good file goes last, so it is reached only if the two failures before it do not end the
    // handling.
    paths.push_back("ana.empy");
    // The names are relative; dir_ is the folder they are resolved against, and the explanations
    // expected above name it in full.
    const AppleEvent event = MakeOpenDocumentsEvent(paths, dir_);
    EXPECT_EQ(MyAE_OpenDocument(&event, nullptr, 0), noErr) << "the last file opened";

    EXPECT_EQ(RecordedAlerts(), (std::vector<std::string>{"Error opening file", "Error opening file"}));
    std::vector<std::string> expected;
    for (const auto& m : missing)
        expected.push_back(m.explanation);
    EXPECT_EQ(RecordedAlertExplanations(), expected);
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "Ana Lima");
    ASSERT_NE(gUi.employeeInfoWindow, nullptr) << "the file that is there was shown";
}

} // namespace
