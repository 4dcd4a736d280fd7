/*
 * Runs a modal Open dialog with a name field and a list box. chooseOpenFile keeps a Work on its
 * stack holding the pattern, the default extension and the ChosenFile to fill, and FILEOPENDLGPROC
 * reaches it through the window's user data. relist lists the matching files and then the
 * subfolders and keeps one Entry per list line. When a folder part is given, relist also calls
 * changeFolder on the listed folder. OK and double-clicks go through accept and listNotified:
 * wildcards relist, folders are entered, and an existing file ends the dialog through finish.
 */
#include "dialogs/file_open_dialog.h"

#include <string>
#include <vector>

#include "persist/folder_listing.h"
#include "platform/user.h"
#include "resources/file_dialog_templates.h"

namespace {

// A folder is shown in the list as [name], but name always holds the bare name without the
// brackets.
struct Entry {
  std::string name;
  bool folder;
};

struct Work {
  std::string pattern;
  std::string extension;
  ChosenFile* chosen;
  // What each line of the list stands for: a file named "[x]" and the folder
  // x look alike there, and a name that is not UTF-8 does not come back
  // from the list as it went in.
  std::vector<Entry> entries;
};

Work& workOf(HWND dialog) { return *reinterpret_cast<Work*>(GetWindowUserData(dialog)); }

// The buffer is sized to the field's length plus the terminator and then trimmed to what was
// copied, so no trailing zero remains.
std::string fieldText(HWND dialog) {
  int length = GetWindowTextLength(GetDlgItem(dialog, FILE_NAME_FIELD));
  std::string text(size_t(length) + 1, '\0');
  int copied = GetDlgItemText(dialog, FILE_NAME_FIELD, text.data(), length + 1);
  text.resize(size_t(copied));
  return text;
}

// Lists the files matching the file part of `folderAndPattern` in its folder part (the
// current folder without one), which becomes the current folder and the
// pattern. False, with nothing changed, when that folder cannot be listed.
bool relist(HWND dialog, const std::string& folderAndPattern) {
  Work& w = workOf(dialog);
  std::string folder = folderPart(folderAndPattern);
  std::string pattern = fileNamePart(folderAndPattern);
  // An empty file part leaves the dialog as it was.
  if (pattern.empty())
    return false;
  FolderListing listing;
  if (!listFolder(folder, pattern, listing))
    return false;
  // Without a folder part the current folder was listed, so there is nothing to change into.
  if (!folder.empty() && !changeFolder(listing.folder))
    return false;
  w.pattern = pattern;
  w.entries.clear();
  // Entries are pushed in the same order as the lines are added, files first and then folders.
  w.entries.reserve(listing.files.size() + listing.folders.size());
  HWND list = GetDlgItem(dialog, FILE_LIST);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (std::string& name : listing.files) {
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    w.entries.push_back({std::move(name), false});
  }
  for (std::string& name : listing.folders) {
    std::string shown = "[" + name + "]";
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    w.entries.push_back({std::move(name), true});
  }
  SetDlgItemText(dialog, FILE_FOLDER_TEXT, listing.folder.c_str());
  return true;
}

const Entry* selectedEntry(HWND dialog) {
  const Work& w = workOf(dialog);
  LRESULT index = SendDlgItemMessage(dialog, FILE_LIST, LB_GETCURSEL, 0, 0);
  // A negative index means nothing is selected; an index past the entries also gives null.
  if (index < 0 || size_t(index) >= w.entries.size())
    return nullptr;
  return &w.entries[size_t(index)];
}

void finish(HWND dialog, const std::string& name) {
  ChosenFile& chosen = *workOf(dialog).chosen;
  chosen.path = absolutePath(name);
  chosen.name = fileNamePart(chosen.path);
  // Open only ends on a name that pathKind found to be a file.
  chosen.existed = true;
  EndDialog(dialog, 1);
}

// Goes into `folder` and shows the pattern in the field; false when it cannot.
bool enterFolder(HWND dialog, const std::string& folder) {
  Work& w = workOf(dialog);
  if (!relist(dialog, folder + "/" + w.pattern))
    return false;
  SetDlgItemText(dialog, FILE_NAME_FIELD, w.pattern.c_str());
  return true;
}

void accept(HWND dialog) {
  Work& w = workOf(dialog);
  std::string name = fieldText(dialog);
  if (name.empty())
    return;
  // A trailing slash means list this folder, so the current pattern is appended first.
  if (name.back() == '/')
    name += w.pattern;
  if (hasWildcards(name)) {
    if (relist(dialog, name))
      SetDlgItemText(dialog, FILE_NAME_FIELD, w.pattern.c_str());
    else
      MessageBeep(0);
    return;
  }
  // A folder that cannot be entered falls through to the file checks below.
  if (pathKind(name) == PathKind::FOLDER && enterFolder(dialog, name))
    return;
  if (pathKind(name) == PathKind::FILE)
    finish(dialog, name);
  else if (pathKind(name + w.extension) == PathKind::FILE)
    finish(dialog, name + w.extension);
  else
    MessageBeep(0);
}

void listNotified(HWND dialog, int notification) {
  const Entry* entry = selectedEntry(dialog);
  if (!entry)
    return;
  const Work& w = workOf(dialog);
  if (notification == LBN_SELCHANGE) {
    // Selecting a folder shows folder/pattern in the field, and selecting a file shows its bare
    // name.
    std::string shown = entry->folder ? entry->name + "/" + w.pattern : entry->name;
    SetDlgItemText(dialog, FILE_NAME_FIELD, shown.c_str());
  } else if (notification == LBN_DBLCLK) {
    if (entry->folder) {
      // enterFolder relists, which clears the entries, so the name is copied before entry is
      // invalidated.
      if (!enterFolder(dialog, std::string(entry->name)))
        MessageBeep(0);
    } else {
      std::string name = entry->name; // the entries go with the dialog
      SetDlgItemText(dialog, FILE_NAME_FIELD, name.c_str());
      if (pathKind(name) == PathKind::FILE)
        finish(dialog, name);
      else
        MessageBeep(0); // gone since it was listed
    }
  }
}

} // namespace

