// The platform's translations as a test found them, put back when it ends: the translators it
// installed are removed from the application and the platform's state is what it was.
#pragma once

#include <QCoreApplication>

#include "platform/globals.h"

class TranslationScope {
public:
    TranslationScope() = default;
    TranslationScope(const TranslationScope&) = delete;
    TranslationScope& operator=(const TranslationScope&) = delete;
    ~TranslationScope()
    {
        for (const LoadedTranslation& loaded : gPlatform.translators)
            if (loaded.translator)
                QCoreApplication::removeTranslator(loaded.translator);
        if (gPlatform.qtTranslator)
            QCoreApplication::removeTranslator(gPlatform.qtTranslator);
        gPlatform = saved_;
    }

private:
    const PlatformState saved_ = gPlatform;
};
