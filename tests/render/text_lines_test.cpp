/*
 * Checks forEachTextLine, which splits a text object at CR LF and calls back with a pointer and a
 * length for each line, up to the object's line count. The last line keeps any later CR LF,
 * claimed lines past the text come out empty, a zero count still gives one line, and the walk
 * stops at textLength even without a NUL.
 */
#include "render/text_lines.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/object_fixtures.h"

namespace {

// Gathers each (pointer, length) line into a string and frees the object, so every row starts from
// a fresh one.
std::vector<std::string> linesOf(const std::string& text, int lineCount) {
  DrawObject* obj = makeText(text, lineCount);
  std::vector<std::string> out;
  forEachTextLine(obj, [&](const char* s, int n) { out.emplace_back(s, size_t(n)); });
  freeObject(obj);
  return out;
}

TEST(TextLines, SplitAtCrLfUpToTheLineCount) {
  using V = std::vector<std::string>;
  struct Row {
    const char* name;
    std::string text;
    int lineCount;
    V lines;
  } rows[] = {
      {"one line", "Hi", 1, V{"Hi"}},
      {"two lines", "ab\r\nc", 2, V{"ab", "c"}},
      {"the last line keeps later CRs", "ab\r\nc", 1, V{"ab\r\nc"}},
      {"empty middle line", "a\r\n\r\nb", 3, V{"a", "", "b"}},
      {"all characters deleted", "", 1, V{""}},
      {"more lines claimed than stored stay inside the text", "ab\r\nc", 4, V{"ab", "c", "", ""}},
      {"a zero line count draws one line", "ab", 0, V{"ab"}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(linesOf(r.text, r.lineCount), r.lines) << r.name;
}

TEST(TextLines, StopAtTextLengthWithoutNul) {
  DrawObject* obj = makeText("abcd", 1);
  // The walk must stop at textLength: "abcd" is cut to "abc".
  obj->textLength = 3; // a damaged record: no NUL inside its text
  std::string seen;
  forEachTextLine(obj, [&](const char* s, int n) { seen.assign(s, size_t(n)); });
  EXPECT_EQ(seen, "abc");
  freeObject(obj);
}

} // namespace
