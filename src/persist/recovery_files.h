// Recovery copies: the drawing of a running editor, written now and then while
// it has unsaved changes, so that a crash or a power cut loses little work.
//
// Each copy is a pair of files in the recovery folder: the drawing, in the
// drawing file format, and a small info record (what the drawing was called,
// where it lived, when the copy was written, and which process wrote it). Both
// are named after the process (its id, its start time since boot and the boot),
// so two editors running at once never touch each other's copy. Nothing here
// talks to the user; the shell decides what to offer and asks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "persist/drawing_file.h"

// The process that owns a copy. A process id alone can be reused: its start
// time and the boot tell a dead writer from a new process that got its number.
struct RecoveryOwner {
  long pid = 0;
  unsigned long long startTicks = 0; // start time since boot, in clock ticks
  std::string bootId;                // empty when the system does not say
  std::string host;
  friend bool operator==(const RecoveryOwner&, const RecoveryOwner&) = default;
};

// This process, as it stands in the names and info records of its copies.
const RecoveryOwner& thisRecoveryOwner();

struct RecoveryInfo {
  RecoveryOwner owner;
  std::string fileName; // the drawing's name as the editor had it
  std::string filePath; // its absolute path; empty for a drawing never saved
  // When the drawing was last written, in seconds since the epoch: the copy's
  // own time, filled in by listRecoveryCopies (writing ignores it).
  long long writtenAt = 0;
};

// A copy found in the recovery folder: both files there and the info readable.
struct RecoveryCopy {
  std::string drawingPath;
  std::string infoPath;
  RecoveryInfo info;
};

// $XDG_STATE_HOME/quillora/recovery, or ~/.local/state/quillora/recovery when
// XDG_STATE_HOME is unset or not an absolute path. Empty when neither can be
// found (no home): the editor then keeps no copies.
std::string recoveryFolder();

// Where `owner`'s copy and its info record lie in `folder`.
std::string recoveryDrawingPath(const std::string& folder, const RecoveryOwner& owner);
std::string recoveryInfoPath(const std::string& folder, const RecoveryOwner& owner);

// Writes `size` bytes of a drawing file image as info.owner's copy, then its
// info record when that changed, each replacing the previous one whole (so a
// failed write leaves the last good copy). Makes the folder (private to the
// user) when missing. The result names the file that failed.
SaveResult writeRecoveryCopy(const std::string& folder, const RecoveryInfo& info,
                             const uint8_t* image, size_t size);

// Removes owner's copy and info record; true when none is left.
bool removeRecoveryCopy(const std::string& folder, const RecoveryOwner& owner);

// Every copy in `folder`, oldest first (by the time of the drawing). A copy without a readable info
// record (cut short by a crash between the two writes) is not listed.
std::vector<RecoveryCopy> listRecoveryCopies(const std::string& folder);

// Removes what writers killed in the middle of a write left behind: the
// temporary files of copies and records, once they are an hour old (a write
// takes milliseconds).
void removeAbandonedRecoveryFiles(const std::string& folder);

enum class OwnerState {
  RUNNING, // the process that wrote the copy still runs
  GONE,    // it ended (or the machine restarted since)
  UNKNOWN, // written on another host: there is no telling
};
OwnerState recoveryOwnerState(const RecoveryOwner& owner);
