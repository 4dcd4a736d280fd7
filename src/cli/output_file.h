// The picture a command writes is chosen by its output file's extension.
#pragma once

#include <string>

// `path`'s extension in lower case with its dot (".png"), or "" when it has none.
std::string lowerExtension(const std::string& path);

// Tells on stderr that `command` writes no file like `path`: OUT must end in
// `accepted` (for example ".png", or ".svg, .pdf or .png").
void reportUnwritableOutput(const char* command, const std::string& path, const char* accepted);
