#include "shell/layout_commands.h"

#include "platform/user.h"
#include "resources/main_menu.h"
#include "shell/coord_box.h"
#include "shell/editor_state.h"
#include "shell/frame_layout.h"

namespace {

void tick(UINT command, bool on) {
  CheckMenuItem(editorState.mainMenu, command, on ? MF_CHECKED : MF_UNCHECKED);
}

void toggleGrid() {
  editorState.document.settings.showGrid =
      static_cast<int16_t>(~editorState.document.settings.showGrid);
  tick(CMD_SHOW_GRID, editorState.document.settings.showGrid != 0);
  InvalidateRect(editorState.canvasWindow, nullptr, TRUE);
}

void toggleSnap() {
  editorState.document.settings.snapToGrid =
      static_cast<int16_t>(~editorState.document.settings.snapToGrid);
  tick(CMD_SNAP_TO_GRID, editorState.document.settings.snapToGrid != 0);
}

void toggleConstrain() {
  editorState.constrain = !editorState.constrain;
  tick(CMD_CONSTRAIN, editorState.constrain != 0);
}

// Changes the zoom, ticks its item, sets the scroll position `placeView` gives
// for the frame's client width and height and lays out again, which limits the
// scroll positions to the new ranges and repaints.
template <typename PlaceView> void zoom(HWND frame, int newFactor, PlaceView placeView) {
  EditorState& s = editorState;
  const int oldFactor = s.view.zoomFactor;
  if (newFactor == oldFactor)
    return;
  s.view.zoomFactor = static_cast<int16_t>(newFactor);
  tick(zoomCommand(newFactor), true);
  tick(zoomCommand(oldFactor), false);
  RECT client;
  GetClientRect(frame, &client);
  const int width = client.right, height = client.bottom;
  POINT scroll = placeView(oldFactor, newFactor, width, height);
  s.view.scrollX = static_cast<int16_t>(scroll.x);
  s.view.scrollY = static_cast<int16_t>(scroll.y);
  SendMessage(frame, WM_SIZE, 0, MAKELPARAM(width + 1, height + 1));
}

} // namespace

int zoomFactorOf(UINT command) {
  for (int factor : ZOOM_FACTORS)
    if (command == zoomCommand(factor))
      return factor;
  return 0;
}

bool layoutCommand(HWND frame, UINT command) {
  switch (command) {
  case CMD_SHOW_GRID:
    toggleGrid();
    return true;
  case CMD_SNAP_TO_GRID:
    toggleSnap();
    return true;
  case CMD_CONSTRAIN:
    toggleConstrain();
    return true;
  case CMD_SHOW_COORD:
    showCoordCommand(frame);
    return true;
  default:
    if (int factor = zoomFactorOf(command)) {
      // Centred on the first selected object, or on the drawing point at the
      // canvas centre.
      zoom(frame, factor, zoomedScroll);
      return true;
    }
    return false;
  }
}

void zoomAround(HWND frame, int newFactor, POINT fixed) {
  EditorState& s = editorState;
  if (newFactor == s.view.zoomFactor)
    return;
  POINT wanted{};
  zoom(frame, newFactor, [fixed, &wanted](int oldFactor, int factor, int, int) {
    return wanted = zoomedScrollAround(oldFactor, factor, fixed);
  });
  // A scroll bar that came with the zoom narrowed the canvas after the layout had
  // limited the position to the range without it: the rest of the way now.
  if (s.view.scrollX != wanted.x || s.view.scrollY != wanted.y) {
    s.view.scrollX = static_cast<int16_t>(wanted.x);
    s.view.scrollY = static_cast<int16_t>(wanted.y);
    RECT client;
    GetClientRect(frame, &client);
    SendMessage(frame, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  }
}
