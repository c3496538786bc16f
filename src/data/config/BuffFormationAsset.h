#pragma once
// A declared content type, listed in the registry.
#include "core/SerializedDictionary.h"
#include "core/StringFormation.h"
#include "data/config/HeroElement.h"
#include "data/config/HeroProfession.h"
#include "data/config/ListBuffFormation.h"

namespace game {

class BuffFormationAsset {
 public:
  bool isBuffElemental = false;
  HeroElement elemental = HeroElement::None;
  StringFormation description;
  HeroProfession profession = HeroProfession::None;
  SerializedDictionary<int, ListBuffFormation> mapBuffFormation;
};

}  // namespace game
