/*
 * Write Descriptions: asks for a .txt file name suggested from the drawing's name and confirms
 * before replacing an existing file. It then writes the descriptions of the objects after the
 * drawing list's head and shows every message the write produced. On success it opens the file
 * with xdg-open.
 */
#include "shell/description_commands.h"

#include "dialogs/file_save_dialog.h"
#include "persist/description_file.h"
#include "persist/drawing_file.h"
#include "persist/file_error.h"
#include "platform/message_box.h"
#include "platform/programs.h"
#include "resources/main_menu.h"
#include "resources/program_name.h"
#include "shell/editor_state.h"

namespace {

void writeDescriptionsCommand(HWND frame) {
  const Document& doc = editorState.document;
  ChosenFile file;
  if (!chooseSaveFile(frame, suggestedDescriptionName(doc.fileName), ".txt", file))
    return;
  if (file.existed) {
    std::string question = formatFileMessage(MSG_REPLACE_EXISTING, file.name.c_str());
    if (MessageBox(frame, question.c_str(), PROGRAM_NAME, MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
  }
  // The object after drawingHead starts the list written; with no head, nullptr is passed.
  SaveResult result =
      writeDescriptionFile(file.path.c_str(), doc.drawingHead ? doc.drawingHead->next : nullptr);
  result.fileName = file.name; // messages name the file as the user chose it
  // Each message is shown, whether or not the write succeeded.
  for (const std::string& text : fileMessages(result))
    MessageBox(frame, text.c_str(), PROGRAM_NAME, MB_OK | MB_ICONEXCLAMATION);
  // A failed write opens nothing.
  if (!result.ok())
    return;
  // The path is absolute, so it can never be taken for one of xdg-open's options.
  launchProgram({"xdg-open", file.path});
}

} // namespace

bool descriptionCommand(HWND frame, UINT command) {
  // Only CMD_WRITE_DESCRIPTIONS is handled here.
  if (command != CMD_WRITE_DESCRIPTIONS)
    return false;
  writeDescriptionsCommand(frame);
  return true;
}
