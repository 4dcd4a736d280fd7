// Messages about files: one format with "%s" standing for the file name. The
// editor shows them in message boxes, which hold at most MESSAGE_TEXT_MAX
// characters; a name too long to fit loses its beginning, shown as "...",
// since the end of a path says most.
#pragma once

#include <cstddef>
#include <string>

constexpr size_t MESSAGE_TEXT_MAX = 79;

// `format` with its "%s" replaced by `name`, shortened to fit as above.
std::string formatFileMessage(const char* format, const char* name);
