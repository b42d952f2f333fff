#include "platform/language.h"

#include <cstdlib>
#include <cstring>
#include <string>

bool LanguageOfLocaleName(const char* name, TextLanguage* language)
{
    if (!name)
        return false;
    // The language is what comes before the territory, the code set and the modifier.
    const std::string code(name, std::strcspn(name, "_.@"));
    if (code.empty() || code == "C" || code == "POSIX" || code == "en") {
        *language = TextLanguage::English;
        return true;
    }
    if (code == "es") {
        *language = TextLanguage::Spanish;
        return true;
    }
    return false;
}

TextLanguage LanguageFromEnvironment(const char* languageList, const char* lcAll, const char* lcMessages,
                                     const char* lang)
{
    // The locale that decides messages: the first of the three that is set and not empty.
    const char* locale = nullptr;
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && *value) {
            locale = value;
            break;
        }
    TextLanguage language = TextLanguage::English;
    // LANGUAGE counts whatever the locale, as Qt reads it for the interface's languages.
    if (languageList && *languageList) {
        std::string list(languageList);
        size_t start = 0;
        while (start <= list.size()) {
            size_t end = list.find(':', start);
            if (end == std::string::npos)
                end = list.size();
            const std::string entry = list.substr(start, end - start);
            if (!entry.empty() && LanguageOfLocaleName(entry.c_str(), &language))
                return language;
            start = end + 1;
        }
    }
    if (locale && LanguageOfLocaleName(locale, &language))
        return language;
    return TextLanguage::English;
}

TextLanguage DesktopLanguage()
{
    return LanguageFromEnvironment(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                   std::getenv("LANG"));
}

const char* LanguageCode(TextLanguage language)
{
    return language == TextLanguage::Spanish ? "es" : "en";
}
