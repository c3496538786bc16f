#pragma once
// What the shop's limited and timed offers read of their scheduler row, and the toast they show
// when the row has nothing left.
#include <functional>
#include <optional>
#include <string_view>

#include "data/TimedRewardScheduler.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {
class ItemNode;
}  // namespace game

namespace game::ShopTimedRow {

/// How long a shop toast stays up, in seconds.
inline constexpr float toastSeconds = 1.5f;

/// The row's snapshot now, asked without the timing part.
TimedRewardSnapshot read(TimedRewardId id);
/// A copy of the row (the table may grow at late start-up), or none with one log line.
std::optional<TimedRewardInfo> info(TimedRewardId id);
/// No step of the row's current cycle is used: the available count equals the step limit (a row
/// without uses, limit 0, is never full).
bool isFull(const std::optional<TimedRewardSnapshot>& snapshot, const std::optional<TimedRewardInfo>& rewardInfo);
/// The shop's toast, when a popup canvas is up.
void toast(std::string_view text);

/// A free-once offer's look: positive (free) exactly when isFree answers true.
void showFreeLook(const engine::Ref<ItemNode>& node, bool isFree);
/// The same a frame later, asking isFree then: an enable step cannot switch the objects under the
/// one being switched on while its walk runs. Run on the offer, whose state isFree reads.
engine::Routine showFreeLookNextFrame(engine::Ref<ItemNode> node, std::function<bool()> isFree);

}  // namespace game::ShopTimedRow
