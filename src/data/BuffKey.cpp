#include "data/BuffKey.h"

#include <array>
#include <cstddef>

namespace game::BuffTextFormatter {

namespace {
constexpr std::size_t entityCount = std::size(engine::EnumTraits<BuffEntity>::entries);
constexpr std::size_t statCount = std::size(engine::EnumTraits<StatType>::entries);

// The table is indexed by the members' values, so they must run 0, 1, 2, ... in order.
template <class E>
constexpr bool membersAreIndices() {
  const auto& entries = engine::EnumTraits<E>::entries;
  for (std::size_t i = 0; i < std::size(entries); ++i)
    if (static_cast<std::size_t>(entries[i].value) != i) return false;
  return true;
}
static_assert(membersAreIndices<BuffEntity>() && membersAreIndices<StatType>());

using KeyTable = std::array<std::array<std::string, statCount>, entityCount>;

/// Made on first use and never changed: immutable after that, so no reset is needed.
const KeyTable& entityStatKeys() {
  static const KeyTable table = [] {
    KeyTable t;
    for (std::size_t e = 0; e < entityCount; ++e)
      for (std::size_t s = 0; s < statCount; ++s)
        t[e][s] = buildTargetKey(static_cast<BuffEntity>(e), static_cast<StatType>(s));
    return t;
  }();
  return table;
}
}  // namespace

std::string_view storedTargetKey(BuffEntity entity, StatType stat) {
  const auto e = static_cast<std::size_t>(entity);
  const auto s = static_cast<std::size_t>(stat);
  if (e >= entityCount || s >= statCount) return {};
  return entityStatKeys()[e][s];
}

}  // namespace game::BuffTextFormatter
