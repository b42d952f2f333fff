// The font configuration read beside the desktop's start: waited for at any time, started once,
// and loaded into the font library the process uses.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>

#include "app/font_warmup.h"

namespace {

TEST(FontWarmupTest, LoadsTheFontLibrarysConfigurationOnceWaitedFor)
{
    FinishLoadingFontConfiguration(); // never started: returns at once
    StartLoadingFontConfiguration();
    StartLoadingFontConfiguration(); // the second start finds the first one running or done
    FinishLoadingFontConfiguration();
    FinishLoadingFontConfiguration();

    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr) << "the font library was loaded, by the warm-up alone in this process";
    // Its configuration is there, with the system's fonts in it, without being asked to load.
    using GetCurrent = void* (*)();
    using GetFonts = void* (*)(void*, int);
    auto current = reinterpret_cast<GetCurrent>(dlsym(library, "FcConfigGetCurrent"));
    auto fonts = reinterpret_cast<GetFonts>(dlsym(library, "FcConfigGetFonts"));
    ASSERT_TRUE(current && fonts);
    void* config = current();
    ASSERT_NE(config, nullptr);
    EXPECT_NE(fonts(config, 0 /* FcSetSystem */), nullptr);
    dlclose(library);
}

// A program that ends through exit() while the configuration is still being read ends as it
// asked, not aborted by the thread it never waited for.
TEST(FontWarmupTest, AProgramThatEndsWithoutWaitingEndsAsItAsked)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            StartLoadingFontConfiguration();
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}

} // namespace
