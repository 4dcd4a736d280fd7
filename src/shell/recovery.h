// Recovery of unsaved work: while the drawing has unsaved changes a copy of it
// is written to the recovery folder (persist/recovery_files.h) now and then,
// never in the middle of a gesture; at start-up the copies that editors which
// are no longer running left behind are offered back.
//
// Writes run from the frame's timer, not from input, so drawing never waits
// for the disk on a mouse move. A write that fails is retried silently one
// interval later: the user's own file is never touched by it, and a message box
// from a timer would come back at every interval.
#pragma once

#include "platform/win_types.h"

// The frame's timer that drives the writes.
constexpr UINT_PTR RECOVERY_TIMER_ID = 1;

// The least time between two writes of the copy, in milliseconds.
// QUILLORA_RECOVERY_INTERVAL_MS overrides it, for tests only.
constexpr unsigned RECOVERY_INTERVAL_MS = 60000;

// Asks about each copy left by an editor that is no longer running: "Recover
// unsaved drawing NAME from TIME?". Yes makes it the drawing, with unsaved
// changes, its old name and that name's folder (a drawing that never had a
// name keeps the untitled name), and stops asking; No deletes the copy. Copies
// of editors that still run are left alone.
void offerRecovery(HWND frame);

// Starts the frame's timer, with no copy written yet. Call once the frame
// stands, before offerRecovery.
void startAutosave(HWND frame);

// WM_TIMER for the frame: writes the copy when the drawing has changes not in
// the copy yet, nothing is being dragged, and the last write is an interval
// old. Returns false for a timer that is not the recovery timer.
bool autosaveTimer(HWND frame, UINT_PTR timerId);

// Removes this editor's copy: after the drawing was saved or thrown away on
// purpose (New, Open, No to the question on leaving) and when the program ends
// normally.
void discardRecoveryCopy();
