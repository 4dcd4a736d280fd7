// Inputs kept in the repository: every file that ever broke the drawing reader
// (tests/persist/regressions/) and the fuzzer's seed corpus of valid drawings
// (fuzz/corpus/drawing_reader/). QUILLORA_WRITE_SEEDS=1 rewrites the seeds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/drawing_reader_check.h"
#include "model/object_heap.h"
#include "persist/drawing_bytes.h"
#include "support/sample_drawing.h"

namespace {

namespace fs = std::filesystem;

// QUILLORA_SOURCE_DIR is a compile-time macro, so these paths point into the source tree itself.
const fs::path SOURCE_DIR = QUILLORA_SOURCE_DIR;
const fs::path REGRESSIONS = SOURCE_DIR / "tests/persist/regressions";
const fs::path SEEDS = SOURCE_DIR / "fuzz/corpus/drawing_reader";

// Reads the whole file as bytes. A file that cannot be opened gives an empty vector.
std::vector<uint8_t> contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Keeps regular files other than .md notes. directory_iterator gives no set order, and a missing
// directory throws filesystem_error.
std::vector<fs::path> inputsIn(const fs::path& dir) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.is_regular_file() && entry.path().extension() != ".md")
      files.push_back(entry.path());
  return files;
}

TEST(StoredInputsTest, InputsThatOnceBrokeTheReaderNoLongerDo) {
  for (const fs::path& file : inputsIn(REGRESSIONS)) {
    SCOPED_TRACE(file.filename().string());
    std::vector<uint8_t> bytes = contents(file);
    checkDrawingReader(bytes.data(), bytes.size()); // aborts on a broken promise
  }
}

TEST(StoredInputsTest, SeedsAreValidDrawings) {
  std::vector<fs::path> seeds = inputsIn(SEEDS);
  // The lower bound checks that the corpus is present; WriteSeedsWhenAsked writes ten seeds.
  EXPECT_GE(seeds.size(), 8u);
  for (const fs::path& file : seeds) {
    SCOPED_TRACE(file.filename().string());
    std::vector<uint8_t> bytes = contents(file);
    checkDrawingReader(bytes.data(), bytes.size()); // aborts on a broken promise
    DrawingPreamble preamble;
    DropCounts dropped;
    DrawObject* head = readDrawingImage(bytes.data(), bytes.size(), preamble, &dropped);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(dropped.total(), 0);
    // Only a current-format file must come back byte for byte when written out again; version-1.3
    // seeds are read but not compared.
    if (!preamble.version13) { // all of a current file is read
      EXPECT_EQ(drawingImageOf(preamble.settings, head->next), bytes);
    }
    // Frees the whole list along next links, including head.
    freeObjects(head, Links::NEXT);
  }
}

void writeSeed(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream(SEEDS / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void writeSeed(const std::string& name, DrawObject* first) {
  // Fixed settings make each rewritten seed the same bytes every time.
  DrawingSettings settings{1200, 900, 60, 60, 12, 12, -1, -1};
  writeSeed(name, drawingImageOf(settings, first));
  // writeSeed takes ownership of the list and frees it; a null list writes an empty drawing.
  freeObjects(first, Links::NEXT);
}

// An object of a kind this program does not know, every kept byte set.
DrawObject* makeUnknown(int kind, int seed) {
  DrawObject* obj = newObject(kind, 0);
  // Each kept byte gets seed + i, wrapping at 256, so a reader that drops or shifts a byte changes
  // the image.
  for (size_t i = 0; i < UNKNOWN_KIND_BYTES; ++i)
    obj->keptBytes()[i] = uint8_t(seed + i);
  obj->bounds = {int16_t(seed + 50), int16_t(seed + 40), int16_t(seed), int16_t(seed + 10)};
  return obj;
}

TEST(StoredInputsTest, WriteSeedsWhenAsked) {
  // Skipped by default, so ordinary test runs never write into the source tree.
  if (!std::getenv("QUILLORA_WRITE_SEEDS"))
    GTEST_SKIP() << "set QUILLORA_WRITE_SEEDS=1 to rewrite " << SEEDS;
  fs::create_directories(SEEDS);
  writeSeed("every_kind.qlr", makeRecordSample());
  writeSeed("empty.qlr", nullptr);
  writeSeed("text.qlr", sample::described(makeText("one\r\ntwo\xE9", 2), "note"));
  writeSeed("line.qlr", makeLine(1, 2, 300, 400, 3));
  writeSeed("arcs.qlr", chain({makeArc(PIE, {0, 0, 40, 40}, {40, 20}, {20, 0}),
                               makeArc(CURVE, {0, 0, 8, 4}, {4, 0}, {0, 2})}));
  writeSeed("points.qlr", chain({makePoly(POLY, {{0, 0}, {9, 0}, {4, 7}}),
                                 makePoly(SPLINE, {{1, 1}, {5, 9}, {9, 1}, {13, 9}})}));
  writeSeed("nested_groups.qlr",
            makeGroup({makeGroup({makeGroup({sample::described(makeBox(1, 1, 4, 4), "deep")})}),
                       makeBox(0, 0, 2, 2, 1, CRVBOX)}));
  writeSeed("unknown_kinds.qlr",
            chain({sample::described(makeUnknown(99, 1), "newer"), makeBox(0, 0, 9, 9),
                   makeGroup({makeUnknown(0, 2), makeText("in a group")}), makeUnknown(-1, 3)}));
  // The v1.3 seeds are assembled from record helpers rather than drawingImageOf, and their bytes
  // are written as they are.
  writeSeed("unknown_kinds_v13.qlr",
            (preambleBytes("Quillora v1.3") + unknownRecord(12, "", true) + groupRecord(true) +
             unknownRecord(300, "", true) + groupEnd() + textRecord("after", true))
                .data);
  writeSeed("version13.qlr", (preambleBytes("Quillora v1.3") + textRecord("old", true) +
                              groupRecord(true) + boxRecord({1, 2, 3, 4}, "", true, ELLIPSE) +
                              pointRecord(UNPOLY, {{0, 0}, {5, 5}}, true) + groupEnd() +
                              boxRecord({0, 0, 9, 9}, "", true))
                                 .data);
}

} // namespace
