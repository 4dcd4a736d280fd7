// qlrtool run as users run it: a separate process, its stdout, stderr and exit
// status checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>

#include "cli/json_writer.h"
#include "persist/drawing_bytes.h"
#include "persist/drawing_file.h"
#include "persist/object_compare.h"
#include "temp_dir.h"

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The exit status is -1 when the process did not exit normally.
struct ToolRun {
  int status;
  std::string out, err;
};

class QlrtoolTest : public ::testing::Test {
protected:
  // Runs qlrtool with `args` (already quoted for the shell), after `prefix` (an
  // env command, say).
  ToolRun qlrtool(const std::string& args, const std::string& prefix = "") {
    // Each run writes stdout and stderr to the same two files in the test's directory, replacing
    // the previous run's output.
    std::string out = dir.file("stdout"), err = dir.file("stderr");
    // The prefix comes before the program path, so an env command can set the tool's environment;
    // the paths are joined unquoted.
    std::string command =
        prefix + " " + std::string(QLRTOOL_PATH) + " " + args + " >" + out + " 2>" + err;
    int raw = std::system(command.c_str());
    // std::system returns a wait status, which WIFEXITED and WEXITSTATUS turn into the exit code.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contents(out), contents(err)};
  }

  std::string write(const std::string& name, const Bytes& bytes) {
    std::string path = dir.file(name);
    std::ofstream(path, std::ios::binary) << bytes.str();
    return path;
  }

  // A temporary directory per test holds the inputs, the outputs and the captured streams.
  TempDir dir;
};

TEST_F(QlrtoolTest, InfoPrintsTheDrawingAsJson) {
  // The settings appear in the JSON in this order: drawing width and height, major grid x and y,
  // minor grid x and y, showGrid and snapToGrid.
  DrawingSettings settings{1600, 1200, 80, 40, 10, 5, -1, 0};
  Bytes text = recordHead(ABC, {5, 5, 50, 20}, "say \"hi\"\\now");
  // After the face, size and style come the text length 8 (the 7 raw bytes plus the zero that
  // follows them), the line count 2 and an escapement of 900.
  text.word(FACE_COURIER).word(13).word(STYLE_ITALIC).word(8).word(2).word(900);
  text.raw("Caf\xE9\r\n\x80").zeros(1).zeros(4);
  // The drawing holds a text with a quoted, backslashed description, a group holding a polygon and
  // a pie, a box-shaped record of kind LINE, and a record of unknown kind 99.
  std::string path = write("a.qlr", preambleBytes("Quillora v1.4", settings) + text +
                                        groupRecord() + pointRecord(POLY, {{1, 2}, {3, -4}}) +
                                        recordHead(PIE, {0, 0, 8, 8})
                                            .word(8)
                                            .word(4)
                                            .word(4)
                                            .word(0)
                                            .word(0)
                                            .word(0)
                                            .word(8)
                                            .word(8) +
                                        groupEnd() + boxRecord({1, 2, 3, 4}, "", false, LINE) +
                                        unknownRecord(99, "newer"));

  ToolRun run = qlrtool("info " + path);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The same style fields appear for top-level objects and, indented four spaces deeper, for group
  // children.
  const std::string style = R"("penStyle": 0,
      "penWidth": 3,
      "penColor": 1122867,
      "brushStyle": 2,
      "brushHatch": 4,
      "brushColor": 4478310,
      "bkMode": 2,)";
  const std::string childStyle = R"("penStyle": 0,
          "penWidth": 3,
          "penColor": 1122867,
          "brushStyle": 2,
          "brushHatch": 4,
          "brushColor": 4478310,
          "bkMode": 2,)";
  // A description must be escaped for JSON, and the unknown kind is printed as a number and keeps
  // its description. The pie's eight words appear as startX, startY, endX and endY, then the
  // ellipse.
  EXPECT_EQ(run.out, R"({
  "version": "1.4",
  "settings": {
    "drawingWidth": 1600,
    "drawingHeight": 1200,
    "majorGridX": 80,
    "majorGridY": 40,
    "minorGridX": 10,
    "minorGridY": 5,
    "showGrid": -1,
    "snapToGrid": 0
  },
  "dropped": {
    "cutShort": 0,
    "impossibleLength": 0,
    "sentinelKind": 0,
    "emptyText": 0,
    "tooFewPoints": 0,
    "emptyGroup": 0,
    "strayGroupEnd": 0
  },
  "objects": [
    {
      "kind": "ABC",
      "bounds": [5, 5, 50, 20],
      )" + style + R"(
      "desc": "say \"hi\"\\now",
      "textFace": 60,
      "textSize": 13,
      "textStyle": 72,
      "textLength": 8,
      "lineCount": 2,
      "escapement": 900,
      "text": "Café\r\n€"
    },
    {
      "kind": "GROUP",
      "bounds": [0, 0, 9, 9],
      )" + style + R"(
      "desc": null,
      "children": [
        {
          "kind": "POLY",
          "bounds": [0, 0, 9, 9],
          )" + childStyle +
                         R"(
          "desc": null,
          "pointCount": 2,
          "points": [[1, 2], [3, -4]]
        },
        {
          "kind": "PIE",
          "bounds": [0, 0, 8, 8],
          )" + childStyle +
                         R"(
          "desc": null,
          "startX": 8,
          "startY": 4,
          "endX": 4,
          "endY": 0,
          "ellipse": [0, 0, 8, 8]
        }
      ]
    },
    {
      "kind": "LINE",
      "bounds": [1, 2, 3, 4],
      )" + style + R"(
      "desc": null,
      "x1": 0,
      "y1": 0,
      "x2": 0,
      "y2": 0,
      "arrowFlags": 0,
      "arrowStyle": 0
    },
    {
      "kind": 99,
      "bounds": [40, 30, 20, 10],
      )" + style + R"(
      "desc": "newer"
    }
  ]
}
)");
}

