/*
 * Dispatches the two printing commands. Print hands the document to printDrawing and reports any
 * nonzero result as a failure. Select Printer only starts the printer settings.
 */
#include "shell/print_commands.h"

#include "platform/message_box.h"
#include "platform/printer.h"
#include "print/print_drawing.h"
#include "resources/main_menu.h"
#include "resources/program_name.h"
#include "shell/editor_state.h"
#include "shell/frame_window.h"

bool printCommand(HWND frame, UINT command) {
  switch (command) {
  case CMD_PRINT:
    if (printDrawing(frame, appInstance, editorState.document) != 0)
      MessageBox(frame, "Print Failed", PROGRAM_NAME, MB_OK | MB_ICONEXCLAMATION);
    return true;
  case CMD_SELECT_PRINTER:
    openPrinterSettings(); // started, never waited for
    return true;
  default:
    return false;
  }
}
