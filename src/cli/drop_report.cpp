/*
 * Keeps the one table that both reports read, the JSON keys and the stderr lines, so a reason
 * added here appears in both, in table order.
 */
#include "cli/drop_report.h"

#include <cstdio>

namespace {

constexpr DropReason REASONS[] = {
    {"cutShort", "record cut short at the end of the file", &DropCounts::cutShort},
    {"impossibleLength", "record of impossible length", &DropCounts::impossibleLength},
    {"sentinelKind", "record of kind 255", &DropCounts::sentinelKind},
    {"emptyText", "text of length 0", &DropCounts::emptyText},
    {"tooFewPoints", "point object with fewer than 2 points", &DropCounts::tooFewPoints},
    {"emptyGroup", "group without objects", &DropCounts::emptyGroup},
    {"strayGroupEnd", "GROUP_END outside any group, with the rest of the file",
     &DropCounts::strayGroupEnd},
};

} // namespace

std::span<const DropReason> dropReasons() { return REASONS; }

void printDropped(const char* fileName, const DropCounts& dropped) {
  // The count is read through the member pointer, and reasons whose count is zero print nothing.
  for (const DropReason& reason : REASONS)
    if (int n = dropped.*reason.count)
      std::fprintf(stderr, "qlrtool: %s: %d dropped (%s)\n", fileName, n, reason.text);
}
