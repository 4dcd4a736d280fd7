// File patterns and path parts for the Open and Save dialogs.
#include <gtest/gtest.h>

#include "persist/folder_listing.h"

namespace {

// Matching ignores letter case and must cover the whole name: text after the pattern's end fails,
// a star may match nothing or several characters, a question mark needs exactly one character, and
// an empty pattern does not match x.
TEST(FolderListingTest, PatternsMatchAsWildcards) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  } cases[] = {
      {"plan.qlr", "*.qlr", true},
      {"PLAN.QLR", "*.qlr", true},
      {"plan.qlr.bak", "*.qlr", false},
      {".qlr", "*.qlr", true},
      {"plan.txt", "*.qlr", false},
      {"a1.qlr", "a?.qlr", true},
      {"a.qlr", "a?.qlr", false},
      {"abcb", "*b", true},
      {"aXbYb", "a*b*b", true},
      {"aXbY", "a*b*b", false},
      {"anything", "*", true},
      {"", "*", true},
      {"x", "", false},
      {"plan", "plan", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(matchesPattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

// fileNamePart keeps what follows the last slash, or nothing after a trailing slash. folderPart
// keeps what comes before it, keeps the slash for a root-level file, and gives nothing for a bare
// name. absolutePath resolves dot and dot-dot parts and leaves an empty path empty.
TEST(FolderListingTest, PathParts) {
  EXPECT_EQ(fileNamePart("/a/b/plan.qlr"), "plan.qlr");
  EXPECT_EQ(fileNamePart("plan.qlr"), "plan.qlr");
  EXPECT_EQ(fileNamePart("sub/"), "");
  EXPECT_EQ(folderPart("/a/b/plan.qlr"), "/a/b");
  EXPECT_EQ(folderPart("/plan.qlr"), "/");
  EXPECT_EQ(folderPart("plan.qlr"), "");
  EXPECT_EQ(absolutePath(""), "");
  EXPECT_EQ(absolutePath("/a/./b/../c.qlr"), "/a/c.qlr");
}

} // namespace
