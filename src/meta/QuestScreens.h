#pragma once
// The screens of the daily quests, the achievements and the lucky spin, built in code, and the ways
// to open them. The achievement panel and the stage reward list are reached from the meta gallery
// only; the quest popup and the wheel also from the lobby's entrances.
#include <string_view>

#include "engine/core/Ref.h"

namespace game {

class Popup;
class PopupLuckySpin;
class PopupQuest;

/// Registers the templates of the quest popup and its rows, the achievement panel and its rows, the
/// stage reward list and its rows, and the wheel with its cells.
void registerMetaQuests();

engine::Ref<PopupQuest> showPopupQuest();
/// The achievement panel, one row per achievement asset of the content.
engine::Ref<Popup> showPanelAchievement();
/// One stage reward row per stage reward asset, the stage index being the asset's place.
engine::Ref<Popup> showStageAchievements();
engine::Ref<PopupLuckySpin> showPopupLuckySpin();

}  // namespace game
