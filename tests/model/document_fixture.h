// A document of the tests' own, freed and checked for sound links afterwards,
// with an emptied heap check.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "model/document.h"
#include "model/heap_check.h"
#include "model/object_list.h"

class DocumentTest : public HeapCheckedTest {
protected:
  void SetUp() override {
    HeapCheckedTest::SetUp();
    ASSERT_TRUE(createDrawingList(doc));
  }
  void TearDown() override {
    EXPECT_EQ(documentLinkFault(doc), "");
    freeDocumentLists(doc);
    HeapCheckedTest::TearDown();
  }

  // Appends `obj` (owned by the drawing list from now on) and returns it.
  DrawObject* add(DrawObject* obj) {
    appendToDrawing(doc, obj);
    return obj;
  }

  // Makes `objs` the selection chain, in that order.
  void select(const std::vector<DrawObject*>& objs) {
    doc.selectionHead = doc.selectionTail = nullptr;
    for (DrawObject* o : objs) {
      o->selNext = nullptr;
      (doc.selectionTail ? doc.selectionTail->selNext : doc.selectionHead) = o;
      doc.selectionTail = o;
    }
  }

  Document doc;
};
