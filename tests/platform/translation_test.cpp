// The desktop's language from the environment, and the translations the build compiled.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/globals.h"
#include "platform/language.h"
#include "platform/translation.h"

TEST(DesktopLanguage, FollowsLanguageThenTheMessagesLocale)
{
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        TextLanguage expected;
    };
    const TextLanguage en = TextLanguage::English, es = TextLanguage::Spanish;
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, en},
        {nullptr, nullptr, nullptr, "es_MX.UTF-8", es},
        {nullptr, nullptr, "es_ES@euro", "en_US.UTF-8", es},
        {nullptr, "en_US.UTF-8", "es_ES.UTF-8", "es_ES.UTF-8", en}, // LC_ALL over the others
        {nullptr, "", "es_US.UTF-8", "en_US.UTF-8", es},            // an empty one is not set
        {"es", nullptr, nullptr, nullptr, es},
        {"es", nullptr, nullptr, "en_US.UTF-8", es},                // LANGUAGE over the locale
        {"fr:de:es_MX:en", nullptr, nullptr, nullptr, es},          // passes over what it lacks
        {"fr:en:es", nullptr, nullptr, "es_ES.UTF-8", en},
        {"fr:de", nullptr, nullptr, "es_ES.UTF-8", es},             // none it speaks: the locale
        {"fr", nullptr, nullptr, "de_DE.UTF-8", en},                // nothing it speaks: English
        {nullptr, nullptr, nullptr, "C", en},
        {nullptr, nullptr, nullptr, "estonian", en},                // "es" only as the whole code
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageFromEnvironment(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

TEST(Words, ArgumentsGoWhereTheTranslationPutsThem)
{
    EXPECT_EQ(WithArguments("Page %1 of %2", {"3", "12"}), "Page 3 of 12");
    EXPECT_EQ(WithArguments("%2, %1", {"a", "b"}), "b, a");
    EXPECT_EQ(WithArguments("6.2 % of %1%", {"x"}), "6.2 % of x%"); // a % that names nothing stays
    EXPECT_EQ(WithArguments("%1 and %3", {"a"}), "a and %3");
    EXPECT_EQ(WithArguments("%1", {"%2"}), "%2"); // an argument is not read again
}

TEST(Translation, SpanishIsLoadedFromTheResourcesAndEnglishReadsNothing)
{
    const PlatformState saved = gPlatform;
    // English installs nothing, even with no translations at all.
    EXPECT_TRUE(InstallProgramTranslation("/nonexistent", TextLanguage::English));
    EXPECT_EQ(QCoreApplication::translate("MainMenu", "&File"), QStringLiteral("&File"));
    // A missing translation leaves the program in English.
    EXPECT_FALSE(InstallProgramTranslation("/nonexistent", TextLanguage::Spanish));
    EXPECT_EQ(ProgramLanguage(), TextLanguage::English);
    EXPECT_EQ(ProgramWords()("PrintableDocument", "Page %1 of %2"), "Page %1 of %2");

    gPlatform = saved;
    ASSERT_TRUE(InstallProgramTranslation(KESTOVA_TEST_RESOURCES, TextLanguage::Spanish));
    EXPECT_EQ(ProgramLanguage(), TextLanguage::Spanish);
    EXPECT_EQ(QCoreApplication::translate("MainMenu", "&File"), QStringLiteral("&Archivo"));
    EXPECT_EQ(ProgramWords()("PrintableDocument", "Page %1 of %2"), "Página %1 de %2");
    // A text with no translation stays as it is.
    EXPECT_EQ(ProgramWords()("PrintableDocument", "No such text"), "No such text");
    QCoreApplication::removeTranslator(gPlatform.translators[1].translator);

    // Spanish words for one document, the program staying English.
    gPlatform = saved;
    ASSERT_TRUE(InstallProgramTranslation(KESTOVA_TEST_RESOURCES, TextLanguage::English));
    EXPECT_EQ(QCoreApplication::translate("MainMenu", "&File"), QStringLiteral("&File"));
    EXPECT_EQ(WordsOf(TextLanguage::Spanish)("PrintableDocument", "Page %1 of %2"), "Página %1 de %2");
    EXPECT_EQ(WordsOf(TextLanguage::English)("PrintableDocument", "Page %1 of %2"), "Page %1 of %2");
    gPlatform = saved;
}
