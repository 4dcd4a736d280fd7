// Scope guards for GDI objects and DC state, so that "deleted before the routine
// returns" and "every SaveDC has its RestoreDC" cannot be forgotten. No Qt here.
#pragma once

#include <cassert>
#include <utility>

#include "platform/gdi.h"

// Owns a GDI object created by the caller and deletes it at the end of the scope.
// Select it out of every DC before then (SelectedObject does that for you).
class GdiObjectHolder {
public:
  GdiObjectHolder() = default;
  // Takes ownership of `object` (null is allowed).
  explicit GdiObjectHolder(HGDIOBJ object) : object_(object) {}
  GdiObjectHolder(GdiObjectHolder&& other) noexcept : object_(other.release()) {}
  GdiObjectHolder& operator=(GdiObjectHolder&& other) noexcept {
    reset(other.release());
    return *this;
  }
  GdiObjectHolder(const GdiObjectHolder&) = delete;
  GdiObjectHolder& operator=(const GdiObjectHolder&) = delete;
  ~GdiObjectHolder() { reset(); }

  HGDIOBJ get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // Gives up ownership: the caller deletes the object.
  HGDIOBJ release() { return std::exchange(object_, nullptr); }
  // Deletes the held object and takes ownership of `object`.
  void reset(HGDIOBJ object = nullptr) {
    if (object_) {
      [[maybe_unused]] const BOOL deleted = DeleteObject(object_);
      assert(deleted && "GDI object still selected into a DC when its holder ended");
    }
    object_ = object;
  }

private:
  HGDIOBJ object_ = nullptr;
};

// Selects an object into a DC for the scope and selects the previous one back.
class SelectedObject {
public:
  // The object stays owned by the caller.
  SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  ~SelectedObject() {
    if (previous_)
      SelectObject(dc_, previous_);
  }
  // Whether the selection succeeded.
  explicit operator bool() const { return previous_ != nullptr; }

private:
  HDC dc_;
  HGDIOBJ previous_;
};

// SaveDC for the scope, RestoreDC of exactly that level at its end. In debug builds
// a failing restore (someone restored past this level) asserts.
class SavedDC {
public:
  explicit SavedDC(HDC dc) : dc_(dc), level_(SaveDC(dc)) {}
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;
  ~SavedDC() {
    if (level_ > 0) {
      [[maybe_unused]] const BOOL restored = RestoreDC(dc_, level_);
      assert(restored && "unbalanced RestoreDC inside a SavedDC scope");
    }
  }
  int level() const { return level_; }

private:
  HDC dc_;
  int level_;
};
