#include "app/font_warmup.h"

#include <dlfcn.h>

#include <mutex>
#include <thread>

namespace {

// The thread reading the configuration, until it is joined. Never destroyed: a program that
// ends through exit() before it waits (as Qt ends one that lost its display) leaves the thread
// to the end of the process, where a joinable std::thread's destructor would abort it instead.
// A fatal alert ends through _exit, where no destructor runs.
std::thread* gLoader = nullptr;
std::mutex gLoaderMutex; // guards gLoader: the frame may wait from any thread

using InitFunction = int (*)();

// The font library, the one Qt's own GUI library is linked with, found by its soname as any
// library is; it stays loaded for the life of the process, as Qt keeps it. Loaded here, on
// the starting thread, because loading a library waits for any other library being loaded:
// the reading thread must not wait for the desktop module.
InitFunction FontLibraryInit()
{
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    return library ? reinterpret_cast<InitFunction>(dlsym(library, "FcInit")) : nullptr;
}

} // namespace

void StartLoadingFontConfiguration()
{
    std::lock_guard<std::mutex> lock(gLoaderMutex);
    if (gLoader)
        return;
    const InitFunction init = FontLibraryInit();
    if (!init)
        return; // Qt loads it itself then, as it always does
    try {
        gLoader = new std::thread(init);
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration when it first needs it.
    }
}

void FinishLoadingFontConfiguration()
{
    std::lock_guard<std::mutex> lock(gLoaderMutex);
    if (gLoader && gLoader->joinable())
        gLoader->join();
}
