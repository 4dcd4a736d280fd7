#include "shell/recovery.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "persist/drawing_file.h"
#include "persist/drawing_image.h"
#include "persist/recovery_files.h"
#include "platform/user.h"
#include "resources/program_name.h"
#include "shell/editor_state.h"
#include "shell/file_commands.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Autosave {
  std::string folder;
  Clock::duration interval = std::chrono::milliseconds(RECOVERY_INTERVAL_MS);
  std::optional<Clock::time_point> lastAttempt;
  // What the copy on disk holds, so that an unchanged drawing is not written again.
  bool copyWritten = false;
  std::vector<uint8_t> image;
  std::string fileName, filePath; // the names the copy was written under
};

Autosave& autosave() {
  static Autosave a;
  return a;
}

unsigned intervalFromEnvironment() {
  const char* text = std::getenv("QUILLORA_RECOVERY_INTERVAL_MS");
  if (!text || !*text)
    return RECOVERY_INTERVAL_MS;
  char* end = nullptr;
  unsigned long value = std::strtoul(text, &end, 10);
  return *end || value == 0 || value > RECOVERY_INTERVAL_MS ? RECOVERY_INTERVAL_MS
                                                            : static_cast<unsigned>(value);
}

// No copy in the middle of a gesture: the drawing may be half changed.
bool betweenGestures() {
  const int16_t state = editorState.mouseState;
  if (state != IDLE && state != ONE_SELECTED && state != MANY_SELECTED)
    return false;
  return GetKeyState(VK_LBUTTON) >= 0 && GetKeyState(VK_RBUTTON) >= 0 &&
         GetKeyState(VK_MBUTTON) >= 0 && !GetCapture();
}

// Writes the drawing as this editor's copy unless the copy holds it already.
// `force` writes even when the last write is not an interval old.
void writeCopy(bool force) {
  Autosave& a = autosave();
  const Document& doc = editorState.document;
  if (a.folder.empty() || !doc.drawingHead)
    return;
  const Clock::time_point now = Clock::now();
  if (!force && a.lastAttempt && now - *a.lastAttempt < a.interval)
    return;
  const DrawObject* first = doc.drawingHead->next;
  std::vector<uint8_t> image;
  try {
    image.resize(drawingImageSize(first));
  } catch (const std::bad_alloc&) {
    return; // tried again at the next tick
  }
  ByteWriter out(image.data(), image.size());
  writeDrawingImage(doc.settings, first, out);
  image.resize(out.written());
  if (a.copyWritten && image == a.image && doc.fileName == a.fileName && doc.filePath == a.filePath)
    return;

  a.lastAttempt = now;
  RecoveryInfo info;
  info.owner = thisRecoveryOwner();
  info.fileName = doc.fileName;
  info.filePath = doc.filePath;
  if (!writeRecoveryCopy(a.folder, info, image.data(), image.size()).ok())
    return; // silently: the interval passes before the next try
  a.copyWritten = true;
  a.image = std::move(image);
  a.fileName = doc.fileName;
  a.filePath = doc.filePath;
}

std::string localTime(long long seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  char text[32] = "?";
  if (localtime_r(&t, &tm))
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &tm);
  return text;
}

bool recover(HWND frame, const RecoveryCopy& copy) {
  EditorState& s = editorState;
  LoadResult result = loadDrawing(s.document, copy.drawingPath.c_str());
  for (const std::string& text : fileMessages(result))
    MessageBox(frame, text.c_str(), PROGRAM_NAME, MB_OK | MB_ICONEXCLAMATION);
  if (!result.ok())
    return false; // the copy stays for another try
  s.document.drawingTail = result.last;
  // The drawing goes back to the file it came from, if it had one; one that
  // never had a file still has none, so that Save asks where.
  s.document.fileName = copy.info.fileName.empty() ? UNTITLED_FILE_NAME : copy.info.fileName;
  s.document.filePath = copy.info.filePath;
  s.document.isDirty = 1;
  s.mouseState = IDLE;
  s.view.scrollX = s.view.scrollY = 0;
  tickDrawingSettings();
  SetWindowText(frame, s.document.fileName.c_str());
  RECT client;
  GetClientRect(frame, &client);
  SendMessage(frame, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  // The drawing is this editor's to keep safe now; the old copy goes once it is.
  writeCopy(true);
  if (autosave().copyWritten)
    removeRecoveryCopy(autosave().folder, copy.info.owner);
  return true;
}

} // namespace

void offerRecovery(HWND frame) {
  const std::string folder = recoveryFolder();
  removeAbandonedRecoveryFiles(folder);
  for (const RecoveryCopy& copy : listRecoveryCopies(folder)) {
    if (copy.info.owner == thisRecoveryOwner() ||
        recoveryOwnerState(copy.info.owner) != OwnerState::GONE)
      continue;
    std::string name = copy.info.fileName.empty() ? UNTITLED_FILE_NAME : copy.info.fileName;
    std::string question =
        "Recover unsaved drawing " + name + " from " + localTime(copy.info.writtenAt) + "?";
    if (MessageBox(frame, question.c_str(), PROGRAM_NAME, MB_YESNO | MB_ICONQUESTION) == IDYES) {
      if (recover(frame, copy))
        return; // one drawing at a time: the others wait for the next start
    } else {
      removeRecoveryCopy(folder, copy.info.owner);
    }
  }
}

void startAutosave(HWND frame) {
  Autosave& a = autosave();
  a = Autosave{};
  a.folder = recoveryFolder();
  a.interval = std::chrono::milliseconds(intervalFromEnvironment());
  // Ticks come often enough that a write put off by a gesture follows soon after it.
  const auto interval = std::chrono::duration_cast<std::chrono::milliseconds>(a.interval);
  const auto tick = std::clamp<long long>(interval.count() / 4, 10, 1000);
  SetTimer(frame, RECOVERY_TIMER_ID, static_cast<UINT>(tick));
}

bool autosaveTimer(HWND, UINT_PTR timerId) {
  if (timerId != RECOVERY_TIMER_ID)
    return false;
  if (editorState.document.isDirty && betweenGestures())
    writeCopy(false);
  return true;
}

void discardRecoveryCopy() {
  Autosave& a = autosave();
  removeRecoveryCopy(a.folder, thisRecoveryOwner());
  a.copyWritten = false;
  a.image.clear();
  a.fileName.clear();
}