// A file with an object of a newer kind, a text the reader cannot use and a
// record cut short at its end.
Bytes damagedDrawing() {
  // The unknown kind is kept, the text of length 0 is dropped as emptyText, and the last box, cut
  // to its first 30 bytes, counts as cutShort.
  return preambleBytes() + unknownRecord(99) + textRecord("", false, 0) + boxRecord({1, 2, 3, 4}) +
         boxRecord({}).prefix(30);
}

// Only the first five counters are checked, as one block of the output.
TEST_F(QlrtoolTest, InfoCountsWhatTheReaderDropped) {
  ToolRun run = qlrtool("info " + write("damaged.qlr", damagedDrawing()));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find(R"("dropped": {
    "cutShort": 1,
    "impossibleLength": 0,
    "sentinelKind": 0,
    "emptyText": 1,
    "tooFewPoints": 0,)"),
            std::string::npos)
      << run.out;
}

TEST_F(QlrtoolTest, UpgradeRefusesToDropRecordsUnlessLossy) {
  std::string in = write("damaged.qlr", damagedDrawing());
  std::string out = dir.file("out.qlr");
  // Each dropped record is reported on stderr with its count and reason, ahead of the refusal.
  const std::string dropped = "qlrtool: " + in +
                              ": 1 dropped (record cut short at the end of the file)\n"
                              "qlrtool: " +
                              in + ": 1 dropped (text of length 0)\n";

  // The upgrade is refused both into a new file and over its own input.
  for (const std::string& target : {out, in}) {
    SCOPED_TRACE(target);
    ToolRun refused = qlrtool("upgrade " + in + " " + target);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, dropped + "qlrtool: " + target +
                               " not written: it would lose what was dropped (--lossy writes "
                               "it anyway)\n");
  }
  // A refused upgrade writes nothing: the new file does not exist and the input keeps its bytes.
  EXPECT_FALSE(std::filesystem::exists(out));
  EXPECT_EQ(contents(in), damagedDrawing().str());

  // With --lossy the drops are still reported, but the file is written and the status is 0.
  ToolRun lossy = qlrtool("upgrade " + in + " " + out + " --lossy");
  EXPECT_EQ(lossy.status, 0);
  EXPECT_EQ(lossy.err, dropped);
  ToolRun info = qlrtool("info " + out);
  // The written file drops nothing when read back, and the unknown kind 99 survives.
  EXPECT_NE(info.out.find(R"("cutShort": 0,)"), std::string::npos);
  EXPECT_NE(info.out.find(R"("emptyText": 0,)"), std::string::npos);
  EXPECT_NE(info.out.find(R"("kind": 99,)"), std::string::npos);
  // The newer record comes back byte for byte, right after the preamble.
  EXPECT_EQ(contents(out).substr(DRAWING_PREAMBLE_BYTES, RECORD_HEADER_BYTES),
            unknownRecord(99).str());
}

