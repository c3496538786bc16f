/*
 * Joins CombatantAsset with an id reachable through IIdentifiable, so that rounds can name an
 * enemy by number; the id is 0 until setId is called.
 */
#pragma once
#include <string>

#include "data/IIdentifiable.h"
#include "data/config/CombatantAsset.h"
#include "data/config/ResourceRef.h"

namespace game {

class EnemyAsset : public CombatantAsset, public IIdentifiable {
 public:
  /// Named by EnemyInRound.enemyId and RoundInfo.bossId.
  int id() const override { return id_; }
  void setId(int value) override { id_ = value; }

  SpriteRef preview;
  std::string displayName;

 private:
  int id_ = 0;
};

}  // namespace game
