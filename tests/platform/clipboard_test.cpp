// The clipboard shared with other programs: formats registered by name, what other
// programs see of the private data and of a picture, and what this program reads of
// theirs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "support/window_system_test.h"

namespace {

// Copies the bytes into a movable, zeroed global block. The caller owns the block until
// SetClipboardData accepts it.
HGLOBAL blockOf(const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(bytes.size()));
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

std::string bytesOf(HANDLE handle) {
  auto* block = static_cast<HGLOBAL>(handle);
  const auto* bytes = static_cast<const char*>(GlobalLock(block));
  std::string out(bytes, GlobalSize(block));
  GlobalUnlock(block);
  return out;
}

// A picture 2540 x 1270 hundredths of a millimetre (an inch by half an inch).
HGLOBAL pictureBlock() {
  // Records a metafile whose window is 140 x 70 units from origin (80, 80), with the rectangle
  // inside it.
  HDC dc = CreateMetaFile(nullptr);
  SetWindowExt(dc, 140, 70);
  SetWindowOrg(dc, 80, 80);
  Rectangle(dc, 100, 100, 200, 130);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT));
  auto* pict = static_cast<METAFILEPICT*>(GlobalLock(block));
  *pict = {MM_ANISOTROPIC, 2540, 1270, CloseMetaFile(dc)};
  GlobalUnlock(block);
  return block;
}

std::vector<UINT> enumerated() {
  std::vector<UINT> formats;
  for (UINT f = EnumClipboardFormats(0); f != 0; f = EnumClipboardFormats(f))
    formats.push_back(f);
  return formats;
}

int pngWidth(const std::string& png) {
  // Needs 24 bytes: the 8-byte signature, the 8-byte chunk header and the width and height.
  // Anything shorter, or without "PNG" at bytes 1 to 3, gives -1.
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0)
    return -1;
  const auto* b = reinterpret_cast<const unsigned char*>(png.data());
  // The IHDR width is big-endian at offsets 16 to 19.
  return (b[16] << 24) | (b[17] << 16) | (b[18] << 8) | b[19];
}

class ClipboardTest : public WindowSystemTest {
protected:
  UINT private_ = RegisterClipboardFormat("QUILLORA");
};

TEST_F(ClipboardTest, RegisteredNamesKeepTheirNumbers) {
  EXPECT_GE(private_, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormat("quillora"), private_);
  const UINT other = RegisterClipboardFormat("Some Other Format");
  EXPECT_NE(other, private_);
  EXPECT_EQ(RegisterClipboardFormat(""), 0u);
  char name[16];
  // The return value counts characters copied, without the terminator. A buffer of 5 holds 4
  // characters, and predefined formats have no name, so they give 0.
  EXPECT_EQ(GetClipboardFormatName(private_, name, sizeof name), 8);
  EXPECT_STREQ(name, "QUILLORA");
  EXPECT_EQ(GetClipboardFormatName(other, name, 5), 4); // cut to the buffer
  EXPECT_STREQ(name, "Some");
  EXPECT_EQ(GetClipboardFormatName(CF_METAFILEPICT, name, sizeof name), 0);
}

TEST_F(ClipboardTest, OtherProgramsSeeThePrivateBytesAndThePicture) {
  // The explicit length keeps the embedded zero bytes.
  const std::string record("\x01\x00\xfd\x00zz\x00\xfd\x00", 9);
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(EmptyClipboard());
  HGLOBAL picture = pictureBlock();
  HGLOBAL data = blockOf(record);
  // On success the handle itself is returned and the clipboard takes ownership, so the test never
  // frees picture or data.
  EXPECT_EQ(SetClipboardData(CF_METAFILEPICT, picture), picture);
  EXPECT_EQ(SetClipboardData(private_, data), data);
  ASSERT_TRUE(CloseClipboard());

  // Once the clipboard is closed, other programs see the private bytes under a MIME type and the
  // picture as SVG and PNG. At 2540 hundredths of a millimetre, the picture is one inch, or 96
  // pixels, wide.
  EXPECT_EQ(ui::systemClipboardData("application/x-quillora"), record);
  const std::string svg = ui::systemClipboardData("image/svg+xml");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_EQ(pngWidth(ui::systemClipboardData("image/png")), 96); // an inch at 96 dpi

  EXPECT_TRUE(IsClipboardFormatAvailable(private_));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));

  // Read back twice: the data stays on the clipboard, the blocks are the ones set.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(GetClipboardData(private_), data);
    EXPECT_EQ(bytesOf(GetClipboardData(private_)), record);
    EXPECT_EQ(GetClipboardData(CF_METAFILEPICT), picture);
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
    const std::vector<UINT> formats = enumerated();
    // Only the two formats that were set are listed, even though SVG and PNG are offered to other
    // programs.
    EXPECT_EQ(formats.size(), 2u);
    EXPECT_EQ(CountClipboardFormats(), 2);
    CloseClipboard();
  }
}

