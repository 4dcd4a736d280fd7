/*
 * Registers by name every resource the program loads: the menu built by createMainMenu, the
 * accelerator table, three cursors from their masks, and the icon converted to 32-bit ARGB pixels.
 * It also registers eleven dialog templates and the arrow pictures. registerProgramResources
 * guards the work with a function-local flag, so only the first call registers anything.
 */
#include "shell/program_resources.h"

#include "platform/resources.h"
#include "resources/about_box_template.h"
#include "resources/accelerators.h"
#include "resources/arrow_heads_template.h"
#include "resources/coord_box_template.h"
#include "resources/cursor_resource.h"
#include "resources/dimension_template.h"
#include "resources/file_dialog_templates.h"
#include "resources/fill_box_template.h"
#include "resources/icon_resource.h"
#include "resources/line_box_template.h"
#include "resources/main_menu.h"
#include "resources/print_templates.h"
#include "resources/program_name.h"
#include "resources/resource_pixels.h"
#include "resources/text_edit_template.h"
#include "shell/arrow_pictures.h"

namespace {

// A cursor name with no resource is skipped without notice.
void registerCursor(const char* name) {
  if (const CursorResource* c = findCursorResource(name))
    registerCursorResource(name, c->hotX, c->hotY, c->andMask, c->xorMask);
}

void registerAll() {
  registerMenuResource(PROGRAM_NAME, createMainMenu);
  registerAcceleratorResource(PROGRAM_NAME, mainAccelerators());
  for (const char* cursor : {"MOVE_HAND", "STRETCH_HAND", "CROSS_CUR"})
    registerCursor(cursor);
  // Without an icon resource under the program name, no icon is registered.
  if (const IconResource* icon = findIconResource(PROGRAM_NAME)) {
    std::vector<uint32_t> pixels = iconToArgb32(*icon);
    registerIconResourcePixels(PROGRAM_NAME, icon->picture.width, icon->picture.height,
                               pixels.data());
  }
  registerDialogResource("CoordBox", coordBoxTemplate());
  registerDialogResource("AboutBox", aboutBoxTemplate());
  registerDialogResource("TextEdit", textEditTemplate());
  registerDialogResource("FillBox", fillBoxTemplate());
  registerDialogResource("LineBox", lineBoxTemplate());
  registerDialogResource("DIMENSION", dimensionTemplate());
  registerDialogResource("FileOpen", fileOpenTemplate());
  registerDialogResource("FileSave", fileSaveTemplate());
  registerDialogResource("ARRHEADS", arrowHeadsTemplate());
  registerDialogResource("PrintDlgBox", printDlgBoxTemplate());
  registerDialogResource("CancelDlgBox", cancelDlgBoxTemplate());
  registerArrowPictures();
}

} // namespace

void registerProgramResources() {
  static bool registered = false;
  if (!registered) {
    // The flag is set before registerAll runs, so a call made during registration also does
    // nothing.
    registered = true;
    registerAll();
  }
}
