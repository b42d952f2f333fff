// The summary window and the Payroll menu after refreshes.
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <cstring>
#include <vector>

#include "payroll/document.h"
#include "payroll/totals.h"
#include "payroll/withholding.h"
#include "support/gui_test_support.h"
#include "ui/windows.h"

namespace {

PayrollEntryType Entry(int16_t month, int16_t day, double gross, double fed, double ssEr, double ssEe,
                       double mcEr, double mcEe, double net)
{
    PayrollEntryType e = {};
    e.month = month;
    e.day = day;
    e.grossPay = gross;
    e.federalTax = fed;
    e.ssEmployer = ssEr;
    e.ssEmployee = ssEe;
    e.medicareEmployer = mcEr;
    e.medicareEmployee = mcEe;
    e.netPay = net;
    return e;
}

void SetName(unsigned char* field, const char* text)
{
    field[0] = static_cast<unsigned char>(std::strlen(text));
    std::memcpy(field + 1, text, field[0]);
}

class SummaryWindowTest : public GuiTest {};

TEST_F(SummaryWindowTest, FirstRefreshCreatesTheWindowInTheFrameAndLaterOnesReuseIt)
{
    ASSERT_EQ(gUi.employeeInfoWindow, nullptr);
    ShowEmployeeInfoWindow();
    WindowRef first = gUi.employeeInfoWindow;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->window(), GetFrameWindow()) << "the summary lives inside the frame";
    ShowEmployeeInfoWindow();
    EXPECT_EQ(gUi.employeeInfoWindow, first);
}

TEST_F(SummaryWindowTest, ShowsSetupTotalsAndRemainingBase)
{
    SetName(gDocument->employee.name, "Ana Lima");
    SetName(gDocument->employee.year, "2026");
    gDocument->employee.fedRate = 0.12;
    gDocument->employee.ssEmployerRate = 0.062;
    gDocument->employee.ssEmployeeRate = 0.062;
    gDocument->employee.ssWageBase = 90000;
    gDocument->employee.medicareEmployerRate = 0.0145;
    gDocument->employee.medicareEmployeeRate = 0.0145;
    gDocument->stored[0] = Entry(3, 15, 1000, 120, 62, 62, 14.5, 14.5, 803);
    gDocument->stored[1] = Entry(1, 2, 500.5, 60.06, 31.03, 31.03, 7.26, 7.26, 402.15);
    gDocument->employee.numPayrollEntries = 2;

    ShowEmployeeInfoWindow();
    WindowRef w = gUi.employeeInfoWindow;
    const std::pair<const char*, const char*> expected[] = {
        {"name", "Ana Lima"}, {"year", "2026"},  {"fedx", "12.00"},   {"sser", "6.20"},
        {"ssee", "6.20"},     {"base", "90000"}, {"mcer", "1.45"},    {"mcee", "1.45"},
        {"topy", "1500.50"},  {"tofd", "180.06"}, {"toss", "186.06"}, {"ssbl", "88499.50"},
        {"tomc", "43.52"},    {"netp", "1205.15"},
    };
    for (const auto& [signature, text] : expected)
        EXPECT_EQ(TextOf(w, signature), text) << signature;
    EXPECT_EQ(RemainingWageBase(*gDocument), 90000 - 1500.5);

    const auto menu = PayrollMenuContents();
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(menu[0], (std::pair<std::string, uint32_t>{"March 15", 0}));
    EXPECT_EQ(menu[1], (std::pair<std::string, uint32_t>{"January 2", 1}));
}

// An employee withheld by a Form W-4, or not at all, has no federal rate the payments were
// worked with: the summary names the method where the rate stands, captioned and named for a
// screen reader to match, and goes back to the rate when the method does.
TEST_F(SummaryWindowTest, TheFederalFigureNamesTheMethodWhenItIsNoFlatRate)
{
    SetName(gDocument->employee.name, "Ana Lima");
    SetName(gDocument->employee.year, "2026");
    gDocument->employee.fedRate = 0.12;
    const auto captionOf = [](const char* signature) {
        QWidget* field = ControlOf(gUi.employeeInfoWindow, signature);
        for (QLabel* label : gUi.employeeInfoWindow->findChildren<QLabel*>())
            if (label->buddy() == field)
                return std::make_pair(label->text().toStdString(), field->accessibleName().toStdString());
        return std::make_pair(std::string("no caption"), std::string());
    };
    WithholdingSetup w4;
    w4.method = WithholdingMethod::FormW4From2020;
    w4.w4.step3Credits = 500'00;
    WithholdingSetup none;
    none.method = WithholdingMethod::None;
    const struct {
        std::optional<WithholdingSetup> setup;
        const char *text, *caption, *name;
    } cases[] = {
        {w4, "Form W-4, single, Step 2 not checked, credits $500.00 a year",
         "Federal withholding:", "Federal withholding method"},
        {none, "none", "Federal withholding:", "Federal withholding method"},
        {WithholdingSetup{}, "12.00", "Federal withholding (%):", "Federal withholding rate, percent"},
        {std::nullopt, "12.00", "Federal withholding (%):", "Federal withholding rate, percent"},
    };
    for (const auto& c : cases) {
        gDocument->extension.employee.withholding = c.setup;
        ShowEmployeeInfoWindow();
        EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "fedx"), c.text) << c.text;
        EXPECT_EQ(captionOf("fedx"), std::make_pair(std::string(c.caption), std::string(c.name))) << c.text;
    }
}