TEST_F(ClipboardTest, DataFromAnotherProgramIsReadAndListed) {
  const std::string record("\x05\x00\xfd\x00", 4);
  ui::setSystemClipboard({{"application/x-quillora", record}, {"text/html", "<b>x</b>"}});
  EXPECT_TRUE(IsClipboardFormatAvailable(private_));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_METAFILEPICT));
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(bytesOf(GetClipboardData(private_)), record);
  // Repeated calls return the same handle: one copy is made per clipboard change.
  EXPECT_EQ(GetClipboardData(private_), GetClipboardData(private_)); // one copy per change
  std::vector<std::string> names;
  for (UINT f : enumerated())
    names.push_back(clipboardFormatDisplayName(f));
  EXPECT_EQ(names, (std::vector<std::string>{"QUILLORA", "text/html"}));
  CloseClipboard();

  // Only a picture from another program: the private format is gone, and a picture
  // that is not a metafile is listed but not handed out.
  ui::setSystemClipboard({{"image/png", "\x89PNG"}});
  EXPECT_FALSE(IsClipboardFormatAvailable(private_));
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT));
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(GetClipboardData(CF_METAFILEPICT), nullptr);
  CloseClipboard();
}

TEST_F(ClipboardTest, CallsOutOfOrderFailAndLeaveTheClipboardAlone) {
  ui::setSystemClipboard({{"text/plain", "before"}});
  HGLOBAL data = blockOf("abc");
  EXPECT_EQ(SetClipboardData(private_, data), nullptr); // not open
  EXPECT_FALSE(EmptyClipboard());
  EXPECT_EQ(EnumClipboardFormats(0), 0u);
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
  EXPECT_FALSE(CloseClipboard());
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr));                 // already open
  // After opening, SetClipboardData is refused until EmptyClipboard has been called.
  EXPECT_EQ(SetClipboardData(private_, data), nullptr); // not emptied
  EXPECT_EQ(SetClipboardData(0x7777, data), nullptr);   // no such format
  // Text from another program comes back with a terminating zero, 7 bytes in all.
  EXPECT_EQ(bytesOf(GetClipboardData(CF_TEXT)), std::string("before", 7));
  CloseClipboard();
  // No call took ownership of data, so the test frees it.
  GlobalFree(data);
  EXPECT_EQ(ui::systemClipboardData("text/plain"), "before");
}

// The handler lambda captures nothing, so the count lives at namespace scope.
int changes = 0;

TEST_F(ClipboardTest, TheChangeHandlerHearsEveryChange) {
  changes = 0;
  setClipboardChangeHandler([] { ++changes; });
  ui::setSystemClipboard({{"text/plain", "one"}});
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  // Four bytes including the zero; other programs see the text up to it.
  SetClipboardData(CF_TEXT, blockOf(std::string("two", 4)));
  CloseClipboard();
  EXPECT_EQ(ui::systemClipboardData("text/plain"), "two"); // up to the terminating zero
  setClipboardChangeHandler(nullptr);
  ui::setSystemClipboard({{"text/plain", "three"}});
  // The counted changes are the external "one" and this program's write; "three" arrives after the
  // handler is cleared.
  EXPECT_EQ(changes, 2);
}

} // namespace
