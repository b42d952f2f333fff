// The menu command dispatch, the main loop's timer, the web-site command and the frame's title.
#pragma once

#include <string>

#include "ui/toolkit.h"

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
// What follows every command, as the toolkit's after-command hook: the title and Open Recent
// at once, the recovery copy once the event loop is back.
void AfterEveryCommand();
