/*
 * Records drawing calls made on a metafile DC as MetaCall values, and plays back, copies, deletes
 * and lists them. CreateMetaFile makes a DC with a recorder, and the drawing functions append
 * calls while it is set. CloseMetaFile moves the recorded list into a MetaFileRecord and deletes
 * the DC. PlayMetaFile replays each call against a DC between SaveDC and RestoreDC, creating a
 * fresh pen, brush or font for each recorded selection and deleting those objects once the state
 * is restored. listMetaFile turns each call into one text line.
 */
#include "platform/gdi/metafile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/gdi.h"
#include "platform/gdi/device_context.h"

namespace gdi {

MetaCall metaCall(MetaCall::Op op, std::initializer_list<int> args, DWORD value) {
  MetaCall call;
  call.op = op;
  // Arguments beyond the array's size are dropped; missing ones keep their default values.
  std::copy_n(args.begin(), std::min<size_t>(args.size(), call.args.size()), call.args.begin());
  call.value = value;
  return call;
}

namespace {

MetaFileRecord* liveMetaFile(HMETAFILE mf) {
  // DeleteMetaFile zeroes the magic word before freeing the record.
  return (mf && mf->magic == MetaFileRecord::kMagic) ? mf : nullptr;
}

// A fresh object equal to the one the call recorded; owned by the caller.
GdiObject* objectOf(const MetaCall& call) {
  switch (call.op) {
  case MetaCall::Op::SelectPen:
    return CreatePenIndirect(&call.pen);
  case MetaCall::Op::SelectFont:
    return CreateFontIndirect(&call.font);
  default:
    break;
  }
  // Every op other than SelectPen and SelectFont builds a brush; play calls this only for the
  // three select ops.
  auto* brush = new GdiObject(GdiObject::Kind::Brush);
  brush->brush = call.brush;
  // A pattern brush's lbHatch is zeroed because the recorded value is a bitmap handle; the pattern
  // itself travels in the pattern fields.
  brush->brush.lbHatch = call.brush.lbStyle == BS_PATTERN ? 0 : call.brush.lbHatch;
  brush->patternMono = call.patternMono;
  brush->patternBits = call.patternBits;
  brush->patternColors = call.patternColors;
  return brush;
}

void play(HDC dc, const MetaCall& c, std::vector<GdiObject*>& created) {
  const auto& a = c.args;
  using Op = MetaCall::Op;
  switch (c.op) {
  case Op::SetMapMode:
    SetMapMode(dc, a[0]);
    break;
  case Op::SetWindowOrg:
    SetWindowOrg(dc, a[0], a[1]);
    break;
  case Op::SetWindowExt:
    SetWindowExt(dc, a[0], a[1]);
    break;
  case Op::SetViewportOrg:
    SetViewportOrg(dc, a[0], a[1]);
    break;
  case Op::SetViewportExt:
    SetViewportExt(dc, a[0], a[1]);
    break;
  case Op::SetROP2:
    SetROP2(dc, a[0]);
    break;
  case Op::SetBkMode:
    SetBkMode(dc, a[0]);
    break;
  case Op::SetBkColor:
    SetBkColor(dc, c.value);
    break;
  case Op::SetTextColor:
    SetTextColor(dc, c.value);
    break;
  case Op::SetTextAlign:
    SetTextAlign(dc, static_cast<UINT>(a[0]));
    break;
  case Op::SaveDC:
    SaveDC(dc);
    break;
  case Op::RestoreDC:
    RestoreDC(dc, a[0]);
    break;
  case Op::IntersectClipRect:
    IntersectClipRect(dc, a[0], a[1], a[2], a[3]);
    break;
  case Op::SelectPen:
  case Op::SelectBrush:
  case Op::SelectFont: {
    GdiObject* o = objectOf(c);
    // The object is added to created before selection, so it is deleted after playback whether or
    // not the selection succeeds.
    created.push_back(o);
    SelectObject(dc, o);
    break;
  }
  case Op::MoveTo:
    MoveTo(dc, a[0], a[1]);
    break;
  case Op::LineTo:
    LineTo(dc, a[0], a[1]);
    break;
  case Op::Polyline:
    Polyline(dc, c.points.data(), static_cast<int>(c.points.size()));
    break;
  case Op::Polygon:
    Polygon(dc, c.points.data(), static_cast<int>(c.points.size()));
    break;
  case Op::Rectangle:
    Rectangle(dc, a[0], a[1], a[2], a[3]);
    break;
  case Op::RoundRect:
    RoundRect(dc, a[0], a[1], a[2], a[3], a[4], a[5]);
    break;
  case Op::Ellipse:
    Ellipse(dc, a[0], a[1], a[2], a[3]);
    break;
  case Op::Arc:
    Arc(dc, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    break;
  case Op::Chord:
    Chord(dc, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    break;
  case Op::Pie:
    Pie(dc, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    break;
  case Op::SetPixel:
    SetPixel(dc, a[0], a[1], c.value);
    break;
  case Op::PatBlt:
    PatBlt(dc, a[0], a[1], a[2], a[3], c.value);
    break;
  case Op::TextOut:
    TextOut(dc, a[0], a[1], c.text.data(), static_cast<int>(c.text.size()));
    break;
  }
}

} // namespace

} // namespace gdi

HDC CreateMetaFile(const char* fileName) {
  if (fileName) {
    // Only memory metafiles exist, so a file name fails the call with an error message.
    gdi::setLastError("CreateMetaFile: only memory metafiles are supported");
    return nullptr;
  }
  auto* dc = new DeviceContext(DeviceContext::Kind::MetaFile);
  dc->recorder = std::make_unique<gdi::MetaFileRecorder>();
  return dc;
}

HMETAFILE CloseMetaFile(HDC handle) {
  DeviceContext* dc = gdi::liveDC(handle);
  if (!dc || !dc->recorder)
    return nullptr;
  auto* mf = new MetaFileRecord;
  // take() moves the calls out; deleting the DC then makes its handle invalid.
  mf->calls = dc->recorder->take();
  delete dc;
  return mf;
}

BOOL PlayMetaFile(HDC dc, HMETAFILE handle) {
  MetaFileRecord* mf = gdi::liveMetaFile(handle);
  if (!gdi::liveDC(dc) || !mf)
    return FALSE;
  // Saving first keeps the recorded map modes, selections and clipping from leaking into the
  // caller's DC; restoring also drops the references held on the created objects.
  const int level = SaveDC(dc);
  std::vector<GdiObject*> created;
  for (const gdi::MetaCall& call : mf->calls)
    gdi::play(dc, call, created);
  RestoreDC(dc, level);
  // This runs after RestoreDC because DeleteObject refuses objects still referenced by a DC state.
  for (GdiObject* o : created)
    DeleteObject(o);
  return TRUE;
}

HMETAFILE CopyMetaFile(HMETAFILE handle, const char* fileName) {
  MetaFileRecord* mf = gdi::liveMetaFile(handle);
  // File copies are not supported, so a file name returns null.
  if (!mf || fileName)
    return nullptr;
  auto* copy = new MetaFileRecord;
  copy->calls = mf->calls;
  return copy;
}

BOOL DeleteMetaFile(HMETAFILE handle) {
  MetaFileRecord* mf = gdi::liveMetaFile(handle);
  if (!mf)
    return FALSE;
  // Zeroing the magic word first makes liveMetaFile reject this handle.
  mf->magic = 0;
  delete mf;
  return TRUE;
}

namespace {

const char* opName(gdi::MetaCall::Op op) {
  using Op = gdi::MetaCall::Op;
  switch (op) {
  case Op::SetMapMode:
    return "SetMapMode";
  case Op::SetWindowOrg:
    return "SetWindowOrg";
  case Op::SetWindowExt:
    return "SetWindowExt";
  case Op::SetViewportOrg:
    return "SetViewportOrg";
  case Op::SetViewportExt:
    return "SetViewportExt";
  case Op::SetROP2:
    return "SetROP2";
  case Op::SetBkMode:
    return "SetBkMode";
  case Op::SetBkColor:
    return "SetBkColor";
  case Op::SetTextColor:
    return "SetTextColor";
  case Op::SetTextAlign:
    return "SetTextAlign";
  case Op::SaveDC:
    return "SaveDC";
  case Op::RestoreDC:
    return "RestoreDC";
  case Op::IntersectClipRect:
    return "IntersectClipRect";
  case Op::SelectPen:
    return "SelectPen";
  case Op::SelectBrush:
    return "SelectBrush";
  case Op::SelectFont:
    return "SelectFont";
  case Op::MoveTo:
    return "MoveTo";
  case Op::LineTo:
    return "LineTo";
  case Op::Polyline:
    return "Polyline";
  case Op::Polygon:
    return "Polygon";
  case Op::Rectangle:
    return "Rectangle";
  case Op::RoundRect:
    return "RoundRect";
  case Op::Ellipse:
    return "Ellipse";
  case Op::Arc:
    return "Arc";
  case Op::Chord:
    return "Chord";
  case Op::Pie:
    return "Pie";
  case Op::SetPixel:
    return "SetPixel";
  case Op::PatBlt:
    return "PatBlt";
  case Op::TextOut:
    return "TextOut";
  }
  // Reached only for a value outside the enumeration.
  return "?";
}

// How many of the integer arguments each call has.
int argCount(gdi::MetaCall::Op op) {
  using Op = gdi::MetaCall::Op;
  switch (op) {
  case Op::SetMapMode:
  case Op::SetROP2:
  case Op::SetBkMode:
  case Op::SetTextAlign:
  case Op::RestoreDC:
    return 1;
  case Op::SetWindowOrg:
  case Op::SetWindowExt:
  case Op::SetViewportOrg:
  case Op::SetViewportExt:
  case Op::MoveTo:
  case Op::LineTo:
  case Op::SetPixel:
  case Op::TextOut:
    return 2;
  case Op::IntersectClipRect:
  case Op::Rectangle:
  case Op::Ellipse:
  case Op::PatBlt:
    return 4;
  case Op::RoundRect:
    return 6;
  case Op::Arc:
  case Op::Chord:
  case Op::Pie:
    return 8;
  // Ops with no integer arguments, such as SaveDC, the selections, polylines and the colour
  // setters, print none.
  default:
    return 0;
  }
}

std::string describe(const gdi::MetaCall& c) {
  using Op = gdi::MetaCall::Op;
  std::string line = opName(c.op);
  char buf[160];
  for (int i = 0; i < argCount(c.op); ++i) {
    line += ' ';
    line += std::to_string(c.args[i]);
  }
  switch (c.op) {
  case Op::SetBkColor:
  case Op::SetTextColor:
  case Op::SetPixel:
    // The colour is printed as six hex digits: 0xFF0000 prints as color=ff0000.
    std::snprintf(buf, sizeof buf, " color=%06x", c.value);
    line += buf;
    break;
  case Op::PatBlt:
    std::snprintf(buf, sizeof buf, " rop=%08x", c.value);
    line += buf;
    break;
  case Op::SelectPen:
    std::snprintf(buf, sizeof buf, " style=%u width=%d color=%06x", c.pen.lopnStyle,
                  c.pen.lopnWidth.x, c.pen.lopnColor);
    line += buf;
    break;
  case Op::SelectBrush:
    std::snprintf(buf, sizeof buf, " style=%u color=%06x hatch=%lu", c.brush.lbStyle,
                  c.brush.lbColor,
                  static_cast<unsigned long>(c.brush.lbStyle == BS_PATTERN ? 0 : c.brush.lbHatch));
    line += buf;
    if (c.brush.lbStyle == BS_PATTERN) {
      line += " bits=";
      for (uint8_t b : c.patternBits) {
        std::snprintf(buf, sizeof buf, "%02x", b);
        line += buf;
      }
    }
    break;
  case Op::SelectFont:
    std::snprintf(buf, sizeof buf,
                  " height=%d escapement=%d weight=%d italic=%d underline=%d charset=%d face=",
                  c.font.lfHeight, c.font.lfEscapement, c.font.lfWeight, c.font.lfItalic,
                  c.font.lfUnderline, c.font.lfCharSet);
    line += buf;
    // The face name is bounded by LF_FACESIZE even when it is not terminated.
    line += std::string(c.font.lfFaceName, strnlen(c.font.lfFaceName, LF_FACESIZE));
    break;
  case Op::Polyline:
  case Op::Polygon:
    std::snprintf(buf, sizeof buf, " %zu:", c.points.size());
    line += buf;
    for (const POINT& p : c.points) {
      std::snprintf(buf, sizeof buf, " (%d,%d)", p.x, p.y);
      line += buf;
    }
    break;
  case Op::TextOut:
    // The text is quoted as it stands, without escaping.
    line.append(" \"").append(c.text).append("\"");
    break;
  default:
    break;
  }
  return line;
}

} // namespace

std::vector<std::string> listMetaFile(HMETAFILE handle) {
  std::vector<std::string> lines;
  // A dead or null handle yields an empty list.
  if (MetaFileRecord* mf = gdi::liveMetaFile(handle))
    for (const gdi::MetaCall& call : mf->calls)
      lines.push_back(describe(call));
  return lines;
}
