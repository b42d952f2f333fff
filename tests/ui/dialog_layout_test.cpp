// The setup and payment dialogs and the alerts behave like dialogs: no minimize or maximize
// button, labels beside their fields at any size, every figure whole at the smallest size,
// alerts with the warning icon over the window they belong to, and a form that scrolls on a
// screen too small for it.
#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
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

// The names of the widgets of `window` that Tab reaches, in its order.
static std::vector<std::string> TabStops(QWidget* window)
{
    std::vector<std::string> names;
    for (QWidget* at = window->nextInFocusChain(); at && at != window; at = at->nextInFocusChain())
        if ((at->focusPolicy() & Qt::TabFocus) && !at->objectName().isEmpty() &&
            !at->objectName().startsWith(QLatin1String("qt_")))
            names.push_back(at->objectName().toStdString());
    return names;
}

// A dialog too large for its screen (here with a font three times the size) opens within it:
// its form scrolls, its buttons stay below the scroll area, and Tab keeps the order it had.
TEST_F(DialogLayoutTest, ADialogLargerThanTheScreenScrollsItsFormAndKeepsItsButtonsAndTabOrder)
{
    for (const char* name : {"PayrollPayment", "NewEmployee"}) {
        SCOPED_TRACE(name);
        WindowRef unshown = Make(name);
        WindowRef dialog = Make(name);
        QFont large = dialog->font();
        large.setPointSizeF(large.pointSizeF() * 3);
        dialog->setFont(large);
        const QRect room = dialog->screen()->availableGeometry();
        ASSERT_GT(dialog->sizeHint().height(), room.height()) << "the font does not make it too large";

        ShowWindow(dialog);
        auto* scroll = dialog->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        EXPECT_LE(dialog->height(), room.height());
        EXPECT_LE(dialog->width(), room.width());
        auto* ok = dialog->findChild<QAbstractButton*>("okButton");
        ASSERT_NE(ok, nullptr);
        EXPECT_FALSE(scroll->isAncestorOf(ok)) << "the buttons stay in view";
        EXPECT_TRUE(scroll->isAncestorOf(dialog->findChild<QTabWidget*>()) ||
                    scroll->isAncestorOf(dialog->findChild<QLineEdit*>()));
        EXPECT_EQ(TabStops(dialog), TabStops(unshown));
        dialog->hide();
    }
}
