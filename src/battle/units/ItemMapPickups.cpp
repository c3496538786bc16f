#include "battle/units/ItemMapPickups.h"

#include <memory>

#include "battle/PlayerMain.h"
#include "battle/hud/MetaPopupQueueIngame.h"
#include "core/BuffValueFormation.h"
#include "data/config/FlagAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/QuizAsset.h"
#include "data/config/TreasureAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ui/CanvasGlobal.h"
#include "ui/Popup.h"

namespace game {

namespace {

/// An element at a uniform random index, or none (logged under the list's name) when the list is
/// empty.
template <class T>
AssetRef<T> randomPick(const AssetList<T>& list, std::string_view listName) {
  if (list.empty()) {
    engine::log::warning(std::string(Texts::pickupEmptyList) + std::string(listName));
    return nullptr;
  }
  return list[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(list.size())))];
}

const PersistenceAsset* registry() { return PersistenceAsset::instance(); }

}  // namespace

void ItemMapFlag::Action() {
  ItemMap::Action();
  const PersistenceAsset* content = registry();
  const AssetRef<FlagAsset> flag = content ? randomPick(content->listFlagAsset, Texts::flagListName) : nullptr;
  if (!flag) return;
  if (CanvasGlobal* canvas = CanvasGlobal::instance())
    canvas->showToast(flag->buffFlag.buffValueFormation.getFormattedContent(SignOption::Auto), Texts::flagToastSeconds);
  if (PlayerMain* player = PlayerMain::instance()) player->addItemFlagBonus(*flag);
}

void ItemMapTreasure::Action() {
  ItemMap::Action();
  const PersistenceAsset* content = registry();
  if (!content || content->listTreasureAsset.empty()) {
    engine::log::warning(std::string(Texts::pickupEmptyList) + std::string(Texts::treasureListName));
    return;
  }
  MetaPopupQueueIngame* queue = MetaPopupQueueIngame::instance();
  if (!queue) return;
  queue->enqueue(
      []() -> engine::Ref<Popup> {
        const PersistenceAsset* now = registry();
        const AssetRef<TreasureAsset> treasure = now ? randomPick(now->listTreasureAsset, Texts::treasureListName) : nullptr;
        CanvasGlobal* canvas = CanvasGlobal::instance();
        if (!treasure || !canvas) return {};
        return canvas->showPopupTreasure(treasure->packageItem);
      },
      true);
}

void ItemMapCaveQuiz::Action() {
  ItemMap::Action();
  const PersistenceAsset* content = registry();
  const AssetRef<QuizAsset> quiz = content ? randomPick(content->listQuizAsset, Texts::quizListName) : nullptr;
  if (!quiz) return;
  if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->loadCaveQuiz(Texts::caveQuizResourceName, quiz, nullptr);
}

}  // namespace game
