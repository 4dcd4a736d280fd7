/*
 * Tests the object record layer without files. Objects are written into an exactly sized buffer
 * through ByteWriter and read back through a ByteReader into a sentinel that the fixture owns. The
 * cases pin the byte layout of each kind and the version 1.3 layout without description words.
 * They also show how damaged input is cut off or skipped and counted, and how unknown kinds are
 * kept byte for byte. Refusals and allocation failures must change nothing, and each test must
 * leave the heap's live block count as it found it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/object_heap.h"
#include "persist/drawing_bytes.h"
#include "persist/object_compare.h"
#include "persist/object_records.h"
#include "support/sample_drawing.h"

namespace {

// The buffer is sized by objectRecordsSize, so the writer must fill it exactly, neither
// overflowing nor leaving bytes unwritten; this checks the size calculation and the writer against
// each other.
std::vector<uint8_t> recordsOf(const DrawObject* first) {
  std::vector<uint8_t> out(objectRecordsSize(first));
  ByteWriter writer(out.data(), out.size());
  writeObjects(first, writer);
  EXPECT_FALSE(writer.overflowed());
  EXPECT_EQ(writer.written(), out.size());
  return out;
}

// Every test must leave the heap as it found it; `head` is a list sentinel
// that reads link after and that is freed with whatever it holds.
class ObjectRecordsTest : public ::testing::Test {
protected:
  // Allocation failures are switched off before freeing; the sentinel is freed together with
  // whatever list the test left on it.
  void TearDown() override {
    heapFailAllocation(0);
    freeObjects(head, Links::NEXT);
    EXPECT_EQ(heapLiveBlocks(), liveAtStart) << "blocks leaked";
  }

  // Reads into the fixture's sentinel; version13 selects the older layout without description
  // words.
  ReadResult read(const std::vector<uint8_t>& bytes, bool version13 = false) {
    ByteReader in(bytes.data(), bytes.size());
    return readObjects(head, false, in, version13);
  }

  // Declared before head, so the sentinel's own allocation falls after the baseline and is freed
  // again in TearDown.
  long liveAtStart = heapLiveBlocks();
  DrawObject* head = newObject(LIST_HEAD, 0);
};

TEST_F(ObjectRecordsTest, RoundTripKeepsEveryKindFieldAndGroupStructure) {
  DrawObject* original = makeRecordSample();
  std::vector<uint8_t> bytes = recordsOf(original);

  ReadResult result = read(bytes);
  ASSERT_EQ(result.status, ReadStatus::Ok);
  EXPECT_EQ(
      listShape(head->next),
      "ABC LINE BOX CRVBOX ELLIPSE CURVE SLICE PIE POLY UNPOLY GROUP(ELLIPSE GROUP(SPLINE ABC))");
  expectSameObjects(original, head->next);
  // Links are checked from the sentinel: the first object's prev is head, and head's selNext
  // follows head's next.
  expectReaderLinks(head->next, head);
  EXPECT_EQ(head->selNext, head->next);
  // last is the final top-level object, here the closing group, and nothing follows it.
  EXPECT_EQ(result.last->next, nullptr);
  EXPECT_EQ(result.last->kind, GROUP);
  // Writing what was read must give the same bytes again, so no field is lost or normalised along
  // the way.
  EXPECT_EQ(recordsOf(head->next), bytes) << "writing what was read changes the bytes";
  freeObjects(original, Links::NEXT);
}

TEST_F(ObjectRecordsTest, RecordsAreLaidOutFieldByField) {
  // The expected bytes go record by record: kind, bounds, pen style, width and colour, brush
  // style, hatch and colour, background mode, description length, a link word, the description
  // with its NUL, four link words, then the kind's own tail.
  DrawObject* line = sample::distinctlyStyled(makeLine(100, 50, 40, 80), 2);
  line->arrowFlags = ARROW_LEFT, line->arrowStyle = 5;
  setDescription(line, "ab");
  DrawObject* group = makeGroup({sample::distinctlyStyled(makePoly(POLY, {{1, -2}, {300, 4}}), 3)});
  DrawObject* text = makeText("hi");
  text->escapement = 2700;
  DrawObject* first = chain({line, group, text});

  Bytes expected;
  // The line's bounds are stored as 28, 38, 112, 92, while its end points follow in the tail as
  // given; the arrow flags and style come after them, then 4 zero bytes.
  expected.word(LINE).word(28).word(38).word(112).word(92).word(2).word(3).dword(RGB(2, 4, 6));
  expected.word(2).word(2).dword(RGB(253, 2, 7)).word(1).word(3).word(0).raw("ab").zeros(1);
  expected.zeros(8).word(100).word(50).word(40).word(80).word(ARROW_LEFT).word(5).zeros(4);
  // The group carries its only child's bounds, an all-zero style, no description, zero link words
  // and a 16-byte zero tail; its child follows it and GROUP_END closes it.
  expected.word(GROUP).word(1).word(-2).word(300).word(4).zeros(18).word(0).word(0).zeros(8 + 16);
  expected.word(POLY).word(1).word(-2).word(300).word(4).word(3).word(4).dword(RGB(3, 6, 9));
  expected.word(3).word(3).dword(RGB(252, 3, 7)).word(2).word(0).word(0).zeros(8);
  expected.word(2).word(1).word(-2).word(300).word(4).zeros(14).word(GROUP_END);
  // The text has zero bounds and style, then face, size, style, a text length of 3 (the two
  // letters and the NUL), line count 1, escapement 2700, the text itself and 4 bytes of slack.
  expected.word(ABC).zeros(8).word(0).word(0).dword(0).word(0).word(0).dword(0).word(0);
  expected.word(0).word(0).zeros(8).word(FACE_ARIAL).word(13).word(STYLE_NORMAL).word(3);
  expected.word(1).word(2700).raw("hi").zeros(1).zeros(4);
  EXPECT_EQ(recordsOf(first), expected.data);
  freeObjects(first, Links::NEXT);
}

TEST_F(ObjectRecordsTest, Version13RecordsReadWithoutDescriptions) {
  // Version 1.3 records have no description length or link word, so reading with version13 must
  // still find the start of each later record; no object gets a description.
  Bytes bytes = boxRecord({1, 2, 3, 4}, "", true, ELLIPSE) + groupRecord(true) +
                textRecord("old\r\ntext", true) + pointRecord(UNPOLY, {{1, 1}, {2, 2}}, true) +
                groupEnd() + boxRecord({5, 6, 7, 8}, "", true);

  ASSERT_EQ(read(bytes.data, true).status, ReadStatus::Ok);
  EXPECT_EQ(listShape(head->next), "ELLIPSE GROUP(ABC UNPOLY) BOX");
  const DrawObject* ellipse = head->next;
  EXPECT_EQ(ellipse->bounds, (Bounds16{1, 2, 3, 4}));
  EXPECT_EQ(ellipse->penWidth, STYLE_PEN_WIDTH);
  EXPECT_EQ(ellipse->penColor, STYLE_PEN_COLOR);
  EXPECT_EQ(ellipse->brushColor, STYLE_BRUSH_COLOR);
  EXPECT_EQ(ellipse->bkMode, 2);
  const DrawObject* text = ellipse->next->child;
  // The text keeps its CR LF pair exactly as stored.
  EXPECT_STREQ(text->text(), "old\r\ntext");
  EXPECT_EQ(text->next->points()[1], (Point16{2, 2}));
  for (const DrawObject* o = head->next; o; o = o->next)
    EXPECT_EQ(o->desc, nullptr);
  expectReaderLinks(head->next, head);
}

// Damaged and hostile inputs: the reader keeps what came before the damage and
// counts what it leaves out.
TEST_F(ObjectRecordsTest, MalformedInputsKeepWhatCameBeforeTheDamageAndCountTheRest) {
  const Bytes box = boxRecord({0, 0, 5, 5});
  Bytes nested;
  std::string nestedShape = "BOX";
  // MAX_GROUP_DEPTH groups nested one inside the next, around a box: the deepest nesting that is
  // still read.
  for (int i = 0; i < MAX_GROUP_DEPTH; ++i) {
    nested += groupRecord();
    nestedShape = "GROUP(" + nestedShape + ")";
  }
  nested += box;
  // Reading stops at a record cut short, at an impossible point count or at a top-level GROUP_END,
  // so boxes after them are lost without further counts. Empty texts, short point lists, empty
  // groups and records of the sentinel's kind are skipped, and reading goes on. A group still open
  // at the end of input is closed there and dropped if it has no children.
  struct Case {
    const char* name;
    Bytes bytes;
    std::string shape;
    DropCounts dropped;
  } cases[] = {
      {"empty input", Bytes(), "", {}},
      {"one stray byte", box + Bytes().raw("x"), "BOX", {.cutShort = 1}},
      {"record cut in its fixed part", box + box.prefix(20), "BOX", {.cutShort = 1}},
      {"record cut in its description",
       box + boxRecord({1, 1, 2, 2}, "long text").cut(30),
       "BOX",
       {.cutShort = 1}},
      {"record cut in its points",
       box + pointRecord(POLY, {{1, 1}, {2, 2}, {3, 3}}).cut(20),
       "BOX",
       {.cutShort = 1}},
      {"record cut in its text slack", box + textRecord("abc").cut(1), "BOX", {.cutShort = 1}},
      {"unknown kind cut in its tail", box + unknownRecord(99).cut(1), "BOX", {.cutShort = 1}},
      {"description longer than the input",
       box + recordHead(BOX, {}, "", false, 0xFFFF) + box,
       "BOX",
       {.cutShort = 1}},
      {"text longer than the input", box + textRecord("", false, 0xFFFF), "BOX", {.cutShort = 1}},
      {"point count longer than the input",
       box + pointRecord(SPLINE, {}, false, 32767),
       "BOX",
       {.cutShort = 1}},
      {"negative point count ends reading",
       box + pointRecord(POLY, {{1, 1}}, false, -1) + box,
       "BOX",
       {.impossibleLength = 1}},
      {"point objects with fewer than two points are dropped",
       pointRecord(UNPOLY, {{1, 1}}) + box + pointRecord(SPLINE, {}),
       "BOX",
       {.tooFewPoints = 2}},
      {"text without bytes is dropped", textRecord("", false, 0) + box, "BOX", {.emptyText = 1}},
      {"records of the sentinel's code are dropped",
       boxRecord({}, "d", false, LIST_HEAD) + box + boxRecord({}, "", false, LIST_HEAD),
       "BOX",
       {.sentinelKind = 2}},
      {"GROUP_END at the top level ends reading",
       box + groupEnd() + box,
       "BOX",
       {.strayGroupEnd = 1}},
      {"GROUP_END at the very end loses nothing", box + groupEnd(), "BOX", {}},
      {"missing GROUP_END", groupRecord() + box + groupRecord() + box, "GROUP(BOX GROUP(BOX))", {}},
      {"group without children is dropped",
       groupRecord() + groupEnd() + box + groupRecord(),
       "BOX",
       {.emptyGroup = 2}},
      {"group whose only child is dropped goes too",
       groupRecord() + textRecord("", false, 0) + groupEnd() + box,
       "BOX",
       {.emptyText = 1, .emptyGroup = 1}},
      {"group cut short keeps the children before the cut",
       groupRecord() + box + box.prefix(40),
       "GROUP(BOX)",
       {.cutShort = 1}},
      {"deepest nesting allowed", nested, nestedShape, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadResult result = read(c.bytes.data);
    ASSERT_EQ(result.status, ReadStatus::Ok);
    EXPECT_EQ(listShape(head->next), c.shape);
    EXPECT_EQ(result.dropped, c.dropped);
    // The expected last is found by walking the top-level list from the sentinel, so an empty read
    // must report the sentinel itself.
    const DrawObject* last = head;
    while (last->next)
      last = last->next;
    EXPECT_EQ(result.last, last);
    expectReaderLinks(head->next, head);
    // The read objects are freed and the sentinel emptied, so the next case starts from nothing.
    freeObjects(head->next, Links::NEXT);
    head->next = nullptr;
  }
}

// Records from a newer program: kept whole, in groups too, and written back
// exactly as they came, link words and kind tail included.
TEST_F(ObjectRecordsTest, UnknownKindsAreKeptAndWrittenBackByteForByte) {
  Bytes group = groupRecord();
  // Bytes 30 to 39 are the link word after the description length plus the four link words. The
  // writer stores zeros there for a known kind, while the unknown records keep their stored link
  // words, so only the group's are zeroed.
  std::fill(group.data.begin() + 30, group.data.begin() + 40, 0); // our writer's zero link words
  Bytes bytes = unknownRecord(99, "from a newer program") + unknownRecord(0) + unknownRecord(-1) +
                group + unknownRecord(12) + groupEnd() + unknownRecord(252) + unknownRecord(300);

  ReadResult result = read(bytes.data);
  ASSERT_EQ(result.status, ReadStatus::Ok);
  EXPECT_EQ(result.dropped, DropCounts{});
  EXPECT_EQ(listShape(head->next), "KIND99 KIND0 KIND-1 GROUP(KIND12) KIND252 KIND300");
  EXPECT_EQ(head->next->bounds, (Bounds16{40, 30, 20, 10})) << "stored words, not normalised";
  EXPECT_STREQ(head->next->desc, "from a newer program");
  expectReaderLinks(head->next, head);
  EXPECT_EQ(recordsOf(head->next), bytes.data);
  freeObjects(head->next, Links::NEXT);
  head->next = nullptr;

  // From a version 1.3 file: written with an empty description, the rest as read.
  Bytes old = unknownRecord(77, "", true);
  // A version 1.3 record has no description words. Writing it back inserts four zero bytes after
  // the first 28 (kind, bounds, style) and copies the rest: 28 + 4 + 24 = 56 bytes.
  ASSERT_EQ(read(old.data, true).status, ReadStatus::Ok);
  std::vector<uint8_t> written = recordsOf(head->next);
  ASSERT_EQ(written.size(), size_t(RECORD_HEADER_BYTES));
  EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.begin() + 28),
            std::vector<uint8_t>(old.data.begin(), old.data.begin() + 28));
  EXPECT_EQ(std::vector<uint8_t>(written.begin() + 28, written.begin() + 32),
            std::vector<uint8_t>(4, 0));
  EXPECT_EQ(std::vector<uint8_t>(written.begin() + 32, written.end()),
            std::vector<uint8_t>(old.data.begin() + 28, old.data.end()));
}

TEST_F(ObjectRecordsTest, DescriptionsAndTextsAlwaysEndInNul) {
  // The stored lengths cover 3 bytes with no NUL among them. The reader keeps descLength 3 but
  // puts a NUL in the last byte, which leaves two characters of each.
  Bytes bytes = recordHead(BOX, {}, "abc", false, 3).zeros(16) + textRecord("xyz", false, 3);
  ASSERT_EQ(read(bytes.data).status, ReadStatus::Ok);
  EXPECT_EQ(head->next->descLength, 3);
  EXPECT_STREQ(head->next->desc, "ab");
  EXPECT_STREQ(head->next->next->text(), "xy");
}

TEST_F(ObjectRecordsTest, GroupsNestedTooDeeplyAreRefusedAndNothingChanges) {
  DrawObject* kept = makeBox(0, 0, 1, 1);
  // A box already on the sentinel must stay there, selNext included, when MAX_GROUP_DEPTH + 1
  // nested groups are refused, even though a readable box comes first.
  head->next = head->selNext = kept;
  Bytes bytes = boxRecord({});
  for (int i = 0; i <= MAX_GROUP_DEPTH; ++i)
    bytes += groupRecord();
  bytes += boxRecord({});

  ReadResult result = read(bytes.data);
  EXPECT_EQ(result.status, ReadStatus::NestedTooDeeply);
  // A refused read reports no last object.
  EXPECT_EQ(result.last, nullptr);
  EXPECT_EQ(head->next, kept);
  EXPECT_EQ(head->selNext, kept);
}

TEST_F(ObjectRecordsTest, LengthsBeyondTheInputAllocateNothing) {
  // A description length of 0xFFFF, a text length of 0xFFFF and a point count of 32767, each
  // larger than the bytes that follow.
  const Bytes cases[] = {
      recordHead(BOX, {}, "", false, 0xFFFF).zeros(200),
      textRecord("", false, 0xFFFF),
      pointRecord(POLY, {{1, 1}, {2, 2}}, false, 32767),
  };
  for (const Bytes& bytes : cases) {
    heapFailAllocation(1); // any allocation would turn the result into a failure
    // Ok with an empty list shows that each oversized length was checked against the remaining
    // input before any allocation.
    EXPECT_EQ(read(bytes.data).status, ReadStatus::Ok);
    EXPECT_EQ(head->next, nullptr);
  }
}

TEST_F(ObjectRecordsTest, RunningOutOfMemoryAnywhereFreesEverythingRead) {
  DrawObject* original = makeRecordSample();
  std::vector<uint8_t> bytes = recordsOf(original);
  freeObjects(original, Links::NEXT);
  DrawObject* kept = makeBox(0, 0, 1, 1);
  head->next = kept;
  // The count with kept in place. Every failed pass must return to it, so whatever a failed read
  // allocated has been freed.
  long live = heapLiveBlocks();

  int failures = 0;
  for (long n = 1;; ++n) {
    // Pass n fails allocation n; the loop ends at the first pass that needs fewer than n
    // allocations and succeeds.
    heapFailAllocation(n);
    ReadResult result = read(bytes);
    heapFailAllocation(0);
    // The successful pass put its list on the sentinel in kept's place, so that list is freed and
    // kept is put back for TearDown.
    if (result.status == ReadStatus::Ok) {
      freeObjects(head->next, Links::NEXT);
      head->next = kept;
      break;
    }
    ++failures;
    // Each failure must report running out of memory and leave the sentinel's list as it was.
    EXPECT_EQ(result.status, ReadStatus::OutOfMemory);
    EXPECT_EQ(head->next, kept);
    EXPECT_EQ(heapLiveBlocks(), live) << "after failing allocation " << n;
  }
  EXPECT_EQ(failures, 15 + 5); // every object and every description of the sample
}

} // namespace
