// What the renderer draws, in pixels: edges, pattern colours, culling, walk
// order and zoom, checked against the expected GDI calls drawn on a second
// surface. The calls themselves are in renderer_calls_test.cpp.
#include "render/object_renderer.h"

#include <functional>

#include <gtest/gtest.h>

#include "model/object_fixtures.h"
#include "raster_surface.h"
#include "render/view_mapping.h"
#include "resources/fill_patterns.h"
#include "resources/pattern_bitmaps.h"

namespace {

constexpr COLORREF RED = RGB(255, 0, 0), BLUE = RGB(0, 0, 255);

struct Style {
  int penStyle = PS_SOLID, penWidth = 0;
  COLORREF penColor = 0;
  UINT brushStyle = BS_HOLLOW;
  int brushHatch = 0;
  COLORREF brushColor = 0;
  int bkMode = OPAQUE;
};

DrawObject* styled(DrawObject* obj, const Style& s) {
  obj->penStyle = int16_t(s.penStyle), obj->penWidth = int16_t(s.penWidth);
  obj->penColor = s.penColor;
  obj->brushStyle = int16_t(s.brushStyle), obj->brushHatch = int16_t(s.brushHatch);
  obj->brushColor = s.brushColor;
  obj->bkMode = int16_t(s.bkMode);
  return obj;
}

// The pen and brush the renderer should select for `s`, around `draw`.
void withTools(HDC dc, int penStyle, int penWidth, const Style& s,
               const std::function<void()>& draw) {
  HPEN pen = CreatePen(penStyle, penWidth, s.penColor);
  HBRUSH brush = nullptr;
  if (s.brushStyle == BS_PATTERN) {
    SetTextColor(dc, s.brushColor);
    brush = CreatePatternBrush(patternBitmap(s.brushHatch));
  } else {
    LOGBRUSH lb{s.brushStyle, s.brushColor, ULONG_PTR(s.brushHatch)};
    brush = CreateBrushIndirect(&lb);
  }
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  SetBkMode(dc, s.bkMode);
  draw();
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

class Renderer : public ::testing::Test {
protected:
  void SetUp() override {
    view.canvasWidth = 800, view.canvasHeight = 600;
    ASSERT_TRUE(loadPatternBitmaps());
  }
  void TearDown() override { deletePatternBitmaps(); }

  ViewState view;
};

TEST_F(Renderer, BoxCoversItsRightAndBottomEdges) {
  RasterSurface s(64, 64);
  DrawObject* box = styled(makeBox(10, 20, 30, 40), {.penColor = RED});
  drawObject(s.dc(), box);
  freeObject(box);
  EXPECT_EQ(s.at(10, 20), RED);
  EXPECT_EQ(s.at(30, 40), RED);
  EXPECT_EQ(s.at(30, 30), RED);
  EXPECT_EQ(s.at(31, 30), RGB(255, 255, 255));
  EXPECT_EQ(s.at(20, 41), RGB(255, 255, 255));
  EXPECT_EQ(s.at(20, 30), RGB(255, 255, 255)) << "hollow";
}

TEST_F(Renderer, PatternFillUsesTheIndexedBitmapInTheFillColour) {
  Style pattern{.penStyle = PS_NULL, .brushStyle = BS_PATTERN, .brushHatch = 9, .brushColor = BLUE};
  RasterSurface s(32, 32);
  SetBkColor(s.dc(), RGB(255, 255, 0));
  DrawObject* box = styled(makeBox(0, 0, 16, 16), pattern);
  drawObject(s.dc(), box);
  freeObject(box);
  // FILL10: rows F9 x5, 01 x2, FF; 0 bits are ink.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool ink = !((FILL_PATTERNS[9][y] >> (7 - x)) & 1);
      EXPECT_EQ(s.at(x, y), ink ? BLUE : RGB(255, 255, 0)) << x << "," << y;
    }
}

TEST_F(Renderer, LeavesStockPenAndBrushSelected) {
  RasterSurface s(32, 32);
  DrawObject* box = styled(makeBox(1, 1, 9, 9), {.penWidth = 2, .brushStyle = BS_SOLID});
  drawObject(s.dc(), box);
  freeObject(box);
  EXPECT_EQ(SelectObject(s.dc(), GetStockObject(NULL_PEN)), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(s.dc(), GetStockObject(NULL_BRUSH)), GetStockObject(WHITE_BRUSH));
}

// Culling: the canvas is narrower than the surface, so culled objects would
// still show if drawn.
class RendererCulling : public Renderer {
protected:
  void SetUp() override {
    Renderer::SetUp();
    view.scrollX = 100, view.canvasWidth = 32, view.canvasHeight = 64;
  }
  // Draws `first` and its followers through `next` at the view mapping.
  std::function<void(HDC)> painted(DrawObject* first, bool cull) {
    return [=, this](HDC dc) {
      setViewMapping(dc, view);
      RECT visible = visibleRect(view);
      drawObjects(dc, first, Links::NEXT, cull ? &visible : nullptr);
      freeObjects(first, Links::NEXT);
    };
  }
  static std::function<void(HDC)> boxesAt(std::initializer_list<int> lefts) {
    // makeBox leaves the style zero: a black pen and a black solid fill.
    return [=](HDC dc) {
      SelectObject(dc, GetStockObject(BLACK_BRUSH));
      for (int left : lefts)
        Rectangle(dc, left - 100, 10, left - 100 + 11, 21);
    };
  }
};

TEST_F(RendererCulling, EdgeTouchingObjectIsDrawnAndOutsideOneSkipped) {
  // visibleRect is (100, 0, 131, 63).
  EXPECT_TRUE(drawsLike(painted(chain({makeBox(90, 10, 100, 20), makeBox(132, 10, 142, 20)}), true),
                        boxesAt({90})));
  EXPECT_TRUE(
      drawsLike(painted(chain({makeBox(90, 10, 100, 20), makeBox(132, 10, 142, 20)}), false),
                boxesAt({90, 132})));
}

TEST_F(RendererCulling, GroupsAreCulledWholeAndTheirChildrenOneByOne) {
  auto groups = [] {
    return chain({makeGroup({makeBox(110, 10, 120, 20), makeBox(140, 10, 150, 20)}),
                  makeGroup({makeBox(135, 10, 145, 20)})});
  };
  EXPECT_TRUE(drawsLike(painted(groups(), true), boxesAt({110})));
  EXPECT_TRUE(drawsLike(painted(groups(), false), boxesAt({110, 140, 135})));
}

// A file may store bounds right to left or bottom to top; culling still finds
// the box they span, so scrolling never makes such an object vanish.
TEST_F(RendererCulling, BoundsStoredInReverseOrderAreCulledAsTheirBox) {
  auto reversed = [](int left, int right) {
    DrawObject* box = makeBox(left, 10, right, 20);
    box->bounds = {int16_t(right), 20, int16_t(left), 10};
    return box;
  };
  // One reaches into the view (100..131) from the left, one lies beyond it.
  EXPECT_TRUE(drawsLike(painted(chain({reversed(90, 110), reversed(135, 150)}), true),
                        painted(reversed(90, 110), false)));
}

TEST_F(Renderer, WalksFollowListOrSelectionOrder) {
  Style red{.penStyle = PS_NULL, .brushStyle = BS_SOLID, .brushColor = RED};
  Style blue{.penStyle = PS_NULL, .brushStyle = BS_SOLID, .brushColor = BLUE};
  auto overlapping = [&] {
    DrawObject* head = newObject(LIST_HEAD, 0);
    DrawObject* a = styled(makeBox(0, 0, 20, 20), red);
    DrawObject* b = styled(makeBox(10, 10, 30, 30), blue);
    head->next = a, a->prev = head, a->next = b, b->prev = a;
    b->selNext = a; // selected in the other order
    return head;
  };
  // The red box (0, 0, 20, 20) and the blue one (10, 10, 30, 30), `redFirst` or not.
  auto boxes = [](bool redFirst) {
    return [redFirst](HDC dc) {
      HBRUSH red = CreateSolidBrush(RED), blue = CreateSolidBrush(BLUE);
      SelectObject(dc, GetStockObject(NULL_PEN));
      for (int i = 0; i < 2; ++i) {
        bool drawRed = (i == 0) == redFirst;
        SelectObject(dc, drawRed ? red : blue);
        drawRed ? Rectangle(dc, 0, 0, 21, 21) : Rectangle(dc, 10, 10, 31, 31);
      }
      SelectObject(dc, GetStockObject(WHITE_BRUSH));
      DeleteObject(red);
      DeleteObject(blue);
    };
  };
  EXPECT_TRUE(drawsLike(
      [&](HDC dc) {
        DrawObject* head = overlapping();
        RECT visible = visibleRect(view);
        drawObjects(dc, head, Links::NEXT, &visible);
        freeObjects(head, Links::NEXT);
      },
      boxes(true)))
      << "from the head, list order: the later box in front";
  EXPECT_TRUE(drawsLike(
      [&](HDC dc) {
        DrawObject* head = overlapping();
        drawObjects(dc, head->next->next, Links::SEL_NEXT);
        freeObjects(head, Links::NEXT);
      },
      boxes(false)))
      << "via selection";
}

TEST_F(Renderer, ZoomScalesShapesAndWidePensButNotThinOnes) {
  view.zoomFactor = 16, view.scrollX = 32, view.scrollY = 64;
  for (int width : {0, 3}) {
    Style s{.penWidth = width, .penColor = RED, .brushStyle = BS_SOLID, .brushColor = BLUE};
    EXPECT_TRUE(drawsLike(
        [&](HDC dc) {
          setViewMapping(dc, view);
          DrawObject* box = styled(makeBox(10, 20, 30, 40), s);
          drawObject(dc, box);
          freeObject(box);
        },
        [&](HDC dc) {
          withTools(dc, PS_SOLID, width * 4, s, [&] { Rectangle(dc, 8, 16, 92, 100); });
        },
        128, 128))
        << "pen width " << width;
  }
}

} // namespace
