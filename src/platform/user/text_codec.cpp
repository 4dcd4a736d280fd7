/*
 * Converts program text bytes to toolkit strings and back, and copies text into caller buffers.
 */
#include "platform/user/text_codec.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>

#include "platform/codepage.h"

namespace user {

QString toQString(const char* text) {
  if (!text)
    return QString();
  QByteArrayView bytes(text, static_cast<qsizetype>(std::strlen(text)));
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString result = decoder.decode(bytes);
  // Only an error-free UTF-8 decode is used; a single bad byte sends the whole text through the
  // Windows-1252 conversion.
  if (!decoder.hasError())
    return result;
  return QString::fromStdString(windows1252ToUtf8(text));
}

std::string toUtf8(const QString& text) { return text.toStdString(); }

int copyText(const std::string& text, char* buffer, int size) {
  if (!buffer || size <= 0)
    return 0;
  // For "aé" (3 bytes) and size 3, n starts at 2, which lands on é's continuation byte, so n drops
  // to 1 and only "a" is copied.
  int n = std::min(static_cast<int>(text.size()), size - 1);
  // Never cut a character in half.
  while (n > 0 && n < static_cast<int>(text.size()) &&
         (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
    --n;
  std::memcpy(buffer, text.data(), static_cast<size_t>(n));
  buffer[n] = '\0';
  return n;
}

} // namespace user
