// The clipboard's private data: what a copy writes, what a paste adds, and pasting
// damaged data. The fuzzer's seeds for the clipboard reader are checked (and, with
// QUILLORA_WRITE_SEEDS=1, rewritten) here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/clipboard_reader_check.h"
#include "model/object_heap.h"
#include "persist/drawing_bytes.h"
#include "persist/object_compare.h"
#include "support/sample_drawing.h"

namespace {

namespace fs = std::filesystem;
// Seeds live in the source tree; the seed test reads every file here and, only when
// QUILLORA_WRITE_SEEDS is set, rewrites the four known ones first.
const fs::path SEEDS = fs::path(QUILLORA_SOURCE_DIR) / "fuzz/corpus/clipboard_reader";

// A drawing of one box; tests paste after it and free it whole.
class ClipboardRecordsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // existing is the one object in the drawing and also the first in the head's selection chain;
    // every paste goes after it.
    head->next = head->selNext = existing;
    existing->prev = head;
  }
  void TearDown() override {
    // Frees the whole list by next links, pasted objects included; the live block count must match
    // the count taken before head and existing were built.
    freeObjects(head, Links::NEXT);
    EXPECT_EQ(heapLiveBlocks(), liveAtStart) << "blocks leaked";
  }
  ReadResult paste(const std::vector<uint8_t>& bytes) {
    ByteReader in(bytes.data(), bytes.size());
    return deserialiseObjects(existing, in);
  }
  DrawObject* pasted() const { return existing->next; }

  // Declared before head and existing, so it is set before their blocks are allocated and they
  // count as leaks if never freed.
  long liveAtStart = heapLiveBlocks();
  DrawObject* head = newObject(LIST_HEAD, 0);
  DrawObject* existing = makeBox(0, 0, 5, 5);
};

TEST_F(ClipboardRecordsTest, CopyAndPasteKeepEveryKindAndGroupStructure) {
  DrawObject* original = makeRecordSample();
  const std::vector<uint8_t> bytes = clipboardData(original, true);
  // The chain's record bytes plus one two-byte closing word.
  EXPECT_EQ(bytes.size(), chainByteSize(original) + 2u);
  // The last object is a group: its own end word and the closing one.
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 4, bytes.end()),
            (std::vector<uint8_t>{0xFD, 0, 0xFD, 0}));

  ReadResult result = paste(bytes);
  ASSERT_EQ(result.status, ReadStatus::Ok);
  EXPECT_EQ(result.dropped.total(), 0);
  expectSameObjects(original, pasted());
  expectReaderLinks(pasted(), existing);
  // The pasted objects join the selection chain directly after existing.
  EXPECT_EQ(existing->selNext, pasted());
  EXPECT_EQ(result.last->kind, GROUP);
  EXPECT_EQ(result.last->next, nullptr);

  // The same data pasted again adds a second copy after the first.
  ByteReader again(bytes.data(), bytes.size());
  // Passing the last object of the first paste as the anchor appends the second copy after it.
  ReadResult second = deserialiseObjects(result.last, again);
  ASSERT_EQ(second.status, ReadStatus::Ok);
  expectSameObjects(original, result.last->next);
  freeObjects(original, Links::NEXT);
}

TEST_F(ClipboardRecordsTest, CopyFollowsTheSelectionChainOrOneObjectAlone) {
  DrawObject* a = makeBox(1, 1, 2, 2);
  DrawObject* b = makeText("b");
  DrawObject* c = makeGroup({makeLine(0, 0, 9, 9, 1), makeBox(3, 3, 4, 4, 0, ELLIPSE)});
  DrawObject* list = chain({a, b, c});
  // Selection order c then a reverses drawing order; copying with true follows it, so the paste is
  // the group and then the box, with b left out.
  c->selNext = a; // selected c, then a: drawn order differs
  a->selNext = nullptr;

  ASSERT_EQ(paste(clipboardData(c, true)).status, ReadStatus::Ok);
  EXPECT_EQ(listShape(pasted()), "GROUP(LINE ELLIPSE) BOX");
  // With false only c itself is written, so a's bytes drop out of the expected size.
  EXPECT_EQ(clipboardData(c, false).size(), chainByteSize(c) - chainByteSize(a) + 2u);
  EXPECT_EQ(clipboardData(b, false).size(), 56u + 2u + 2u); // "b" and its NUL
  freeObjects(list, Links::NEXT);
}