TEST_F(QlrtoolTest, UpgradeRewritesAVersion13DrawingAsVersion14) {
  std::string in =
      write("old.qlr", preambleBytes("Quillora v1.3", {640, 480, 80, 80, 10, 10, 0, -1}) +
                           groupRecord(true) + textRecord("x", true) + groupEnd());
  std::string out = dir.file("new.qlr");

  ToolRun run = qlrtool("upgrade " + in + " " + out);
  EXPECT_EQ(run.status, 0);
  // The conversion note goes to stderr even though the status is 0.
  EXPECT_EQ(run.err, "qlrtool: Converting " + in + " from a Quillora v1.3 File\n");
  std::string upgraded = contents(out);
  // The upgraded file starts with the 13-byte signature of the newer version.
  EXPECT_EQ(upgraded.substr(0, 13), "Quillora v1.4");
  // The upgraded file must be exactly 8 bytes longer than its input.
  EXPECT_EQ(upgraded.size(), contents(in).size() + 2 * 4);

  ToolRun info = qlrtool("info " + out);
  EXPECT_EQ(info.status, 0);
  EXPECT_NE(info.out.find(R"("version": "1.4")"), std::string::npos);
  EXPECT_NE(info.out.find(R"("drawingWidth": 640)"), std::string::npos);
  EXPECT_NE(info.out.find(R"("snapToGrid": -1)"), std::string::npos);
  EXPECT_NE(info.out.find(R"("text": "x")"), std::string::npos);
}

// Status 1 means a file could not be read or written; status 2 means the command line was wrong.
TEST_F(QlrtoolTest, ExitStatusTellsSuccessFailureAndMisuse) {
  std::string drawing = write("ok.qlr", preambleBytes());
  std::string junk = write("junk.qlr", Bytes().raw("not a drawing at all, not even close to one"));
  std::string cut = write("cut.qlr", preambleBytes().prefix(30));
  std::string jpg = dir.file("out.jpg");
  std::string missing = dir.file("missing.qlr");
  // The folder in this path does not exist, so the output cannot be created.
  std::string noFolder = dir.file("none/out.qlr");
  struct Case {
    std::string args;
    int status;
    std::string err; // what stderr starts with
  } cases[] = {
      {"info " + missing, 1, "qlrtool: Cannot open file " + missing + "\n"},
      {"info " + junk, 1, "qlrtool: " + junk + " NOT a Valid Quillora File\n"},
      {"info " + cut, 1, "qlrtool: " + cut + " is cut short\n"},
      {"upgrade " + missing + " " + drawing, 1, "qlrtool: Cannot open file " + missing + "\n"},
      {"upgrade " + drawing + " " + noFolder, 1, "qlrtool: Cannot create file " + noFolder + "\n"},
      {"", 2, "qlrtool: no command given\n"},
      {"frobnicate " + drawing, 2, "qlrtool: unknown command\n"},
      {"info", 2, "qlrtool: wrong number of operands\n"},
      {"upgrade " + drawing, 2, "qlrtool: wrong number of operands\n"},
      {"upgrade " + drawing + " " + noFolder + " --fast", 2,
       "qlrtool: upgrade: unknown option '--fast' (--lossy)\n"},
      {"render " + drawing + " " + jpg, 2,
       "qlrtool: render: cannot write '.jpg' files: OUT must end in .png\n"},
      {"render " + drawing + " " + dir.file("out"), 2,
       "qlrtool: render: " + dir.file("out") + " has no extension: OUT must end in .png\n"},
      {"export " + drawing + " " + dir.file("out.bmp"), 2,
       "qlrtool: export: cannot write '.bmp' files: OUT must end in .svg, .pdf or .png\n"},
      {"render " + drawing + " " + dir.file("out.png") + " --zoom 33", 2,
       "qlrtool: render: --zoom 33: use 25, 50, 100, 200 or 400\n"},
      {"render " + drawing + " " + dir.file("out.png") + " --grid --zoom", 2,
       "qlrtool: render: --zoom needs a value: use 25, 50, 100, 200 or 400\n"},
      {"info " + drawing, 0, ""},
  };
  // stderr is checked only as a prefix of the expected text, and every failure must leave stdout
  // empty.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    ToolRun run = qlrtool(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err.substr(0, c.err.size()), c.err);
    if (c.status != 0) {
      EXPECT_EQ(run.out, "");
    }
  }
  // The upgrade whose output could not be created must leave its input untouched, and a refused
  // render creates no file.
  EXPECT_EQ(contents(drawing), preambleBytes().str()) << "a failed upgrade touched its input";
  EXPECT_FALSE(std::filesystem::exists(jpg));
}

