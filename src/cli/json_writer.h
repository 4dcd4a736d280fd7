// A small JSON writer for qlrtool's output: objects and arrays indented two
// spaces a level, short arrays of numbers kept on one line. Strings are UTF-8;
// quotes, backslashes and control characters are escaped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class JsonWriter {
public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  void beginObject();
  void endObject();
  // An inline array puts its elements, and everything inside them, on one line.
  void beginArray(bool inlined = false);
  void endArray();
  void key(std::string_view name);
  void number(long long value);
  void string(std::string_view utf8);
  void null();

private:
  struct Level {
    bool inlined;
    bool empty = true;
  };
  void beforeValue();
  void newLine(size_t depth);
  void close(char bracket);

  std::string& out_;
  std::vector<Level> levels_;
  bool afterKey_ = false;
};

// `text` as a JSON string literal, quotes included.
std::string jsonQuoted(std::string_view text);
