#include "app/font_warmup.h"

#include <dlfcn.h>

#include <mutex>
#include <thread>

namespace {

std::thread gLoader;      // the thread reading the configuration, until it is joined
std::mutex gLoaderMutex;  // guards gLoader: the frame may wait from any thread

// The font library is the one Qt's own GUI library is linked with, found by its soname as
// any library is; it stays loaded for the life of the process, as Qt keeps it.
void LoadFontConfiguration()
{
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return; // Qt loads it itself then, as it always does
    using InitFunction = int (*)();
    if (auto init = reinterpret_cast<InitFunction>(dlsym(library, "FcInit")))
        init();
}

} // namespace

void StartLoadingFontConfiguration()
{
    std::lock_guard<std::mutex> lock(gLoaderMutex);
    if (gLoader.joinable())
        return;
    try {
        gLoader = std::thread(LoadFontConfiguration);
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration when it first needs it.
    }
}

void FinishLoadingFontConfiguration()
{
    std::lock_guard<std::mutex> lock(gLoaderMutex);
    if (gLoader.joinable())
        gLoader.join();
}
