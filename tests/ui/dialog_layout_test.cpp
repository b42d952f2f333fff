// The setup and payment dialogs and the alerts behave like dialogs: no minimize or maximize
// button, labels beside their fields at any size, every figure whole at the smallest size,
// and alerts with the warning icon over the window they belong to.
#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "app/alerts.h"
#include "support/gui_test_support.h"
#include "ui/windows.h"

namespace {

const char* const kDialogs[] = {"NewEmployee", "PayrollPayment", "VerifySave"};

// The widest figure a field will show: the largest amounts a household payroll meets.
const char* const kWideFigure = "9999999.99";

QRect InWindow(QWidget* widget, QWidget* window)
{
    return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size());
}

class DialogLayoutTest : public GuiTest {
protected:
    WindowRef Make(const char* name)
    {
        WindowRef window = nullptr;
        EXPECT_EQ(CreateWindowFromNib(gNibs, name, &window), noErr) << name;
        made_.push_back(window);
        return window;
    }
    void TearDown() override
    {
        for (WindowRef window : made_)
            DisposeWindow(window);
        GuiTest::TearDown();
    }

private:
    std::vector<WindowRef> made_;
};

TEST_F(DialogLayoutTest, DialogsAreNeitherMinimizedNorMaximized)
{
    for (const char* name : kDialogs) {
        SCOPED_TRACE(name);
        const Qt::WindowFlags flags = Make(name)->windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "the window manager's default buttons would be asked for";
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    }
}

// At the smallest size, every figure is whole and every label sits left of its field on the
// field's row; at a large size, too.
TEST_F(DialogLayoutTest, AtAnySizeLabelsStayBesideTheirFieldsAndFiguresStayWhole)
{
    for (const char* name : {"NewEmployee", "PayrollPayment"}) {
        WindowRef window = Make(name);
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            SetControlData(edit, kControlEditTextPart, kControlEditTextTextTag, std::strlen(kWideFigure), kWideFigure);
        window->show();
        for (const QSize size : {QSize(1, 1), QSize(1900, 1400)}) {
            SCOPED_TRACE(std::string(name) + (size.width() == 1 ? ", smallest" : ", large"));
            window->resize(size);
            window->layout()->activate();
            QApplication::processEvents();
            for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
                if (!edit->isReadOnly())
                    continue; // typing may go beyond a box; a shown figure may not
                SCOPED_TRACE(edit->objectName().toStdString());
                // A line edit keeps 2 pixels on each side of its text, and room for its cursor.
                const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * 2 + 1;
                EXPECT_GE(edit->contentsRect().width(), needed) << "the figure is cut";
            }
            // Each page of tabs in its turn, the labels on it while it is shown.
            auto* tabs = window->findChild<QTabWidget*>();
            for (int page = 0; page < (tabs ? tabs->count() : 1); page++) {
                if (tabs) {
                    tabs->setCurrentIndex(page);
                    window->layout()->activate();
                    QApplication::processEvents();
                }
                for (QLabel* label : window->findChildren<QLabel*>()) {
                    QWidget* field = label->buddy();
                    if (!field || !label->isVisibleTo(window))
                        continue;
                    SCOPED_TRACE(label->objectName().toStdString());
                    const QRect l = InWindow(label, window), f = InWindow(field, window);
                    EXPECT_LT(std::abs(l.center().y() - f.center().y()), l.height()) << "not on the field's row";
                    const int gap = f.left() - l.right();
                    EXPECT_GE(gap, 0) << "the label is not left of its field";
                    EXPECT_LT(gap, 120) << "the label has drifted away from its field";
                }
            }
        }
        window->hide();
    }
}

// Row i of one box is level with row i of the box beside it, at the normal and a large size.
void ExpectRowsLevel(QWidget* window, const char* leftGrid, const char* rightGrid)
{
    SCOPED_TRACE(std::string(leftGrid) + " beside " + rightGrid);
    auto* left = window->findChild<QGridLayout*>(leftGrid);
    auto* right = window->findChild<QGridLayout*>(rightGrid);
    ASSERT_TRUE(left && right);
    int compared = 0;
    for (int row = 0; row < std::min(left->rowCount(), right->rowCount()); row++) {
        QLayoutItem* a = left->itemAtPosition(row, 0);
        QLayoutItem* b = right->itemAtPosition(row, 0);
        if (!a || !b || !a->widget() || !b->widget())
            continue;
        EXPECT_EQ(InWindow(a->widget(), window).top(), InWindow(b->widget(), window).top()) << "row " << row;
        compared++;
    }
    EXPECT_GE(compared, 4);
}

TEST_F(DialogLayoutTest, BoxesSideBySideKeepTheirRowsLevel)
{
    WindowRef payment = Make("PayrollPayment");
    payment->show();
    ShowEmployeeInfoWindow();
    for (const QSize size : {QSize(), QSize(1900, 1400)}) {
        SCOPED_TRACE(size.isValid() ? "large" : "normal");
        if (size.isValid()) {
            payment->resize(size);
            GetFrameWindow()->resize(size);
        }
        payment->layout()->activate();
        GetFrameWindow()->layout()->activate();
        QApplication::processEvents();
        ExpectRowsLevel(payment, "employeeForm", "employerForm");
        ExpectRowsLevel(gUi.employeeInfoWindow, "setupForm", "totalsForm");
    }
    payment->hide();
}

TEST_F(DialogLayoutTest, AnErrorAlertHasTheWarningIconItsTextsAndSitsOverItsWindow)
{
    SetAlertRecorderForTests(std::function<void(const std::string&)>(nullptr));
    struct Seen {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        std::string text, informative;
        QWidget* parent = nullptr;
        Qt::WindowFlags flags;
    } seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no alert shown";
        seen = {box->icon(), box->text().toStdString(), box->informativeText().toStdString(), box->parentWidget(),
                box->windowFlags()};
        box->button(QMessageBox::Ok)->click();
    });
    DoErrorAlert("Error reading file", "\u201CA&B <1>.empy\u201D in /home/ana\nThe disk is full.");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(seen.text, "Error reading file") << "the main text exactly";
    EXPECT_EQ(seen.informative, "<p>\u201CA&amp;B &lt;1&gt;.empy\u201D in /home/ana<br>The disk is full.</p>")
        << "the file's name is shown as it is, whatever characters it has";
    EXPECT_EQ(seen.parent, GetFrameWindow()) << "not over the program's window";
    EXPECT_FALSE(seen.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

} // namespace
