#pragma once
// MetaSpawnBuilding: the battle scene's holder of template pools for the wall, the four bot kinds,
// the fort and weapons. Nothing spawns through it: the barracks recruit through their own models
// and the wall ring and forts load theirs, so it only carries its pool settings.
#include "core/PoolingData.h"
#include "core/SingletonBehaviour.h"

namespace game {

class MetaSpawnBuilding : public SingletonBehaviour<MetaSpawnBuilding> {
 public:
  PoolingData wallPooling;
  PoolingData botArcherPooling;
  PoolingData botSoliderPooling;
  PoolingData botZideradevPooling;
  PoolingData botCarpenterPooling;
  PoolingData fortPooling;
  PoolingData weaponPooling;
};

}  // namespace game
