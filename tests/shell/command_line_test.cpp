// The editor's command line: options are never taken for file names.
#include <gtest/gtest.h>

#include <vector>

#include "shell/command_line.h"

namespace {

// Each case parses "quillora" followed by its arguments. The file name must stay empty for HELP,
// VERSION and BAD even when a name was also given, as in the "plan.qlr --version" case. After
// "--", "--help" and "-" are taken as file names, while a lone "-" before "--" is rejected.
TEST(CommandLineTest, OptionsAndFileNames) {
  struct Case {
    std::vector<const char*> args;
    CommandLine::Action action;
    const char* fileName;
  } cases[] = {
      {{}, CommandLine::RUN, ""},
      {{"plan.qlr"}, CommandLine::RUN, "plan.qlr"},
      {{"my plan.qlr"}, CommandLine::RUN, "my plan.qlr"},
      {{"--help"}, CommandLine::HELP, ""},
      {{"-h"}, CommandLine::HELP, ""},
      {{"plan.qlr", "--version"}, CommandLine::VERSION, ""},
      {{"--", "--help"}, CommandLine::RUN, "--help"},
      {{"--", "-"}, CommandLine::RUN, "-"},
      {{"-"}, CommandLine::BAD, ""},
      {{"--frobnicate"}, CommandLine::BAD, ""},
      {{"a.qlr", "b.qlr"}, CommandLine::BAD, ""},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"quillora"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string trace;
    for (const char* a : c.args)
      trace += std::string(a) + " ";
    // The case table has no name per row, so the arguments joined by spaces label any failure.
    SCOPED_TRACE(trace);
    CommandLine line = parseCommandLine(int(argv.size()), argv.data());
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.fileName, c.fileName);
    // An error message must be present exactly when the action is BAD.
    EXPECT_EQ(line.error.empty(), c.action != CommandLine::BAD);
  }
  EXPECT_NE(usageText().find("--help"), std::string::npos);
  // rfind starting at position 0 can only match at the very start, so this checks that the version
  // text begins with "quillora ".
  EXPECT_EQ(versionText().rfind("quillora ", 0), 0u);
}

} // namespace
