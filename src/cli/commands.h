// qlrtool's commands. Each takes its operands (the arguments after the command
// name, already counted by main) and returns the exit status. Messages about
// files go to stderr as "qlrtool: MESSAGE".
#pragma once

#include <string>
#include <vector>

constexpr int EXIT_SUCCEEDED = 0;
// A file could not be read or written, is not a drawing, or upgrade would drop records.
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_USAGE = 2;

using CommandArgs = std::vector<std::string>;

// info FILE: the drawing as JSON on stdout.
int runInfoCommand(const CommandArgs& args);

// upgrade IN OUT [--lossy]: IN rewritten as a version 1.4 drawing; refused when
// the reader dropped records, unless --lossy.
int runUpgradeCommand(const CommandArgs& args);

// render FILE OUT.png [--zoom 25|50|100|200|400] [--grid]: the drawing as the
// canvas paints it, zoomed, as large as the zoomed drawing.
int runRenderCommand(const CommandArgs& args);

// export FILE OUT.svg|OUT.pdf|OUT.png: the drawing at 100 %, page size the
// drawing size; vector for SVG and PDF.
int runExportCommand(const CommandArgs& args);
