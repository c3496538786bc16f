/*
 * Plain record of one spell: its identity, its display texts and icons, and the list of its
 * upgrades. The id, group and class all start as None, so an unfilled record can be told from a
 * real spell.
 */
#pragma once
#include <string>

#include "data/config/AssetRef.h"
#include "data/config/ResourceRef.h"
#include "data/config/SpellClass.h"
#include "data/config/SpellGroup.h"
#include "data/config/SpellId.h"
#include "data/config/SpellUpgradeAsset.h"

namespace game {

class SpellAsset {
 public:
  SpellId spellId = SpellId::None;
  /// The group training and upgrades address.
  SpellGroup spellGroup = SpellGroup::None;
  SpellClass spellClass = SpellClass::None;
  bool isExclusive = false;
  std::string displayName;
  std::string description;
  SpriteRef icon;
  SpriteRef iconAwakening;
  AssetList<SpellUpgradeAsset> listUpgradeAsset;
};

}  // namespace game
