// What other programs ask of us: open employee files ("odoc"), and quit.
#pragma once

#include "platform/apple_events.h"

OSErr MyAE_OpenDocument(const AppleEvent* event, AppleEvent* reply, long refcon);
OSErr MyAE_QuitApplication(const AppleEvent* event, AppleEvent* reply, long refcon);
