#include "resources/accelerators.h"

#include "platform/virtual_keys.h"
#include "resources/main_menu.h"

namespace {

// A control character: what Ctrl with `letter` types.
constexpr WORD control(char letter) { return static_cast<WORD>(letter - 'A' + 1); }

} // namespace

std::vector<ACCEL> mainAccelerators() {
  // The Alt entries match the lowercase characters as typed.
  return {
      {FVIRTKEY, VK_DELETE, CMD_DELETE},
      {FVIRTKEY, VK_BACK, CMD_DELETE},
      {FVIRTKEY, VK_F1, CMD_HELP_INDEX},
      {FALT, 'n', CMD_NEW},
      {FALT, 'o', CMD_OPEN},
      {FALT, 's', CMD_SAVE},
      {FALT, 'p', CMD_PRINT},
      {FALT, 'x', CMD_EXIT},
      {0, control('Z'), CMD_UNDO},
      {0, control('X'), CMD_CUT},
      {0, control('C'), CMD_COPY},
      {0, control('V'), CMD_PASTE},
      {0, control('D'), CMD_DUPLICATE},
      {0, control('G'), CMD_GROUP},
      {0, control('H'), CMD_UNGROUP},
      {FALT, '=', CMD_MOVE_TO_FRONT},
      {FALT, '-', CMD_MOVE_TO_BACK},
      // The keys Linux programs use for these: virtual keys, since Ctrl+S and
      // Ctrl+Shift+S type the same control character.
      {FVIRTKEY | FCONTROL, 'N', CMD_NEW},
      {FVIRTKEY | FCONTROL, 'O', CMD_OPEN},
      {FVIRTKEY | FCONTROL, 'S', CMD_SAVE},
      {FVIRTKEY | FCONTROL | FSHIFT, 'S', CMD_SAVE_AS},
      {FVIRTKEY | FCONTROL, 'P', CMD_PRINT},
  };
}
