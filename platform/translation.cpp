/*
 * Finds the program's wording in the chosen language by two routes. InstallProgramTranslation
 * records the folder and hands translators to Qt, which ProgramText then asks. WordsOf and
 * ProgramWords instead give out a Wording whose function asks one translator directly, without
 * installing it. Both routes share the translators kept in gPlatform, so the install call has to
 * come first.
 */
#include "platform/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include "platform/globals.h"
#include "platform/language.h"

namespace {

// The translator of `language`, loaded on first use; null for English or when it cannot be read.
QTranslator* TranslatorOf(TextLanguage language)
{
    if (language == TextLanguage::English || gPlatform.translationsFolder.empty())
        return nullptr;
    const size_t index = static_cast<size_t>(language);
    // A language without a slot in the array counts as having no translation.
    if (index >= std::size(gPlatform.translators))
        return nullptr;
    if (!gPlatform.translators[index].tried) {
        // Set before loading, so a failed load is remembered as null and not tried again at each
        // text.
        gPlatform.translators[index].tried = true;
        auto* translator = new QTranslator(QCoreApplication::instance());
        // For Spanish this gives "kestova-payroll_es"; load() adds ".qm" itself.
        const QString name = QStringLiteral("kestova-payroll_") + QLatin1String(LanguageCode(language));
        if (translator->load(name, QString::fromStdString(gPlatform.translationsFolder)))
            gPlatform.translators[index].translator = translator;
        else
            delete translator;
    }
    return gPlatform.translators[index].translator;
}

std::string TranslatedBy(QTranslator* translator, const char* context, const char* text)
{
    if (translator) {
        const QString found = translator->translate(context, text);
        // Qt answers with an empty string when it has no translation, so the source text is
        // returned.
        if (!found.isEmpty())
            return found.toStdString();
    }
    return text;
}

std::string SpanishText(const char* context, const char* text)
{
    return TranslatedBy(TranslatorOf(TextLanguage::Spanish), context, text);
}

} // namespace

bool InstallProgramTranslation(const std::string& resourcesFolder, TextLanguage language)
{
    gPlatform.translationsFolder = resourcesFolder + "/translations";
    // English first, so that both failure and early returns leave a valid language.
    gPlatform.programLanguage = TextLanguage::English;
    if (language == TextLanguage::English)
        return true;
    QTranslator* translator = TranslatorOf(language);
    if (!translator || !QCoreApplication::installTranslator(translator))
        return false;
    gPlatform.programLanguage = language;
    // Qt's own words (the standard buttons, the file dialog, a field's context menu), where the
    // system has Qt's translations; without them those few stay English.
    if (!gPlatform.qtTranslator) {
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(QStringLiteral("qtbase_") + QLatin1String(LanguageCode(language)),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            gPlatform.qtTranslator = qt;
        else
            delete qt;
    }
    if (gPlatform.qtTranslator)
        QCoreApplication::installTranslator(gPlatform.qtTranslator);
    return true;
}

TextLanguage ProgramLanguage()
{
    return gPlatform.programLanguage;
}

Wording WordsOf(TextLanguage language)
{
    Wording words;
    words.language = language;
    // Any other language keeps Wording's default for translate.
    if (language == TextLanguage::Spanish)
        words.translate = SpanishText;
    return words;
}

Wording ProgramWords()
{
    return WordsOf(gPlatform.programLanguage);
}

std::string ProgramText(const char* context, const char* text)
{
    // Asks the translators installed in Qt, not gPlatform.programLanguage.
    return QCoreApplication::translate(context, text).toStdString();
}
