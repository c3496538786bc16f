/*
 * Gives the shop's offers copies of their scheduler data and switches their free look, doing
 * nothing where the canvas or node is absent.
 */
#include "meta/shop/ShopTimedRow.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/text/EnumNames.h"
#include "meta/Texts.h"
#include "ui/CanvasGlobal.h"
#include "ui/ItemNode.h"

namespace game::ShopTimedRow {

TimedRewardSnapshot read(TimedRewardId id) { return TimedRewardScheduler::getRewardSnapshot(id, false); }

std::optional<TimedRewardInfo> info(TimedRewardId id) {
  if (const TimedRewardInfo* row = TimedRewardScheduler::getRewardInfo(id)) return *row;
  engine::log::warning(std::string(Texts::shopNoRow) + std::string(engine::enumName(id)));
  return std::nullopt;
}

// With a limit of 3, 3 available is full and 2 is not; a missing snapshot or row is not full
// either.
bool isFull(const std::optional<TimedRewardSnapshot>& snapshot, const std::optional<TimedRewardInfo>& rewardInfo) {
  return snapshot && rewardInfo && rewardInfo->stepLimit > 0 && snapshot->availableCount == rewardInfo->stepLimit;
}

void toast(std::string_view text) {
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showToast(text, toastSeconds);
}

void showFreeLook(const engine::Ref<ItemNode>& node, bool isFree) {
  if (ItemNode* n = node.get()) n->setPositive(isFree);
}

// Both parameters are taken by value because the routine resumes after the caller has returned.
// isFree must not be empty.
engine::Routine showFreeLookNextFrame(engine::Ref<ItemNode> node, std::function<bool()> isFree) {
  co_await engine::nextFrame();
  showFreeLook(node, isFree());
}

}  // namespace game::ShopTimedRow
