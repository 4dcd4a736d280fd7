// Texts between the program (UTF-8 bytes; a text that is not valid UTF-8 is read as
// Windows-1252) and the toolkit. Platform code only.
#pragma once

#include <QString>
#include <string>

namespace user {

QString toQString(const char* text);
std::string toUtf8(const QString& text);

// Copies `text` into a buffer of `size` bytes (at most size - 1 bytes and a zero);
// returns the bytes copied.
int copyText(const std::string& text, char* buffer, int size);

} // namespace user
