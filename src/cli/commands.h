// qlrtool's commands. Each takes its operands (the arguments after the command
// name, already counted by main) and returns the exit status. Messages about
// files reach stderr through the message-box handler that main installs.
#pragma once

#include <string>
#include <vector>

constexpr int EXIT_SUCCEEDED = 0;
constexpr int EXIT_FAILED = 1; // a file could not be read or written, or is not a drawing
constexpr int EXIT_USAGE = 2;

using CommandArgs = std::vector<std::string>;

// info FILE: the drawing as JSON on stdout.
int runInfoCommand(const CommandArgs& args);

// upgrade IN OUT: IN rewritten as a version 1.4 drawing.
int runUpgradeCommand(const CommandArgs& args);