TEST_F(QlrtoolTest, HelpExplainsEveryCommand) {
  ToolRun help = qlrtool("--help");
  EXPECT_EQ(help.status, 0);
  for (const char* text : {"info FILE", "upgrade IN OUT [--lossy]", "Exit status"})
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  ToolRun infoHelp = qlrtool("info --help");
  EXPECT_EQ(infoHelp.status, 0);
  // 26 is the 24 characters of the usage line plus two newlines.
  EXPECT_EQ(infoHelp.out.substr(0, 26), "Usage: qlrtool info FILE\n\n");
}

// Whatever the environment (no display, no runtime directory, a display platform
// named that cannot start), a command that succeeds prints its own output only.
TEST_F(QlrtoolTest, SucceedsSilentlyWithoutDisplayOrSession) {
  std::string drawing =
      write("t.qlr", preambleBytes("Quillora v1.4", {200, 100, 80, 80, 10, 10, 0, 0}) +
                         textRecord("Quillora") + boxRecord({20, 30, 90, 60}));
  // A sanitizer build keeps its own settings (the project's leak suppressions).
  std::string sanitizer;
  // Sanitizer settings are carried through env -i in single quotes, so a sanitizer build keeps
  // them.
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
    if (const char* value = std::getenv(name))
      sanitizer += std::string(" ") + name + "='" + value + "'";
  // The first environment holds only PATH; the second removes the display and runtime variables
  // and asks for a display platform that has no display to start on.
  const std::string environments[] = {"env -i PATH=/usr/bin:/bin" + sanitizer,
                                      "env -u DISPLAY -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY "
                                      "QT_QPA_PLATFORM=xcb"};
  const std::string commands[] = {"info " + drawing, "render " + drawing + " " + dir.file("o.png"),
                                  "export " + drawing + " " + dir.file("o.svg"),
                                  "export " + drawing + " " + dir.file("o.pdf"),
                                  "export " + drawing + " " + dir.file("o.png")};
  // Every command in every environment must exit 0 with an empty stderr.
  for (const std::string& env : environments)
    for (const std::string& command : commands) {
      SCOPED_TRACE(env + " qlrtool " + command);
      ToolRun run = qlrtool(command, env);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.err, "");
    }
}

// The tool paints and writes pictures without a window system: it must start
// where the widget toolkit is not installed and no display exists.
TEST_F(QlrtoolTest, LinksNoWidgets) {
  std::string listing = dir.file("ldd");
  // ldd lists the libraries the tool loads at start.
  ASSERT_EQ(std::system(("ldd " + std::string(QLRTOOL_PATH) + " >" + listing).c_str()), 0);
  std::string libraries = contents(listing);
  // Finding the GUI library shows the listing is real, so the missing widgets library is
  // meaningful.
  EXPECT_NE(libraries.find("libQt6Gui"), std::string::npos) << libraries; // a real listing
  EXPECT_EQ(libraries.find("libQt6Widgets"), std::string::npos) << libraries;
}

TEST(JsonQuotedTest, EscapesWhatJsonRequires) {
  struct Case {
    std::string text, json;
  } cases[] = {
      {"plain", R"("plain")"},
      {"a\"b\\c/", R"("a\"b\\c/")"},
      {"line\r\nnext\ttab", R"("line\r\nnext\ttab")"},
      {std::string("\x01\x1f\b\f", 4), R"("\u0001\u001f\b\f")"},
      {"\xE2\x82\xAC \x7F", "\"\xE2\x82\xAC \x7F\""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(jsonQuoted(c.text), c.json);
}

} // namespace
