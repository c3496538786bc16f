// Fuzz target: any text saved as a date (the online date, a daily row's date, an interval row's
// anchor, a once-a-day reward's date, a package's start) and any saved counts, then start-up's
// date set-up and the scheduler's and the package tracker's operations over them. Nothing may
// throw or crash, a count is never outside its row's range, and after a change the row's date
// reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/DateTimeTracker.h"
#include "data/PackageDayRewardTracker.h"
#include "data/Texts.h"
#include "data/TimedRewardScheduler.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticRegistry.h"
#include "engine/io/Prefs.h"

namespace {

using game::TimedRewardId;
namespace Scheduler = game::TimedRewardScheduler;

// A read holds the row's range; a consume that gave steps back may answer above it.
void inRange(int count, int limit) {
  if (count < 0 || count > limit) std::abort();
}

void readsBack(std::string_view name) {
  if (!engine::DateTime::parse(engine::Prefs::getString(Scheduler::dateKey(name)))) std::abort();
}

}  // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  engine::log::setStderrEnabled(false);
  engine::StaticRegistry::resetAll();
  engine::EngineConfig config;
  config.testing = true;
  config.seed = 1;
  engine::Engine e(config);

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int number = size > 0 ? static_cast<int>(data[0]) - 128 : 0;
  const std::string textId = "OnlineReward:1";
  for (std::string_view name : {std::string_view("Gold1"), std::string_view("StarterPack"),
                                std::string_view("Stamina"), std::string_view(textId)}) {
    engine::Prefs::setString(Scheduler::dateKey(name), text);
    engine::Prefs::setInt(Scheduler::countKey(name), number * 1000003);
  }
  engine::Prefs::setString(game::Texts::onlineDateKey, text);
  engine::Prefs::setString(std::string(game::Texts::packageStartPrefix) + "P", text);
  engine::Prefs::setInt(std::string(game::Texts::packageClaimedPrefix) + "P", static_cast<int>(static_cast<std::uint32_t>(number) * 16777259u));
  game::DateTimeTracker::init();

  const TimedRewardId ids[] = {TimedRewardId::Gold1, TimedRewardId::StarterPack, TimedRewardId::Stamina};
  for (std::size_t i = 0; i < size && i < 24; ++i) {
    const TimedRewardId id = ids[data[i] % 3];
    const int steps = static_cast<int>(data[i] >> 4) - 8;
    const game::TimedRewardInfo& row = *Scheduler::getRewardInfo(id);
    inRange(Scheduler::getAvailableRewardCount(row), row.stepLimit);
    switch ((data[i] >> 2) % 4) {
      case 0: inRange(Scheduler::getRewardSnapshot(id, true).availableCount, row.stepLimit); break;
      case 1:
        if (Scheduler::countToNextReward(id, steps).availableCount < 0) std::abort();
        readsBack(engine::enumName(id));
        break;
      case 2:
        Scheduler::clearRemainingReward(id);
        if (Scheduler::getAvailableRewardCount(row) != 0) std::abort();
        readsBack(engine::enumName(id));
        break;
      case 3: {
        const auto s = Scheduler::countToNextReward(std::string_view(textId), steps);
        if (s.availableCount < 0) std::abort();
        readsBack(textId);
        const int day = steps + 9;
        game::PackageDayRewardTracker::setClaimedDayReward(day, "P");
        (void)game::PackageDayRewardTracker::getDayRewardStatus(day, "P");
        break;
      }
    }
  }
  return 0;
}
