/*
 * Appends JSON to a caller's string, with a stack of open levels deciding separators and
 * indentation. Every value first goes through beforeValue, which adds a comma and newline inside
 * multiline levels, or ", " inside inlined ones. Keys and begin and end calls must come in valid
 * JSON order.
 */
#include "cli/json_writer.h"

#include <cstdio>

std::string jsonQuoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\b':
      out += "\\b";
      break;
    case '\f':
      out += "\\f";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default:
      if (static_cast<unsigned char>(c) < 0x20) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
        out += escaped;
      } else {
        out += c;
      }
    }
  }
  return out + "\"";
}

void JsonWriter::newLine(size_t depth) {
  out_ += '\n';
  out_.append(2 * depth, ' ');
}

void JsonWriter::beforeValue() {
  // A value after a key stays on the key's line with no separator of its own.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (levels_.empty())
    return;
  Level& level = levels_.back();
  if (!level.empty)
    out_ += level.inlined ? ", " : ",";
  if (!level.inlined)
    newLine(levels_.size());
  level.empty = false;
}

void JsonWriter::close(char bracket) {
  Level level = levels_.back();
  levels_.pop_back();
  // An empty container closes on its own line as {} or [], and otherwise the bracket goes one
  // level less indented than the contents.
  if (!level.empty && !level.inlined)
    newLine(levels_.size());
  out_ += bracket;
  if (levels_.empty())
    out_ += '\n';
}

void JsonWriter::beginObject() {
  beforeValue();
  out_ += '{';
  // A container inside an inlined one stays inlined, so nothing within a one-line array breaks
  // lines.
  levels_.push_back({!levels_.empty() && levels_.back().inlined});
}

void JsonWriter::endObject() { close('}'); }

void JsonWriter::beginArray(bool inlined) {
  beforeValue();
  out_ += '[';
  levels_.push_back({inlined || (!levels_.empty() && levels_.back().inlined)});
}

void JsonWriter::endArray() { close(']'); }

void JsonWriter::key(std::string_view name) {
  beforeValue();
  out_ += jsonQuoted(name);
  out_ += ": ";
  afterKey_ = true;
}

void JsonWriter::number(long long value) {
  beforeValue();
  out_ += std::to_string(value);
}

void JsonWriter::string(std::string_view utf8) {
  beforeValue();
  out_ += jsonQuoted(utf8);
}

void JsonWriter::null() {
  beforeValue();
  out_ += "null";
}
