// Field-by-field comparison of object lists, and a compact picture of a list's
// shape ("BOX GROUP(POLY ABC)") for tables of cases.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/draw_object.h"
#include "persist/object_records.h"

inline void PrintTo(const DropCounts& d, std::ostream* os) {
  *os << "{cutShort " << d.cutShort << ", impossibleLength " << d.impossibleLength
      << ", sentinelKind " << d.sentinelKind << ", emptyText " << d.emptyText << ", tooFewPoints "
      << d.tooFewPoints << ", emptyGroup " << d.emptyGroup << ", strayGroupEnd " << d.strayGroupEnd
      << "}";
}

// The kind's name, or "KIND" and its number for a code that names no kind.
inline std::string kindLabel(int kind) {
  static const char* const names[] = {"?",     "ABC",   "LINE", "BOX",  "CRVBOX", "ELLIPSE",
                                      "CURVE", "SLICE", "PIE",  "POLY", "UNPOLY", "SPLINE"};
  if (kind >= ABC && kind <= SPLINE)
    return names[kind];
  return kind == GROUP ? "GROUP" : "KIND" + std::to_string(kind);
}

inline std::string listShape(const DrawObject* first) {
  std::string s;
  for (const DrawObject* o = first; o; o = o->next) {
    if (!s.empty())
      s += ' ';
    s += kindLabel(o->kind);
    if (o->kind == GROUP)
      s += "(" + listShape(o->child) + ")";
  }
  return s;
}

// Every object of the list from `first` as the reader must link it: selNext
// equal to next, prev pointing back (the first one's to `before`), no stray
// child, and the same at every depth.
inline void expectReaderLinks(const DrawObject* first, const DrawObject* before) {
  const DrawObject* prev = before;
  for (const DrawObject* o = first; o; prev = o, o = o->next) {
    EXPECT_EQ(o->selNext, o->next);
    EXPECT_EQ(o->prev, prev);
    if (o->kind == GROUP)
      expectReaderLinks(o->child, nullptr);
    else
      EXPECT_EQ(o->child, nullptr);
  }
}

inline void expectSameObject(const DrawObject* a, const DrawObject* b) {
  EXPECT_EQ(a->kind, b->kind);
  EXPECT_EQ(a->bounds, b->bounds);
  EXPECT_EQ(a->penStyle, b->penStyle);
  EXPECT_EQ(a->penWidth, b->penWidth);
  EXPECT_EQ(a->penColor, b->penColor);
  EXPECT_EQ(a->brushStyle, b->brushStyle);
  EXPECT_EQ(a->brushHatch, b->brushHatch);
  EXPECT_EQ(a->brushColor, b->brushColor);
  EXPECT_EQ(a->bkMode, b->bkMode);
  EXPECT_EQ(a->descLength, b->descLength);
  EXPECT_STREQ(a->desc ? a->desc : "(none)", b->desc ? b->desc : "(none)");
  EXPECT_EQ(a->textFace, b->textFace);
  EXPECT_EQ(a->textSize, b->textSize);
  EXPECT_EQ(a->textStyle, b->textStyle);
  EXPECT_EQ(a->textLength, b->textLength);
  EXPECT_EQ(a->lineCount, b->lineCount);
  EXPECT_EQ(a->escapement, b->escapement);
  EXPECT_EQ(a->x1, b->x1);
  EXPECT_EQ(a->y1, b->y1);
  EXPECT_EQ(a->x2, b->x2);
  EXPECT_EQ(a->y2, b->y2);
  EXPECT_EQ(a->arrowFlags, b->arrowFlags);
  EXPECT_EQ(a->arrowStyle, b->arrowStyle);
  EXPECT_EQ(a->startX, b->startX);
  EXPECT_EQ(a->startY, b->startY);
  EXPECT_EQ(a->endX, b->endX);
  EXPECT_EQ(a->endY, b->endY);
  EXPECT_EQ(a->ellipse, b->ellipse);
  EXPECT_EQ(a->pointCount, b->pointCount);
  if (a->kind == b->kind && variableBytes(a) == variableBytes(b)) {
    EXPECT_EQ(std::memcmp(a->text(), b->text(), variableBytes(a)), 0)
        << "text, points or kept bytes differ";
  }
}

// Same objects, fields, texts, points and group structure, in the same order.
inline void expectSameObjects(const DrawObject* a, const DrawObject* b) {
  for (; a && b; a = a->next, b = b->next) {
    SCOPED_TRACE(kindLabel(a->kind));
    expectSameObject(a, b);
    if (a->kind == GROUP && b->kind == GROUP)
      expectSameObjects(a->child, b->child);
  }
  EXPECT_EQ(a, nullptr) << "first list is longer";
  EXPECT_EQ(b, nullptr) << "second list is longer";
}