TEST_F(SummaryWindowTest, RefreshRebuildsTheMenuRatherThanAddingToIt)
{
    gDocument->employee.ssWageBase = 90000;
    for (int i = 0; i < 3; i++)
        gDocument->stored[i] = Entry(static_cast<int16_t>(5 - 2 * i), 1, 100, 0, 0, 0, 0, 0, 100);
    gDocument->employee.numPayrollEntries = 3;
    ShowEmployeeInfoWindow();
    ASSERT_EQ(PayrollMenuContents().size(), 3u);

    gDocument->employee.numPayrollEntries = 0;
    ShowEmployeeInfoWindow();
    EXPECT_TRUE(PayrollMenuContents().empty());
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "topy"), "0.00");
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "ssbl"), "90000.00");
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "base"), "90000");
}

TEST_F(SummaryWindowTest, HugeAndNonNumberFiguresShowInFull)
{
    SetName(gDocument->employee.name, "x");
    gDocument->employee.ssWageBase = 1e308;
    gDocument->employee.fedRate = -1e308; // shown times 100: -inf
    gDocument->stored[0] = Entry(13, -25536, 1e308, std::nan(""), 0, 0, 0, 0, -1e308);
    gDocument->employee.numPayrollEntries = 1;
    ShowEmployeeInfoWindow();
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "base").size(), 309u);
    // Amounts go to the cent by the one rule of every view: held at ten trillion dollars, and
    // a NaN is 0 cents. The setup's rate and wage base are shown as typed figures.
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "topy"), "10000000000000.00");
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "fedx"), "-inf");
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "tofd"), "0.00");
    EXPECT_EQ(PayrollMenuContents().at(0).first, "?????" "-25536");
}

// A name that is not UTF-8 was written by the Mac program, in its Mac Roman, and shows as that
// whole, also where some of its bytes would read as UTF-8.
TEST_F(SummaryWindowTest, NameBytesThatAreNotUtf8ShowAsMacRoman)
{
    const unsigned char bytes[] = {0xFF, 'A', 0xC3, 0xA9, 0xC3, ' ', 'J', 'o', 's', 0x8E};
    gDocument->employee.name[0] = sizeof bytes;
    std::memcpy(gDocument->employee.name + 1, bytes, sizeof bytes);
    ShowEmployeeInfoWindow();
    EXPECT_EQ(TextOf(gUi.employeeInfoWindow, "name"), "\xCB\x87" "A\xE2\x88\x9A\xC2\xA9\xE2\x88\x9A Jos\xC3\xA9"); // ˇA√©√ José
    EXPECT_EQ(std::memcmp(gDocument->employee.name + 1, bytes, sizeof bytes), 0) << "the record keeps its bytes";
}

} // namespace

namespace {

// Every shown figure of the summary lies whole inside the frame, none over another.
void ExpectEveryFigureInside(QWidget* frame)
{
    std::vector<QRect> taken;
    for (QLineEdit* figure : gUi.employeeInfoWindow->findChildren<QLineEdit*>()) {
        SCOPED_TRACE(figure->property("signature").toString().toStdString());
        const QRect at(figure->mapTo(frame, QPoint(0, 0)), figure->size());
        EXPECT_TRUE(frame->rect().contains(at)) << "cut off by the frame's edge";
        EXPECT_GE(figure->width(), figure->minimumWidth()) << "narrower than its figure";
        for (const QRect& other : taken)
            EXPECT_FALSE(other.intersects(at)) << "over another figure";
        taken.push_back(at);
    }
    EXPECT_EQ(taken.size(), 14u);
}

} // namespace

// A narrow frame (a small screen, a large font or scale) shows the two boxes of the summary one
// above the other instead of cutting the right one off; a wide one side by side again.
TEST_F(SummaryWindowTest, TheBoxesStandOneAboveTheOtherWhenTheFrameIsNarrow)
{
    SetName(gDocument->employee.name, "Ana Lima");
    SetName(gDocument->employee.year, "2026");
    gDocument->employee.ssWageBase = 184500;
    ShowEmployeeInfoWindow();
    QWidget* frame = GetFrameWindow();
    auto* row = gUi.employeeInfoWindow->findChild<QBoxLayout*>("groupsLayout");
    ASSERT_NE(row, nullptr);

    frame->resize(frame->minimumSizeHint().width(), 1000);
    QCoreApplication::processEvents();
    EXPECT_LT(frame->width(), 500) << "the frame can be made as narrow as one box";
    EXPECT_EQ(row->direction(), QBoxLayout::TopToBottom);
    ExpectEveryFigureInside(frame);

    frame->resize(1400, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(row->direction(), QBoxLayout::LeftToRight);
    ExpectEveryFigureInside(frame);
}
