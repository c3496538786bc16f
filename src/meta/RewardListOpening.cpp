/*
 * Tries the popup list on the canvas first, with its own copy of the rewards, and falls back to
 * RewardService.
 */
#include "meta/RewardListOpening.h"

#include <memory>
#include <string>

#include "data/RewardService.h"
#include "engine/core/Log.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"

namespace game {

void openRewardListGranting(const std::vector<PackageItem>& rewards, std::string_view description,
                            std::string_view what) {
  CanvasGlobal* canvas = CanvasGlobal::instance();
  if (canvas && canvas->showPopupListPackageReward(std::make_shared<std::vector<PackageItem>>(rewards), description, true))
    return;
  // The return above keeps this direct grant from paying a second time.
  engine::log::warning(std::string(Texts::rewardListMissing) + std::string(what));
  RewardService::saveReward(rewards);
}

}  // namespace game
