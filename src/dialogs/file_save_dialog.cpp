/*
 * Runs the Save dialog. chooseSaveFile hands a Work record on its stack to DialogBoxParam,
 * WM_INITDIALOG stores it as the window's user data, and the helpers read it back through workOf.
 * OK stays greyed while the name field is empty. On OK the typed name goes through absolutePath,
 * gets the default extension when its file part has no dot, and is taken only when pathKind
 * reports a file or a missing path, filling ChosenFile and ending with 1. Cancel ends with 0.
 */
#include "dialogs/file_save_dialog.h"

#include "persist/folder_listing.h"
#include "platform/user.h"
#include "resources/file_dialog_templates.h"

namespace {

struct Work {
  std::string shownName;
  std::string extension;
  ChosenFile* chosen;
};

Work& workOf(HWND dialog) { return *reinterpret_cast<Work*>(GetWindowUserData(dialog)); }

std::string fieldText(HWND dialog) {
  int length = GetWindowTextLength(GetDlgItem(dialog, FILE_NAME_FIELD));
  // One byte more than the length, for the NUL that GetDlgItemText writes; the resize below keeps
  // only the copied characters.
  std::string text(size_t(length) + 1, '\0');
  int copied = GetDlgItemText(dialog, FILE_NAME_FIELD, text.data(), length + 1);
  text.resize(size_t(copied));
  return text;
}

void accept(HWND dialog) {
  Work& w = workOf(dialog);
  std::string path = absolutePath(fieldText(dialog));
  std::string name = fileNamePart(path);
  if (name.empty()) { // nothing typed, or a folder ("sub/", "..")
    MessageBeep(0);
    return;
  }
  // Any dot in the file part counts as an extension: "a.b" stays as typed, while "report" with
  // ".qlr" becomes "report.qlr".
  if (name.find('.') == std::string::npos) {
    path += w.extension;
    name += w.extension;
  }
  PathKind kind = pathKind(path);
  if (kind != PathKind::FILE && kind != PathKind::MISSING) { // a folder, a device
    MessageBeep(0);
    return;
  }
  w.chosen->path = path;
  w.chosen->name = name;
  // The caller uses this to ask before replacing an existing file.
  w.chosen->existed = kind == PathKind::FILE;
  EndDialog(dialog, 1);
}

} // namespace

bool chooseSaveFile(HWND owner, const std::string& shownName, const char* defaultExtension,
                    ChosenFile& chosen) {
  Work work{shownName, defaultExtension, &chosen};
  // Only accept ends with 1, so cancelling can never report a choice.
  return DialogBoxParam(nullptr, "FileSave", owner, FILESAVEDLGPROC,
                        reinterpret_cast<LPARAM>(&work)) == 1;
}

BOOL CALLBACK FILESAVEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_INITDIALOG: {
    SetWindowUserData(dialog, lParam);
    const Work& w = workOf(dialog);
    SendDlgItemMessage(dialog, FILE_NAME_FIELD, EM_LIMITTEXT, FILE_FIELD_MAX, 0);
    SetDlgItemText(dialog, FILE_FOLDER_TEXT, currentFolder().c_str());
    SetDlgItemText(dialog, FILE_NAME_FIELD, w.shownName.c_str());
    EnableWindow(GetDlgItem(dialog, IDOK), !w.shownName.empty());
    return TRUE;
  }
  case WM_COMMAND: {
    // Commands are ignored until WM_INITDIALOG has stored the Work.
    if (!GetWindowUserData(dialog))
      return FALSE;
    int id = GET_WM_COMMAND_ID(wParam, lParam);
    if (id == FILE_NAME_FIELD) {
      if (GET_WM_COMMAND_CMD(wParam, lParam) == EN_CHANGE)
        EnableWindow(GetDlgItem(dialog, IDOK), GetWindowTextLength(GetDlgItem(dialog, id)) > 0);
      return TRUE;
    }
    if (id == IDOK) {
      accept(dialog);
      return TRUE;
    }
    if (id == IDCANCEL) {
      EndDialog(dialog, 0);
      return TRUE;
    }
    return FALSE;
  }
  default:
    return FALSE;
  }
}
