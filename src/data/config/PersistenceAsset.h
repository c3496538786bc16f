#pragma once
// PersistenceAsset: the configuration registry, a scene singleton kept across scene loads. Its
// fields are the registry's (RegistryFields), read directly; they come from the content set,
// which the first instance loads if start-up has not already.
#include "core/SingletonBehaviour.h"
#include "data/config/RegistryFields.h"

namespace game {

class PersistenceAsset : public SingletonBehaviour<PersistenceAsset>, public RegistryFields {
 protected:
  void initOnce() override;
};

}  // namespace game
