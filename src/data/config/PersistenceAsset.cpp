/*
 * Copies the loaded content's fields into the registry singleton when it initialises.
 */
#include "data/config/PersistenceAsset.h"

#include "data/config/ContentLoader.h"

namespace game {

void PersistenceAsset::initOnce() {
  isPersistence = true;
  SingletonBehaviour::initOnce();
  // The cast limits the assignment to the registry fields, leaving the singleton base untouched.
  static_cast<RegistryFields&>(*this) = *ContentLoader::content();
}

}  // namespace game
