// The window layer's program-wide state, defined in one place. What each value means and who
// sets it is said where it is declared.
#include <QEventLoop>

#include "ui/toolkit_private.h"

IBNibRef gNibs;
QWidget* gFrameWindow;
std::function<void()> gAfterCommandHook;
std::function<void(WindowRef)> gModalLoopDriver;
std::function<void(const std::string&)> gAlertRecorder;
std::map<QWidget*, QEventLoop*> gModalLoops;
EventTarget gApplicationTarget;
std::map<QWidget*, std::shared_ptr<EventTarget>> gWindowTargets;
EventLoop gMainEventLoop;
