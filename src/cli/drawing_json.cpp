/*
 * Writes a drawing that has been read in as one JSON object: its version, its size and grid
 * settings, a count for each reason records were dropped, and its objects in list order. Each
 * object gives its kind, bounds, pen and brush fields and its description, then the fields of its
 * kind. A GROUP's children go through the same writer as a nested array, so the output nests as
 * deep as the groups do. Numbers are written as long long through key and value pairs. Text is cut
 * at its first NUL and converted from Windows-1252 to UTF-8.
 */
#include "cli/drawing_json.h"

#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "cli/drop_report.h"
#include "platform/codepage.h"

namespace {

using Field = std::pair<const char*, long long>;

// Null for any kind this switch does not name, so that object writes the kind's number instead.
const char* kindName(int kind) {
  switch (kind) {
  case ABC:
    return "ABC";
  case LINE:
    return "LINE";
  case BOX:
    return "BOX";
  case CRVBOX:
    return "CRVBOX";
  case ELLIPSE:
    return "ELLIPSE";
  case CURVE:
    return "CURVE";
  case SLICE:
    return "SLICE";
  case PIE:
    return "PIE";
  case POLY:
    return "POLY";
  case UNPOLY:
    return "UNPOLY";
  case SPLINE:
    return "SPLINE";
  case GROUP:
    return "GROUP";
  default:
    return nullptr;
  }
}

// Each pair becomes a key and then its number, so the order of the list is the key order in the
// output.
void fields(JsonWriter& json, std::initializer_list<Field> list) {
  for (const Field& f : list) {
    json.key(f.first);
    json.number(f.second);
  }
}

void rect(JsonWriter& json, const char* name, const Bounds16& b) {
  json.key(name);
  json.beginArray(true);
  for (int v : {b.left, b.top, b.right, b.bottom})
    json.number(v);
  json.endArray();
}

// Stored text up to its NUL (or its whole length), decoded.
void text(JsonWriter& json, const char* bytes, size_t length) {
  // strnlen stops at `length`, so a text with no NUL ends at the record's end; "Hi\0\0" with
  // length 4 gives "Hi".
  json.string(windows1252ToUtf8(std::string_view(bytes, strnlen(bytes, length))));
}

void points(JsonWriter& json, const DrawObject* obj) {
  json.key("points");
  json.beginArray(true);
  for (int i = 0; i < obj->pointCount; ++i) {
    json.beginArray();
    json.number(obj->points()[i].x);
    json.number(obj->points()[i].y);
    json.endArray();
  }
  json.endArray();
}

// Declared ahead because kindFields writes a GROUP's children through objects, which calls back
// into kindFields through object.
void objects(JsonWriter& json, const DrawObject* first);

void kindFields(JsonWriter& json, const DrawObject* obj) {
  switch (obj->kind) {
  case ABC:
    fields(json, {{"textFace", obj->textFace},
                  {"textSize", obj->textSize},
                  {"textStyle", obj->textStyle},
                  {"textLength", obj->textLength},
                  {"lineCount", obj->lineCount},
                  {"escapement", obj->escapement}});
    json.key("text");
    text(json, obj->text(), obj->textLength);
    break;
  case LINE:
    fields(json, {{"x1", obj->x1},
                  {"y1", obj->y1},
                  {"x2", obj->x2},
                  {"y2", obj->y2},
                  {"arrowFlags", obj->arrowFlags},
                  {"arrowStyle", obj->arrowStyle}});
    break;
  case CURVE:
  case SLICE:
  case PIE:
    fields(json, {{"startX", obj->startX},
                  {"startY", obj->startY},
                  {"endX", obj->endX},
                  {"endY", obj->endY}});
    rect(json, "ellipse", obj->ellipse);
    break;
  case POLY:
  case UNPOLY:
  case SPLINE:
    fields(json, {{"pointCount", obj->pointCount}});
    points(json, obj);
    break;
  case GROUP:
    json.key("children");
    // The children are the group's own list, walked along next like the top level.
    objects(json, obj->child);
    break;
  }
}

void object(JsonWriter& json, const DrawObject* obj) {
  json.beginObject();
  json.key("kind");
  if (const char* name = kindName(obj->kind))
    json.string(name);
  else
    json.number(obj->kind); // a kind of a newer program
  rect(json, "bounds", obj->bounds);
  fields(json, {{"penStyle", obj->penStyle},
                {"penWidth", obj->penWidth},
                {"penColor", obj->penColor},
                {"brushStyle", obj->brushStyle},
                {"brushHatch", obj->brushHatch},
                {"brushColor", obj->brushColor},
                {"bkMode", obj->bkMode}});
  json.key("desc");
  // A missing description is written as null, distinct from an empty string.
  if (obj->desc)
    text(json, obj->desc, obj->descLength);
  else
    json.null();
  // Kinds without a case in kindFields add nothing past the common fields.
  kindFields(json, obj);
  json.endObject();
}

void objects(JsonWriter& json, const DrawObject* first) {
  json.beginArray();
  for (const DrawObject* obj = first; obj; obj = obj->next)
    object(json, obj);
  json.endArray();
}

} // namespace

void writeDrawingJson(JsonWriter& json, const DrawingPreamble& preamble, const DropCounts& dropped,
                      const DrawObject* first) {
  const DrawingSettings& s = preamble.settings;
  json.beginObject();
  json.key("version");
  json.string(preamble.version13 ? "1.3" : "1.4");
  json.key("settings");
  json.beginObject();
  fields(json, {{"drawingWidth", s.drawingWidth},
                {"drawingHeight", s.drawingHeight},
                {"majorGridX", s.majorGridX},
                {"majorGridY", s.majorGridY},
                {"minorGridX", s.minorGridX},
                {"minorGridY", s.minorGridY},
                {"showGrid", s.showGrid},
                {"snapToGrid", s.snapToGrid}});
  json.endObject();
  json.key("dropped");
  json.beginObject();
  // One key per entry of dropReasons, in that order, each read from DropCounts through the entry's
  // member pointer; a new reason in that table adds its key here.
  for (const DropReason& reason : dropReasons()) {
    json.key(reason.name);
    json.number(dropped.*reason.count);
  }
  json.endObject();
  json.key("objects");
  objects(json, first);
  json.endObject();
}
