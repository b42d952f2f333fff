// The desktop's language for the program's words, read from the environment as the C library
// reads it for messages: LANGUAGE's list of languages first, then the first of LC_ALL,
// LC_MESSAGES and LANG that is set. A language the program does not speak is passed over in
// LANGUAGE's list; English is the fallback. No Qt: the command line reads it too.
#pragma once

#include "payroll/words.h"

// "es", "es_MX.UTF-8", "es_ES@euro" are Spanish; "en_US", "C", "POSIX" and "" are English;
// false, with *language untouched, for a language the program does not speak.
bool LanguageOfLocaleName(const char* name, TextLanguage* language);

// From the given values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG (null for unset).
TextLanguage LanguageFromEnvironment(const char* languageList, const char* lcAll, const char* lcMessages,
                                     const char* lang);
// From this process's environment.
TextLanguage DesktopLanguage();

// "en", "es": the code in the translation's file name.
const char* LanguageCode(TextLanguage language);
