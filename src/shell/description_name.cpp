// The name question of Write Descriptions: a "SAVE" dialog with the current
// folder, under which a name without one is taken, a name field, OK and Cancel.
#include <filesystem>
#include <string>

#include "platform/dialog.h"
#include "platform/user.h"
#include "shell/description_commands.h"
#include "shell/frame_window.h"

namespace {

constexpr int NAME_FIELD = 101;
constexpr int FOLDER_TEXT = 102;
constexpr int NAME_MAX_CHARS = 80;
constexpr char DEFAULT_EXTENSION[] = ".txt";

struct NameQuestion {
  const std::string* suggested;
  ChosenFile* chosen;
};

DialogTemplate nameTemplate() {
  DialogTemplate t;
  t.caption = "SAVE";
  t.x = 40;
  t.y = 40;
  t.cx = 155;
  t.cy = 58;
  t.items.push_back(ltext("Directory:", -1, 5, 5, 35, 10));
  t.items.push_back(ltext("", FOLDER_TEXT, 43, 5, 107, 12));
  t.items.push_back(ltext("&Filename:", -1, 5, 20, 35, 10)); // Alt+F: the field after it
  t.items.push_back(editText(NAME_FIELD, 43, 20, 107, 12, ES_AUTOHSCROLL));
  t.items.push_back(defPushButton("OK", IDOK, 21, 39, 50, 14));
  t.items.push_back(pushButton("Cancel", IDCANCEL, 90, 39, 50, 14));
  return t;
}

// The field's name as a full path, ".txt" added when its file part has no
// extension; false for a name that cannot be a file (empty, or a folder).
bool resolveName(const std::string& typed, ChosenFile& chosen) {
  namespace fs = std::filesystem;
  if (typed.empty() || typed.back() == '/')
    return false;
  std::error_code ec;
  fs::path path = fs::absolute(typed, ec);
  if (ec)
    return false;
  if (path.filename().string().find('.') == std::string::npos)
    path += DEFAULT_EXTENSION;
  if (fs::is_directory(path, ec))
    return false;
  chosen.path = path.lexically_normal().string();
  chosen.name = path.filename().string();
  chosen.exists = fs::exists(path, ec);
  return true;
}

void updateOk(HWND dialog) {
  EnableWindow(GetDlgItem(dialog, IDOK), GetWindowTextLength(GetDlgItem(dialog, NAME_FIELD)) > 0);
}

BOOL CALLBACK nameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static NameQuestion* question = nullptr; // one name question at a time
  switch (message) {
  case WM_INITDIALOG:
    question = reinterpret_cast<NameQuestion*>(lParam);
    SendDlgItemMessage(dialog, NAME_FIELD, EM_LIMITTEXT, NAME_MAX_CHARS, 0);
    {
      std::error_code ec;
      SetDlgItemText(dialog, FOLDER_TEXT, std::filesystem::current_path(ec).c_str());
    }
    SetDlgItemText(dialog, NAME_FIELD, question->suggested->c_str());
    updateOk(dialog);
    return TRUE;
  case WM_COMMAND:
    switch (GET_WM_COMMAND_ID(wParam, lParam)) {
    case NAME_FIELD:
      if (GET_WM_COMMAND_CMD(wParam, lParam) == EN_CHANGE)
        updateOk(dialog);
      return TRUE;
    case IDOK: {
      char typed[4 * NAME_MAX_CHARS + 1] = {}; // UTF-8: up to 4 bytes a character
      GetDlgItemText(dialog, NAME_FIELD, typed, sizeof typed);
      if (!resolveName(typed, *question->chosen)) {
        MessageBeep(0);
        return TRUE;
      }
      EndDialog(dialog, 1);
      return TRUE;
    }
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return TRUE;
    }
  default:
    return FALSE;
  }
}

} // namespace

bool askDescriptionFileName(HWND frame, const std::string& suggested, ChosenFile& chosen) {
  static const DialogTemplate dialog = nameTemplate();
  NameQuestion question{&suggested, &chosen};
  return DialogBoxIndirectParam(appInstance, &dialog, frame, nameDialogProc,
                                reinterpret_cast<LPARAM>(&question)) == 1;
}
