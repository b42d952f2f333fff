// Keeping typed work between saves: a recovery copy that follows the document's unsaved
// changes, the question at start when a program did not close normally, and what is kept
// when the program is ended from outside or the session ends.
#pragma once

#include "platform/mac_types.h"

// Called after every command: once the event loop is back, the copy is brought up to date.
// The command itself, and the dialog it ran, never wait for the disk.
void KeepRecoveryCopyCurrent();
// Brings the copy up to date at once: written when the document has unsaved changes that the
// copy does not hold yet, removed when it has none.
void UpdateRecoveryCopyNow();
// The program is closing normally: its copy goes, and with it its lock file.
void RetireRecoveryCopy();

// At start, before any file handed over is opened: asks about each copy left by a program
// that is no longer running, and sets damaged ones aside.
void OfferRecoveryCopies();

// Ended from outside (SIGTERM, SIGINT, SIGHUP): the unsaved changes stay in the copy, and the
// program ends with status 0 without asking anything.
[[noreturn]] void EndFromOutside();
// The session is ending. With interaction allowed the save question is asked, and
// userCanceledErr returned when the logout should not go on; without, the copy keeps the
// changes. The program goes on running either way, until the session ends it.
OSErr KeepWorkForLogout(bool interactionAllowed);
