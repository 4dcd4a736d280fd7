// The drawing object record: one graphic object of a drawing.
//
// Every object is one heap block: this fixed part followed by its variable part
// (the text bytes of an ABC, the points of a point kind, the kept bytes of an
// unknown kind). Descriptions live in a
// block of their own. The in-memory field order is ours; the stored image (files,
// clipboard) is produced field by field by persist/object_records.
//
// Ownership: a record owns its description and, for a GROUP, its child list.
// Every record belongs to exactly one list (drawing, group, undo snapshot or
// library); the selection chain threads through records but owns none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

enum ObjectKind : int16_t {
  ABC = 1, // text block
  LINE = 2,
  BOX = 3,
  CRVBOX = 4,
  ELLIPSE = 5,
  CURVE = 6, // elliptical arc
  SLICE = 7, // chord
  PIE = 8,
  POLY = 9,    // closed polygon
  UNPOLY = 10, // open polyline
  SPLINE = 11,
  GROUP_END = 253, // only in stored sequences
  GROUP = 254,
  LIST_HEAD = 255, // list sentinel
};

// Tool numbers: 0 is the pointer, 1..11 create the kind of the same number.
constexpr int PTR = 0;
constexpr int TOOL_COUNT = 12;

// Line arrowhead flags.
constexpr int16_t ARROW_RIGHT = 1; // at the end with the larger x (x2,y2 when vertical)
constexpr int16_t ARROW_LEFT = 2;  // at the end with the smaller x (x1,y1 when vertical)

// Text styles and face codes (the Font menu's command numbers).
constexpr int16_t STYLE_NORMAL = 70, STYLE_BOLD = 71, STYLE_ITALIC = 72, STYLE_UNDERLINE = 73;
constexpr int16_t FACE_COURIER = 60, FACE_ARIAL = 61, FACE_TMSRMN = 62, FACE_SYMBOL = 63,
                  FACE_WINGDINGS = 64, FACE_ROMAN = 67, FACE_MODERN = 68, FACE_SCRIPT = 69;

// Groups nest at most this many levels, a group of plain objects being one:
// the file and clipboard readers refuse deeper input rather than risk the stack
// in every recursive walk, so Group never makes such a drawing either.
constexpr int MAX_GROUP_DEPTH = 256;

// A LINE's bounds keep this margin around its end points.
constexpr int LINE_MARGIN = 12;

// Size of the fixed part of a record in its stored image.
constexpr int RECORD_HEADER_BYTES = 56;

// An object of a kind this program does not know (made by a newer program) is
// kept so that saving gives it back: it keeps, as its variable part, the bytes
// of its stored fixed part that have no field here, in their stored order (the
// description's link word, the four link words, the 16-byte kind tail). It is
// drawn as nothing and never hit.
constexpr size_t UNKNOWN_KIND_BYTES = 26;

struct Bounds16 {
  int16_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Bounds16&, const Bounds16&) = default;
};

struct Point16 {
  int16_t x = 0, y = 0;
  friend bool operator==(const Point16&, const Point16&) = default;
};

struct DrawObject {
  int16_t kind;
  Bounds16 bounds; // as stored: a file may hold left > right or top > bottom
  int16_t penStyle;
  int16_t penWidth;
  uint32_t penColor;
  int16_t brushStyle;
  int16_t brushHatch;
  uint32_t brushColor;
  int16_t bkMode;
  uint16_t descLength; // bytes of desc including its NUL; 0 exactly when desc is null
  char* desc;

  DrawObject* selNext; // selection chain; inside a group, the next child
  DrawObject* child;   // first child of a GROUP
  DrawObject* next;    // next object of the owning list (drawn later)
  DrawObject* prev;    // previous object of the owning list

  // Kind tail. Only the fields of the object's kind are meaningful; the rest stay 0.
  // ABC
  int16_t textFace, textSize, textStyle;
  uint16_t textLength; // bytes of text including NUL
  int16_t lineCount, escapement;
  // LINE
  int16_t x1, y1, x2, y2, arrowFlags, arrowStyle;
  // CURVE, SLICE, PIE
  int16_t startX, startY, endX, endY;
  Bounds16 ellipse;
  // POLY, UNPOLY, SPLINE
  int16_t pointCount;

  // The variable part follows the record in the same block.
  char* text() { return reinterpret_cast<char*>(this + 1); }
  const char* text() const { return reinterpret_cast<const char*>(this + 1); }
  Point16* points() { return reinterpret_cast<Point16*>(this + 1); }
  const Point16* points() const { return reinterpret_cast<const Point16*>(this + 1); }
  std::span<Point16> pointList() { return {points(), pointCount > 0 ? size_t(pointCount) : 0}; }
  std::span<const Point16> pointList() const {
    return {points(), pointCount > 0 ? size_t(pointCount) : 0};
  }
  uint8_t* keptBytes() { return reinterpret_cast<uint8_t*>(this + 1); }
  const uint8_t* keptBytes() const { return reinterpret_cast<const uint8_t*>(this + 1); }
};

inline bool isPointKind(int kind) { return kind == POLY || kind == UNPOLY || kind == SPLINE; }
inline bool isArcKind(int kind) { return kind == CURVE || kind == SLICE || kind == PIE; }

// Codes that name no object of this program. LIST_HEAD and GROUP_END mark lists
// and stored sequences and are no objects at all.
inline bool isUnknownKind(int kind) {
  bool known = (kind >= ABC && kind <= SPLINE) || kind == GROUP;
  return !known && kind != LIST_HEAD && kind != GROUP_END;
}

// Bytes of the variable part: the text for ABC, the points for the point kinds,
// the kept bytes for an unknown kind.
inline size_t variableBytes(const DrawObject* obj) {
  if (obj->kind == ABC)
    return obj->textLength;
  if (isPointKind(obj->kind))
    return 4 * static_cast<size_t>(obj->pointCount > 0 ? obj->pointCount : 0);
  if (isUnknownKind(obj->kind))
    return UNKNOWN_KIND_BYTES;
  return 0;
}

// Bytes a record's stored image holds after its fixed part and description: the
// text or the points. An unknown kind's kept bytes belong to its fixed part.
inline size_t storedExtensionBytes(const DrawObject* obj) {
  return isUnknownKind(obj->kind) ? 0 : variableBytes(obj);
}