TEST_F(ClipboardRecordsTest, DamagedDataAddsWholeObjectsOnly) {
  const Bytes box = boxRecord({1, 2, 3, 4});
  const Bytes group = groupRecord() + boxRecord({5, 5, 6, 6}) + groupRecord() +
                      boxRecord({7, 7, 8, 8}) + groupEnd() + groupEnd();
  Bytes deep;
  // Running i up to MAX_GROUP_DEPTH inclusive opens one group more than the limit allows.
  for (int i = 0; i <= MAX_GROUP_DEPTH; ++i)
    deep += groupRecord();
  deep += box;
  struct Case {
    const char* name;
    Bytes bytes;
    ReadStatus status;
    const char* shape;
  };
  // Cut or unclosed data still reports Ok but keeps only objects read whole; a group whose end
  // word is missing is dropped with all its members, leaving the lone box. Only the final closing
  // word may be left off. Nesting too deep is the one failure, and then nothing is added, not even
  // the leading box.
  const Case cases[] = {
      {"nothing", Bytes(), ReadStatus::Ok, ""},
      {"only the closing word", groupEnd(), ReadStatus::Ok, ""},
      {"whole", box + group + groupEnd(), ReadStatus::Ok, "BOX GROUP(BOX GROUP(BOX))"},
      {"no closing word", box + group, ReadStatus::Ok, "BOX GROUP(BOX GROUP(BOX))"},
      {"no end to the group", box + group.prefix(group.data.size() - 2) + groupEnd().cut(1),
       ReadStatus::Ok, "BOX"},
      {"cut in the inner group", box + group.prefix(group.data.size() - 3), ReadStatus::Ok, "BOX"},
      {"cut after the inner group", box + group.prefix(group.data.size() - 2), ReadStatus::Ok,
       "BOX"},
      {"cut in a record", box + box.prefix(10), ReadStatus::Ok, "BOX"},
      {"nested too deeply", box + deep, ReadStatus::NestedTooDeeply, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadResult result = paste(c.bytes.data);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(listShape(pasted()), c.shape);
    if (pasted())
      expectReaderLinks(pasted(), existing);
    // Frees what this case pasted and detaches it from existing, so the next case starts from the
    // single box.
    freeObjects(pasted(), Links::NEXT);
    existing->next = existing->selNext = nullptr;
  }
  // Every prefix of good data keeps the reader's promises.
  DrawObject* sample = makeRecordSample();
  const std::vector<uint8_t> all = clipboardData(sample, true);
  freeObjects(sample, Links::NEXT);
  // Every length from zero to the whole data is checked.
  for (size_t n = 0; n <= all.size(); ++n)
    checkClipboardReader(all.data(), n); // aborts on a broken promise
}

TEST_F(ClipboardRecordsTest, OutOfMemoryAddsNothing) {
  DrawObject* original = makeRecordSample();
  const std::vector<uint8_t> bytes = clipboardData(original, true);
  // The fifth allocation fails partway through the sample; nothing may be linked, and TearDown
  // catches any partial object left unfreed.
  heapFailAllocation(5);
  ReadResult result = paste(bytes);
  // Reset straight after the paste so the frees and checks that follow are not affected.
  heapFailAllocation(0);
  EXPECT_EQ(result.status, ReadStatus::OutOfMemory);
  EXPECT_EQ(pasted(), nullptr);
  EXPECT_EQ(existing->selNext, nullptr);
  freeObjects(original, Links::NEXT);
}

// Reads the whole file as raw bytes.
std::vector<uint8_t> contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void writeSeed(const std::string& name, DrawObject* first) {
  // Writes the clipboard bytes of first, following its selection chain, then frees the objects.
  const std::vector<uint8_t> bytes = clipboardData(first, true);
  std::ofstream(SEEDS / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  freeObjects(first, Links::NEXT);
}

TEST(ClipboardSeedsTest, SeedsPasteWhole) {
  if (std::getenv("QUILLORA_WRITE_SEEDS")) {
    fs::create_directories(SEEDS);
    writeSeed("every_kind.bin", makeRecordSample());
    writeSeed("one_text.bin", sample::described(makeText("one\r\ntwo"), "note"));
    writeSeed("nested_groups.bin",
              makeGroup({makeGroup({makeGroup({makeBox(1, 1, 4, 4)})}), makeLine(0, 0, 2, 2, 1)}));
    writeSeed("points.bin", chain({makePoly(POLY, {{0, 0}, {9, 0}, {4, 7}}),
                                   makePoly(SPLINE, {{1, 1}, {5, 9}, {9, 1}})}));
  }
  int seeds = 0;
  for (const auto& entry : fs::directory_iterator(SEEDS)) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::vector<uint8_t> bytes = contents(entry.path());
    // The reader check runs first and aborts on a broken promise; then the paste must drop nothing
    // and leave at least two objects after the returned head.
    checkClipboardReader(bytes.data(), bytes.size());
    ReadResult result{};
    DrawObject* head = pasteInto(bytes.data(), bytes.size(), &result);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(result.dropped.total(), 0);
    EXPECT_NE(head->next->next, nullptr);
    freeObjects(head, Links::NEXT);
    ++seeds;
  }
  // At least the four written seeds; any other file in the folder is checked the same way.
  EXPECT_GE(seeds, 4);
}

} // namespace
