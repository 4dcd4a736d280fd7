#include <gtest/gtest.h>

#include <string>

#include "platform/codepage.h"

namespace {

TEST(CodepageTest, Windows1252BytesBecomeTheirCharacters) {
  struct Case {
    std::string ansi, utf8;
  } cases[] = {
      {"plain\r\n", "plain\r\n"},
      {"\x80", "\xE2\x82\xAC"},                     // euro sign
      {"\x8A\x9F", "\xC5\xA0\xC5\xB8"},             // S caron, Y diaeresis
      {"\x81\x9D", "\xC2\x81\xC2\x9D"},             // undefined bytes keep their value
      {"\xA0\xE9\xFF", "\xC2\xA0\xC3\xA9\xC3\xBF"}, // Latin-1 range
  };
  for (const Case& c : cases) {
    EXPECT_EQ(windows1252ToUtf8(c.ansi), c.utf8);
    EXPECT_EQ(utf8ToWindows1252(c.utf8), c.ansi);
  }
}

TEST(CodepageTest, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 1; b < 256; ++b)
    all += static_cast<char>(b);
  EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(all)), all);
}

TEST(CodepageTest, WhatWindows1252CannotHoldBecomesTheReplacement) {
  struct Case {
    std::string utf8, ansi;
  } cases[] = {
      {"\xE4\xB8\xAD", "?"},       // a CJK character
      {"\xF0\x9F\x98\x80!", "?!"}, // outside the BMP
      {"a\xC3", "a?"},             // cut short
      {"\xC0\xAF", "?"},           // an overlong slash is not a slash
      {"\xED\xA0\x80", "?"},       // a lone surrogate
  };
  for (const Case& c : cases)
    EXPECT_EQ(utf8ToWindows1252(c.utf8), c.ansi) << c.utf8;
}

} // namespace
