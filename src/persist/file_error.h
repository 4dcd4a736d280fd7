// Messages about files: one format with "%s" standing for the file name, shown
// in a message box with the caption "QUILLORA", the exclamation icon and OK.
// Message boxes hold at most MESSAGE_TEXT_MAX characters; a name too long to
// fit loses its beginning, shown as "...", since the end of a path says most.
#pragma once

#include <cstddef>
#include <string>

#include "platform/win_types.h"

constexpr size_t MESSAGE_TEXT_MAX = 79;

// `format` with its "%s" replaced by `name`, shortened to fit as above.
std::string formatFileMessage(const char* format, const char* name);

void reportFileError(HWND owner, const char* format, const char* name);
