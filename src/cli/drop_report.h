// What the drawing reader left out, as qlrtool reports it: in info's JSON under
// the names of DropCounts' fields, and on stderr as one line per reason.
#pragma once

#include <span>

#include "persist/object_records.h"

struct DropReason {
  const char* name; // the JSON key
  const char* text; // what was dropped, for a message
  int DropCounts::*count;
};

// Every reason, in the order they are reported.
std::span<const DropReason> dropReasons();

// "qlrtool: FILE: N dropped (TEXT)" on stderr for each reason with a count.
void printDropped(const char* fileName, const DropCounts& dropped);
