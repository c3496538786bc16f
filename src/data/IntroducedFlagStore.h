#pragma once
// Whether the player has been introduced to (has seen) an owner's item, for the new-item marks.
// Saved per owner and id as a bool under the owner's key text, a middle text and the id.
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "data/IIntroducible.h"
#include "data/IPrefKeyHolder.h"

namespace game::IntroducedFlagStore {

/// The flag's key; the id is its decimal text.
std::string flagKey(std::string_view ownerKey, std::string_view idText);
std::string flagKey(std::string_view ownerKey, int id);
/// True for a default id without reading the store; otherwise the saved flag.
bool hasIntroduced(std::string_view ownerKey, const std::vector<int>& listDefaultId, int id);
/// Writes true (a default id too) and saves.
void setIntroduced(std::string_view ownerKey, int id);

template <class Owner>
  requires std::derived_from<Owner, IPrefKeyHolder> && std::derived_from<Owner, IIntroducible>
bool hasIntroduced(const Owner& owner, int id) {
  const IPrefKeyHolder& keys = owner;
  const IIntroducible& items = owner;
  return hasIntroduced(keys.mPrefKey()->text(), items.listDefaultId(), id);
}
template <class Owner>
  requires std::derived_from<Owner, IPrefKeyHolder>
void setIntroduced(const Owner& owner, int id) {
  const IPrefKeyHolder& keys = owner;
  setIntroduced(keys.mPrefKey()->text(), id);
}

}  // namespace game::IntroducedFlagStore
