#include "engine/core/StaticRegistry.h"

#include <vector>

namespace engine {
namespace {
struct Entry {
  std::string name;
  std::function<void()> reset;
};
std::vector<Entry>& entries() {
  static std::vector<Entry> e;
  return e;
}
}  // namespace

void StaticRegistry::add(std::string name, std::function<void()> reset) {
  entries().push_back({std::move(name), std::move(reset)});
}

void StaticRegistry::resetAll() {
  // Walk a copy: a reset may register further statics, which run from the next resetAll.
  std::vector<Entry> snapshot = entries();
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) it->reset();
}

std::size_t StaticRegistry::size() { return entries().size(); }

}  // namespace engine
