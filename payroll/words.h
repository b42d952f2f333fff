// The words a person reads, for the layers without Qt. A text is marked where it is written,
// with KESTOVA_TRANSLATE_NOOP(context, text), which the translation tools read as Qt's
// QT_TRANSLATE_NOOP; the code that builds a text for a reader is given the Wording of the
// language it is read in, so that a pay stub can be in the employee's language while the
// program is in the desktop's. The English texts are the source texts.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#define KESTOVA_TRANSLATE_NOOP(context, text) text

// The languages the program speaks; the numbers are stored (the employee's stub language).
enum class TextLanguage : uint8_t { English = 0, Spanish = 1 };

struct Wording {
    // The translation of `text` in `context`; null when the texts stay as they are (English).
    std::string (*translate)(const char* context, const char* text) = nullptr;
    TextLanguage language = TextLanguage::English;

    std::string operator()(const char* context, const char* text) const
    {
        return translate ? translate(context, text) : std::string(text);
    }
};

// `pattern` with %1, %2, ... replaced by the arguments in order, as Qt's QString::arg does; a
// translation may put them in another order. A % not followed by a digit that names an
// argument stays as it is.
std::string WithArguments(const std::string& pattern, std::initializer_list<std::string> arguments);
