// What a screen reader gets of every window: each control has a name, and each shown figure
// is a text that its caption labels, read as it stands after every refresh.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QAbstractItemView>
#include <QTableView>
#include <QTextEdit>
#include <QWidget>

#include <cstring>
#include <filesystem>
#include <optional>

#include "payroll/document.h"
#include "payroll/pascal_strings.h"
#include "payroll/payroll.h"
#include "support/gui_test_support.h"
#include "ui/windows.h"

namespace {

std::vector<std::string> WindowNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KESTOVA_TEST_RESOURCES) + "/Resources"))
        if (entry.path().extension() == ".ui" && entry.path().stem() != "MainMenu")
            names.push_back(entry.path().stem().string());
    return names;
}

std::string Describe(QWidget* widget)
{
    return widget->metaObject()->className() + std::string(" ") + widget->objectName().toStdString();
}

std::string AccessibleText(QWidget* widget, QAccessible::Text which)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which).toStdString() : std::string();
}

// The text a screen reader reads as the control's value: its text interface, as for a field.
std::optional<std::string> ReadValue(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face || !face->textInterface())
        return std::nullopt;
    QAccessibleTextInterface* text = face->textInterface();
    return text->text(0, text->characterCount()).toStdString();
}

// The caption that labels the control, through its labelled-by relation.
std::string LabelledBy(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    for (const auto& [other, relation] : face->relations(QAccessible::Label))
        if (auto* label = qobject_cast<QLabel*>(other->object()))
            return label->text().toStdString();
    return std::string();
}

// Every control of `window` that a user works or reads: its name, and for a figure its value.
void ExpectEveryControlReadable(QWidget* window, const std::string& name)
{
    SCOPED_TRACE(name);
    int controls = 0;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        SCOPED_TRACE(Describe(widget));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A label is read by its name alone: one that shows what the program puts in it
            // must be named by that text, not by a description that replaces it.
            if (label->property("signature").isValid()) {
                EXPECT_TRUE(label->accessibleName().isEmpty())
                    << "a screen reader hears \"" << label->accessibleName().toStdString() << "\", never the text shown";
            }
            continue;
        }
        const bool field = qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
                           qobject_cast<QTextEdit*>(widget);
        if (!field && !qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QTableView*>(widget))
            continue;
        if (widget->inherits("QTableCornerButton"))
            continue; // a part of its table, which has the name

        controls++;
        EXPECT_FALSE(AccessibleText(widget, QAccessible::Name).empty()) << "no accessible name";
        if (!field)
            continue;
        EXPECT_TRUE(ReadValue(widget).has_value()) << "no text interface";
        if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && edit->isReadOnly()) {
            EXPECT_FALSE(LabelledBy(widget).empty()) << "a shown figure that no caption labels";
            EXPECT_EQ(bool(edit->focusPolicy() & Qt::TabFocus), edit->property("tabStop").toBool())
                << "a shown figure is a Tab stop only where its window asks for one";
        }
    }
    EXPECT_GT(controls, 0) << "nothing found to read";
    // Whatever Tab can reach, a screen reader can name: a scroll area or a box included.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->inherits("QTableCornerButton") ||
            qobject_cast<QLabel*>(widget))
            continue;
        SCOPED_TRACE(Describe(widget));
        EXPECT_FALSE(AccessibleText(widget, QAccessible::Name).empty()) << "a Tab stop without a name";
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            EXPECT_FALSE(view->tabKeyNavigation()) << "Tab leaves a table, as it leaves any other control";
        }
    }
}

class AccessibilityTest : public GuiTest {};

TEST_F(AccessibilityTest, EveryControlOfEveryWindowHasANameAndEveryFigureATextWithItsCaption)
{
    const std::vector<std::string> names = WindowNames();
    for (const char* expected : {"EmployeeInfo", "NewEmployee", "PayrollPayment", "VerifySave"})
        ASSERT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    for (const std::string& name : names) {
        WindowRef window = nullptr;
        ASSERT_EQ(CreateWindowFromNib(gNibs, name.c_str(), &window), noErr) << name;
        ExpectEveryControlReadable(window, name);
        DisposeWindow(window);
    }
    for (QAction* action : GetFrameWindow()->findChildren<QAction*>())
        if (!action->isSeparator() && !action->menu()) {
            EXPECT_FALSE(action->text().isEmpty()) << "a menu item with no text";
        }
}

struct Figure {
    const char* signature;
    const char* caption; // what the figure's caption label says
};

// The summary as a screen reader reads it after each refresh: the caption, then the figure.
TEST_F(AccessibilityTest, TheSummaryReadsEachFigureWithItsCaptionAfterEveryRefresh)
{
    c2pstrcpy(gDocument->employee.name, "Ana Lima");
    c2pstrcpy(gDocument->employee.year, "2026");
    gDocument->employee.ssWageBase = 90000;
    gDocument->employee.fedRate = 0.12;
    ShowEmployeeInfoWindow();
    const Figure figures[] = {
        {"name", "Name:"}, {"year", "Payroll year:"}, {"fedx", "Federal withholding (%):"},
        {"base", "Social security wage base:"}, {"topy", "Total gross pay:"}, {"ssbl", "Wage base remaining:"},
        {"netp", "Net pay to employee:"},
    };
    auto control = [](const char* signature) { return ControlOf(gUi.employeeInfoWindow, signature); };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.signature);
        QWidget* widget = control(f.signature);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(ReadValue(widget), TextOf(gUi.employeeInfoWindow, f.signature));
        EXPECT_EQ(LabelledBy(widget), f.caption);
        EXPECT_NE(AccessibleText(widget, QAccessible::Name), TextOf(gUi.employeeInfoWindow, f.signature))
            << "the name says what the figure is, not the figure again";
    }
    EXPECT_EQ(ReadValue(control("ssbl")), "90000.00");

    gDocument->stored[0].month = 3;
    gDocument->stored[0].day = 15;
    gDocument->stored[0].grossPay = 1000;
    gDocument->stored[0].netPay = 880;
    gDocument->employee.numPayrollEntries = 1;
    ShowEmployeeInfoWindow();

    EXPECT_EQ(ReadValue(control("topy")), "1000.00");
    EXPECT_EQ(ReadValue(control("ssbl")), "89000.00");
    EXPECT_EQ(ReadValue(control("netp")), "880.00");
}

// The payment dialog's year and computed amounts, read with their captions.
TEST_F(AccessibilityTest, ThePaymentDialogReadsItsYearAndItsComputedAmounts)
{
    WindowRef window = nullptr;
    ASSERT_EQ(CreateWindowFromNib(gNibs, "PayrollPayment", &window), noErr);
    SetControlText(window, FOUR_CHAR_CODE("year"), "2026");
    SetControlText(window, FOUR_CHAR_CODE("netp"), "1933.75");
    QWidget* yearControl = ControlOf(window, "year");
    ASSERT_NE(yearControl, nullptr);
    QWidget* netControl = ControlOf(window, "netp");
    ASSERT_NE(netControl, nullptr);
    EXPECT_EQ(ReadValue(yearControl), "2026");
    EXPECT_EQ(LabelledBy(yearControl), "Payroll year:");
    EXPECT_EQ(ReadValue(netControl), "1933.75");
    EXPECT_EQ(LabelledBy(netControl), "Net pay:");
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(netControl);
    EXPECT_TRUE(face->state().readOnly) << "read as a figure, not as a box to type in";
    DisposeWindow(window);
}

} // namespace
