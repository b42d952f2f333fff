// The platform layer's program-wide state, declared in one place; platform/globals.cpp
// defines it. Only the layer's own sources use it.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/apple_events.h"
#include "platform/navigation.h"
#include "payroll/words.h"

class QTranslator;

// A language's translation, loaded on first use and kept for the life of the process.
struct LoadedTranslation {
    bool tried = false;              // loading was tried: a missing file is not looked for again
    QTranslator* translator = nullptr; // null for a file that is missing or cannot be read
};

struct PlatformState {
    NavDialogScript navDialogScript; // set only by tests; answers in place of the save and open dialogs
    std::map<std::pair<AEEventClass, AEEventID>, AEHandlerEntry>
        appleEventHandlers;          // the application's handler table, filled by AEInstallEventHandler
    int signalPipe[2] = {-1, -1};    // written by the quit signals' handler, read by the event loop; -1 until made
    std::string translationsFolder;  // the compiled translations, set at start; empty: English only
    TextLanguage programLanguage = TextLanguage::English; // the translation installed for every Qt text
    LoadedTranslation translators[2]; // by TextLanguage; English has none
    QTranslator* qtTranslator = nullptr; // Qt's own texts in the program's language, when installed
};
extern PlatformState gPlatform;
