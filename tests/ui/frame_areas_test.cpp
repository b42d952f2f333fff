// The frame holds each content window in the area it names, the summary above the register,
// with the start-up hint in their place until the first one shows.
#include <QLabel>

#include "ui/register_window.h"
#include "ui/windows.h"

namespace {

class FrameAreasTest : public RegisterWindowTest {
protected:
    static QWidget* Area(const char* name)
    {
        for (QWidget* widget : GetFrameWindow()->findChildren<QWidget*>())
            if (widget->property("areaName").toString() == QLatin1String(name))
                return widget;
        ADD_FAILURE() << "the frame has no area " << name;
        return nullptr;
    }
    static bool HintShows()
    {
        auto* hint = GetFrameWindow()->findChild<QLabel*>("hintLabel");
        return hint && hint->isVisibleTo(GetFrameWindow());
    }
};

TEST_F(FrameAreasTest, TheHintStaysUntilTheFirstContentAndEachWindowGoesIntoItsArea)
{
    EXPECT_TRUE(HintShows());
    EXPECT_FALSE(Area("summary")->isVisibleTo(GetFrameWindow()));
    EXPECT_FALSE(Area("register")->isVisibleTo(GetFrameWindow()));

    WindowRef reg = Make("Register");
    EXPECT_TRUE(HintShows()) << "building a window shows nothing";
    ShowWindow(reg);
    EXPECT_FALSE(HintShows());
    EXPECT_EQ(reg->parentWidget(), Area("register"));
    EXPECT_FALSE(Area("summary")->isVisibleTo(GetFrameWindow())) << "an empty area takes no room";

    // The summary window itself, shown as content; its refresh would show the program's own
    // register too.
    WindowRef summary = Make("EmployeeInfo");
    ShowWindow(summary);
    EXPECT_EQ(summary->parentWidget(), Area("summary"));
    EXPECT_TRUE(reg->isVisible()) << "the summary does not push the register out";
    EXPECT_TRUE(summary->isVisible());
    GetFrameWindow()->resize(700, 600);
    QApplication::processEvents();
    const int summaryBottom = summary->mapTo(GetFrameWindow(), QPoint(0, summary->height())).y();
    EXPECT_LE(summaryBottom, reg->mapTo(GetFrameWindow(), QPoint(0, 0)).y()) << "the register is below the summary";

    DisposeWindow(reg);
    Forget(reg);
    EXPECT_FALSE(Area("register")->isVisibleTo(GetFrameWindow()));
    EXPECT_FALSE(HintShows()) << "the summary still shows";
    DisposeWindow(summary);
    Forget(summary);
    EXPECT_TRUE(HintShows()) << "nothing left to show: the hint is back";
}

TEST_F(FrameAreasTest, AnAreaShowsTheWindowShownLastAndAWindowWithNoAreaStandsAlone)
{
    WindowRef first = Make("Register");
    WindowRef second = Make("Register");
    ShowWindow(first);
    ShowWindow(second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(first->isVisible()) << "one window at a time in an area";
    ShowWindow(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());

    // The register with no area, or one the frame does not have, is a window of its own.
    for (const QVariant& area : {QVariant(), QVariant(QStringLiteral("sidebar"))}) {
        WindowRef alone = Make("Register");
        alone->setProperty("frameArea", area);
        ShowWindow(alone);
        EXPECT_TRUE(alone->isWindow());
        EXPECT_TRUE(alone->isVisible());
        EXPECT_TRUE(first->isVisible());
    }
}

} // namespace
