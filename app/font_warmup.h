// The system's font configuration, loaded on a thread of its own while the desktop starts.
//
// Reading it (every configuration file of the system, then the font caches) is the largest
// single step of a start with windows, about a quarter of it here, and it needs no window:
// it runs while the desktop module is loaded and the frame is built from its definition, and
// the frame waits for it only when it first lays out text. The font library makes one
// configuration however many threads ask for it, so a font asked for early is only slower.
#pragma once

// Starts loading it; at most once, and only before the desktop module is loaded.
void StartLoadingFontConfiguration();
// Waits until it is loaded; returns at once when it was never started or is done.
void FinishLoadingFontConfiguration();
