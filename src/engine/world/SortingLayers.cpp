/*
 * Keeps the ordered list of layer names whose positions serve as draw indices; define replaces the
 * whole list, and lookups search it from the front.
 */
#include "engine/world/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"

namespace engine::SortingLayers {

namespace {
struct Table {
  std::vector<std::string> names{"Default"};
};
StaticSlot<Table> table("SortingLayers");
}  // namespace

void define(const std::vector<std::string>& namesInDrawOrder) {
  std::vector<std::string> out;
  // A repeated name keeps its first position.
  for (const std::string& n : namesInDrawOrder)
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  // Default has to be in the list before it is stored, since indexOf falls back to its position:
  // {"A", "B"} becomes {"Default", "A", "B"}, which moves A to index 1.
  if (std::find(out.begin(), out.end(), "Default") == out.end()) out.insert(out.begin(), "Default");
  table->names = std::move(out);
}

bool exists(std::string_view name) {
  const auto& n = table->names;
  return std::find(n.begin(), n.end(), name) != n.end();
}

int indexOf(std::string_view name) {
  const auto& n = table->names;
  auto it = std::find(n.begin(), n.end(), name);
  if (it != n.end()) return static_cast<int>(it - n.begin());
  log::warning("SortingLayers: unknown sorting layer '" + std::string(name) + "', using Default");
  return static_cast<int>(std::find(n.begin(), n.end(), "Default") - n.begin());
}

const std::vector<std::string>& names() { return table->names; }

}  // namespace engine::SortingLayers