bool chooseOpenFile(HWND owner, const char* pattern, const char* defaultExtension,
                    ChosenFile& chosen) {
  // work lives on this frame for the whole modal run, so the pointer kept in the user data stays
  // valid until DialogBoxParam returns.
  Work work{pattern, defaultExtension, &chosen, {}};
  return DialogBoxParam(nullptr, "FileOpen", owner, FILEOPENDLGPROC,
                        reinterpret_cast<LPARAM>(&work)) == 1;
}

BOOL CALLBACK FILEOPENDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
  case WM_INITDIALOG: {
    SetWindowUserData(dialog, lParam);
    Work& w = workOf(dialog);
    SendDlgItemMessage(dialog, FILE_NAME_FIELD, EM_LIMITTEXT, FILE_FIELD_MAX, 0);
    // A first listing that fails leaves the list empty, but the dialog still opens.
    relist(dialog, w.pattern);
    SetDlgItemText(dialog, FILE_NAME_FIELD, w.pattern.c_str());
    return TRUE;
  }
  case WM_COMMAND: {
    // Messages that arrive before WM_INITDIALOG has stored the Work are passed on.
    if (!GetWindowUserData(dialog))
      return FALSE;
    int id = GET_WM_COMMAND_ID(wParam, lParam);
    int notification = GET_WM_COMMAND_CMD(wParam, lParam);
    switch (id) {
    case FILE_NAME_FIELD:
      if (notification == EN_CHANGE)
        EnableWindow(GetDlgItem(dialog, IDOK), GetWindowTextLength(GetDlgItem(dialog, id)) > 0);
      return TRUE;
    case FILE_LIST:
      listNotified(dialog, notification);
      return TRUE;
    case IDOK:
      accept(dialog);
      return TRUE;
    case IDCANCEL:
      EndDialog(dialog, 0);
      return TRUE;
    default:
      return FALSE;
    }
  }
  default:
    return FALSE;
  }
}
