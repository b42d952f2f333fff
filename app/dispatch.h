// The menu command dispatch, the main loop's timer and the Apple event handlers.
#pragma once

#include "platform/apple_events.h"
#include "platform/bundle.h"
#include "ui/toolkit.h"

extern EventHandlerUPP gMyEventHandlerUPP; // the application handler, for the whole run
extern EventHandlerRef gMyEventHandlerRef; // its registration

void InitMyEventHandler();
OSStatus MyEventHandler(EventHandlerCallRef call, EventRef event, void* userData);

void SetMyMainLoopEventTimer(EventLoopTimerUPP procedure);
void MyMainLoop(EventLoopTimerRef timer, void* userData);
OSStatus RemoveMyMainLoopEventTimer();

// Opens `address` (a length-prefixed string) in the user's browser.
OSStatus LaunchURL(const unsigned char* address);
// The address the web-site command opens.
std::string WebSiteAddress();

// Brings the frame's title up to date: the file's name and the unsaved-changes mark.
void UpdateFrameTitle();

OSErr MyAE_OpenDocument(const AppleEvent* event, AppleEvent* reply, long refcon);
OSErr MyAE_QuitApplication(const AppleEvent* event, AppleEvent* reply, long refcon);

// main's work, from the default folder to CleanQuit. `startFolder` is the folder the program
// was started from; `files` are the paths named on its command line.
[[noreturn]] void RunKestovaPayroll(const std::vector<std::string>& files, const std::string& startFolder);
// The same with the bundle that start-up found (null when it found none).
[[noreturn]] void RunKestovaPayrollWithBundle(CFBundleRef bundle, const std::vector<std::string>& files,
                                              const std::string& startFolder);
// Start-up's look for the resources folder of gBundle and the interface definition in it.
void GetMyApplicationResourcesFolder();
