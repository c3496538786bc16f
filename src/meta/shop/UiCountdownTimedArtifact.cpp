/*
 * Binds the base countdown to the shared artifact ad timer on start.
 */
#include "meta/shop/UiCountdownTimedArtifact.h"

#include "data/ArtifactAdTimer.h"

namespace game {

void UiCountdownTimedArtifact::start() { init(ArtifactAdTimer::instance()); }

}  // namespace game
