// The program's translations: the compiled Qt Linguist files in the resources folder's
// translations/ ("kestova-payroll_es.qm"). The desktop's language is installed for every text
// shown through Qt (the windows' definitions, tr() and QCoreApplication::translate); any other
// language is loaded only when a text is asked for in it (a Spanish stub from an English
// program). English is the source language and loads nothing.
#pragma once

#include <string>

#include "payroll/words.h"

// Where the translations are looked for, and the program's language; loads and installs its
// translation unless it is English. False when that language's file is missing or cannot be
// read: the program then speaks English.
bool InstallProgramTranslation(const std::string& resourcesFolder, TextLanguage language);
// The language installed above; English until then.
TextLanguage ProgramLanguage();

// The words of `language` for the layers without Qt. A text with no translation stays English.
Wording WordsOf(TextLanguage language);
// The words of the program's language.
Wording ProgramWords();
// `text` of `context` in the program's language.
std::string ProgramText(const char* context, const char* text);
// A text of the program's own, marked for the translation tools, in the program's language:
// KESTOVA_TR("Export", "Saved %1 in %2").
#define KESTOVA_TR(context, text) ProgramText(context, text)
