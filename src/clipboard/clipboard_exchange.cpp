/*
 * Moves objects between the drawing and the clipboard. Copying records the objects twice: as a
 * metafile picture, and as serialised records under a private registered format ended by a
 * GROUP_END word. Both go onto the clipboard only once all memory is in hand. Pasting reads the
 * private records onto the drawing's tail and makes the new objects the selection chain. With
 * followSelection the objects are walked along the selection links from first; without it, only
 * first is taken.
 */
#include "clipboard/clipboard_exchange.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "model/object_list.h"
#include "persist/clipboard_records.h"
#include "platform/clipboard.h"
#include "platform/gdi.h"
#include "platform/user.h"
#include "render/object_renderer.h"

namespace {

constexpr int kPictureMargin = 20;

RECT boundsOf(const DrawObject* first, bool followSelection) {
  return followSelection ? chainBounds(first) : objectBounds(first);
}

// The suggested size of `drawingUnits` in hundredths of a millimetre on the screen; at
// the nominal 96 dots per inch when there is no screen to ask. Wide drawings on large
// screens overflow an int on the way, so the product is taken in 64 bits.
int hundredthsOfMm(int drawingUnits, int sizeMm, int resolution) {
  // With no usable screen size, 96 dots per inch is assumed: 96 units give 2540 hundredths, one
  // inch.
  if (resolution <= 0 || sizeMm <= 0)
    return static_cast<int>(static_cast<long long>(drawingUnits) * 2540 / 96);
  // For example, 500 units on a screen of 1920 dots over 508 mm give 500*508*100/1920 = 13229,
  // which is capped at INT_MAX if larger.
  const long long size = static_cast<long long>(drawingUnits) * sizeMm * 100 / resolution;
  return static_cast<int>(std::min<long long>(size, INT_MAX));
}

HMETAFILE recordPicture(const DrawObject* first, bool followSelection) {
  const PictureWindow window = pictureWindowOf(first, followSelection);
  HDC dc = CreateMetaFile(nullptr);
  if (!dc)
    return nullptr;
  SetWindowExt(dc, window.extent.cx, window.extent.cy);
  SetWindowOrg(dc, window.origin.x, window.origin.y);
  if (followSelection)
    drawObjects(dc, first, Links::SEL_NEXT);
  else
    drawObject(dc, first);
  return CloseMetaFile(dc);
}

} // namespace

UINT drawingClipboardFormat() {
  static const UINT format = RegisterClipboardFormat("QUILLORA");
  return format;
}

bool clipboardOffersDrawing() { return IsClipboardFormatAvailable(drawingClipboardFormat()); }

PictureWindow pictureWindowOf(const DrawObject* first, bool followSelection) {
  const RECT b = boundsOf(first, followSelection);
  return {{b.left - kPictureMargin, b.top - kPictureMargin},
          {b.right - b.left + 2 * kPictureMargin, b.bottom - b.top + 2 * kPictureMargin}};
}

CopyStatus copyToClipboard(HWND window, const DrawObject* first, bool followSelection) {
  // With nothing to copy, the clipboard is left untouched and Ok is returned.
  if (!first)
    return CopyStatus::Ok;
  HDC screen = GetDC(window);
  const int horzRes = GetDeviceCaps(screen, HORZRES), vertRes = GetDeviceCaps(screen, VERTRES);
  const int horzSize = GetDeviceCaps(screen, HORZSIZE), vertSize = GetDeviceCaps(screen, VERTSIZE);
  ReleaseDC(window, screen);
  const RECT b = boundsOf(first, followSelection);

  HMETAFILE picture = recordPicture(first, followSelection);
  const size_t dataSize = clipboardDataSize(first, followSelection);
  HGLOBAL pictureBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT));
  // A size beyond 32 bits cannot be passed to GlobalAlloc, so it is treated like a failed
  // allocation.
  HGLOBAL dataBlock = dataSize <= 0xFFFFFFFFu
                          ? GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(dataSize))
                          : nullptr;
  // All three are needed, and if any is missing the others are freed before anything reaches the
  // clipboard, which keeps its old content.
  if (!picture || !pictureBlock || !dataBlock) {
    if (picture)
      DeleteMetaFile(picture);
    GlobalFree(pictureBlock);
    GlobalFree(dataBlock);
    return CopyStatus::OutOfMemory;
  }
  auto* pict = static_cast<METAFILEPICT*>(GlobalLock(pictureBlock));
  *pict = {MM_ANISOTROPIC, hundredthsOfMm(b.right - b.left + kPictureMargin, horzSize, horzRes),
           hundredthsOfMm(b.bottom - b.top + kPictureMargin, vertSize, vertRes), picture};
  GlobalUnlock(pictureBlock);
  ByteWriter out(static_cast<uint8_t*>(GlobalLock(dataBlock)), dataSize);
  serialiseObjects(first, followSelection, out);
  // The GROUP_END word after the records marks where the list ends for the reader.
  out.u16(static_cast<uint16_t>(GROUP_END));
  GlobalUnlock(dataBlock);

  if (!OpenClipboard(window)) {
    DeleteMetaFile(picture);
    GlobalFree(pictureBlock);
    GlobalFree(dataBlock);
    return CopyStatus::ClipboardBusy;
  }
  // EmptyClipboard claims the clipboard for window; after SetClipboardData the blocks belong to
  // the clipboard and are not freed here.
  EmptyClipboard();
  SetClipboardData(CF_METAFILEPICT, pictureBlock);
  SetClipboardData(drawingClipboardFormat(), dataBlock);
  CloseClipboard();
  return CopyStatus::Ok;
}

PasteResult pasteFromClipboard(HWND window, Document& doc) {
  if (!OpenClipboard(window))
    return {PasteStatus::NoData, {}};
  auto* block = static_cast<HGLOBAL>(GetClipboardData(drawingClipboardFormat()));
  if (!block) {
    CloseClipboard();
    return {PasteStatus::NoData, {}};
  }
  DrawObject* oldTail = doc.drawingTail;
  ByteReader in(static_cast<const uint8_t*>(GlobalLock(block)), GlobalSize(block));
  ReadResult read = deserialiseObjects(oldTail, in);
  GlobalUnlock(block);
  CloseClipboard();
  // A failed read, or one that linked nothing after the old tail, clears the selection.
  if (read.status != ReadStatus::Ok || !oldTail->next) {
    doc.selectionHead = doc.selectionTail = nullptr;
    return {PasteStatus::NothingRead, {}};
  }
  // The previous selection's links are left as they were: the new chain starts
  // at the first pasted object and its links equal the list's.
  doc.selectionHead = oldTail->next;
  doc.selectionTail = doc.drawingTail = read.last;
  // The old tail's selection link is cleared; the pasted objects are reached from selectionHead.
  oldTail->selNext = nullptr;
  return {PasteStatus::Ok, chainBounds(doc.selectionHead)};
}
