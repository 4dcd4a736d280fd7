/*
 * Changes the arrow fields of lines or the font fields of texts along a selNext chain, descending
 * into groups. Each changed object's bounds are united into a RestyleResult. The first unite
 * replaces the empty rectangle and sets changed. A text change calls the caller's fitter, which
 * may move the text's bounds, so both old and new bounds count.
 */
#include "model/restyle.h"

#include <algorithm>

#include "model/object_list.h"

namespace {

void unite(RestyleResult& result, const RECT& r) {
  if (!result.changed) {
    result.area = r;
    result.changed = true;
    return;
  }
  RECT& a = result.area;
  a = {std::min(a.left, r.left), std::min(a.top, r.top), std::max(a.right, r.right),
       std::max(a.bottom, r.bottom)};
}

RECT widenedBounds(const DrawObject* obj) {
  RECT r = normalRect(obj->bounds);
  const int half = obj->penWidth / 2;
  return {r.left - half, r.top - half, r.right + half, r.bottom + half};
}

void restyleArrows(DrawObject* first, int style, int flags, RestyleResult& result) {
  for (DrawObject* obj = first; obj; obj = obj->selNext) {
    if (obj->kind == GROUP) {
      restyleArrows(obj->child, style, flags, result);
    } else if (obj->kind == LINE) {
      bool changed = false;
      // The line counts as changed only when a new value differs from its field, so reapplying the
      // same arrows repaints nothing.
      if (flags != KEEP_ARROW_FIELD && flags != obj->arrowFlags) {
        obj->arrowFlags = static_cast<int16_t>(flags);
        changed = true;
      }
      if (style != KEEP_ARROW_FIELD && style != obj->arrowStyle) {
        obj->arrowStyle = static_cast<int16_t>(style);
        changed = true;
      }
      if (changed)
        unite(result, widenedBounds(obj));
    }
  }
}

// Whether any object of the chain changed.
bool restyleTexts(DrawObject* first, int face, int height, int style, const TextFitter& fit,
                  RestyleResult& result) {
  bool anyChanged = false;
  for (DrawObject* obj = first; obj; obj = obj->selNext) {
    if (obj->kind == GROUP) {
      // Taken before the children change, so the area also covers the group's old corners.
      const RECT before = normalRect(obj->bounds);
      if (restyleTexts(obj->child, face, height, style, fit, result)) {
        // The group's corners carry its selection marks: both places repaint.
        updateGroupBounds(obj);
        unite(result, before);
        unite(result, normalRect(obj->bounds));
        anyChanged = true;
      }
    } else if (obj->kind == ABC) {
      bool changed = false;
      // Zero keeps the field, as does a value equal to the field's own.
      auto take = [&](int16_t& field, int value) {
        if (value != 0 && value != field) {
          field = static_cast<int16_t>(value);
          changed = true;
        }
      };
      take(obj->textFace, face);
      take(obj->textSize, height);
      take(obj->textStyle, style);
      if (!changed)
        continue;
      // United before and after fitting, since the fitter may shrink or grow the text's bounds.
      unite(result, normalRect(obj->bounds));
      fit(obj);
      unite(result, normalRect(obj->bounds));
      anyChanged = true;
    }
  }
  return anyChanged;
}

} // namespace

RestyleResult applyArrows(DrawObject* first, int style, int flags) {
  RestyleResult result;
  restyleArrows(first, style, flags, result);
  return result;
}

RestyleResult applyTextAttributes(DrawObject* first, int face, int height, int style,
                                  const TextFitter& fit) {
  RestyleResult result;
  restyleTexts(first, face, height, style, fit, result);
  return result;
}
