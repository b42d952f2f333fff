// Employee files dropped on the frame: refused unless every one is a local employee file,
// and opened as handed-over files are, the save question first.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <filesystem>

#include "payroll/document.h"
#include "app/apple_event_handlers.h"
#include "files/employee_io.h"
#include "payroll/pascal_strings.h"
#include "payroll/payroll.h"
#include "platform/apple_events.h"
#include "ui/dialog_scripts.h"

namespace fs = std::filesystem;

namespace {

// Sends drag and drop events to the frame as a file manager would and checks what is accepted and
// opened. Each test writes real files into a temporary folder, wraps their addresses in mime data
// and passes them to DragAndDrop, which offers the drop only if the drag was accepted. The outcome
// is read from gDocument, where the employee's name tells which file was opened.
class DroppedFilesTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        // Dropped files are opened as handed-over files are, so the open-documents handler must be
        // installed before a drop.
        AEInstallEventHandler(kCoreEventClass, kAEOpenDocuments, NewAEEventHandlerUPP(MyAE_OpenDocument), 0, false);
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable string.
        std::string pattern = (fs::temp_directory_path() / "kestova-drop-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    void TearDown() override
    {
        fs::remove_all(folder_);
        GuiTest::TearDown();
    }

    std::string MakeFile(const std::string& name)
    {
        const std::string path = folder_ + "/" + name;
        WriteEmployeeFile(path, name);
        return path;
    }

    static QMimeData* Dragging(const std::vector<QUrl>& urls)
    {
        // The caller owns the result; the tests hold it in a unique_ptr that outlives both events.
        auto* data = new QMimeData;
        data->setUrls(QList<QUrl>(urls.begin(), urls.end()));
        return data;
    }

    // Whether the frame takes the drag, and then, when it does, the drop.
    static bool DragAndDrop(QMimeData* data)
    {
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the frame's answer can be read
        // straight away.
        QApplication::sendEvent(GetFrameWindow(), &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(GetFrameWindow(), &drop);
        // Gives work left to the event loop its turn, so that the checks see the document after
        // the opening.
        QApplication::processEvents();
        return drop.isAccepted();
    }

    std::string folder_;
};

TEST_F(DroppedFilesTest, OnlyLocalEmployeeFilesAreTaken)
{
    const std::string employee = MakeFile("Dropped.empy");
    const std::string other = MakeFile("Dropped.txt");
    struct Case {
        const char* what;
        std::vector<QUrl> urls;
    } refused[] = {
        {"another kind of file", {QUrl::fromLocalFile(QString::fromStdString(other))}},
        {"an employee file with another file", {QUrl::fromLocalFile(QString::fromStdString(employee)),
                                                QUrl::fromLocalFile(QString::fromStdString(other))}},
        {"a file on the web", {QUrl(QStringLiteral("https://example.com/Dropped.empy"))}},
        {"nothing", {}},
    };
    for (const Case& c : refused) {
        std::unique_ptr<QMimeData> data(Dragging(c.urls));
        EXPECT_FALSE(DragAndDrop(data.get())) << c.what;
    }
    // MakeFile stores the file name as the employee's name, so a wrongly opened file would show
    // here.
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "") << "nothing was opened";
}

TEST_F(DroppedFilesTest, ADroppedFileOpensAfterTheSaveQuestion)
{
    const std::string path = MakeFile("Dropped.empy");
    // Without unsaved changes there would be no question, and the script below would stay unused.
    gDocument->changedSinceSave = true;
    ScriptModalLoops({PressButton("VerifySave", "not!")});
    std::unique_ptr<QMimeData> data(Dragging({QUrl::fromLocalFile(QString::fromStdString(path))}));
    EXPECT_TRUE(DragAndDrop(data.get()));
    EXPECT_EQ(UnusedModalScripts(), 0u) << "the save question was not asked";
    EXPECT_EQ(PascalStringText(gDocument->employee.name), "Dropped.empy");
    EXPECT_EQ(FSSpecPath(SpecOf(gDocument->file)), path);
    EXPECT_TRUE(RecordedAlerts().empty());
}

} // namespace
