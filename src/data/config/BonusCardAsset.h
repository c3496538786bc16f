/*
 * A plain record of one bonus card: the card kind is stored beside the id inherited from IdAsset,
 * and nothing here ties the two values together.
 */
#pragma once
#include <string>

#include "core/StringFormation.h"
#include "data/config/BonusCardType.h"
#include "data/config/IdAsset.h"
#include "data/config/ResourceRef.h"

namespace game {

class BonusCardAsset : public IdAsset {
 public:
  BonusCardType cardId = BonusCardType::None;
  std::string cardName;
  SpriteRef cardIcon;
  /// The card's description and values.
  StringFormation valueFormation;
};

}  // namespace game
