#pragma once
// One talent row of the hero info popup: the level that unlocks it (5, 10, 15 ...), its text, and a
// locked mark while the hero is below that level. Reaching the level exactly saves the talent flag
// of that level (shared by all heroes). It redraws on every OnHeroDataChanged while enabled.
#include <optional>

#include "core/IEventListener.h"
#include "core/LobbyEvents.h"
#include "core/StringFormation.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class IlvHeroTalent : public engine::Behaviour, public IEventListener<OnHeroDataChanged> {
 public:
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Text> TextInforTalent;
  engine::Ref<engine::SceneObject> makerLocked;
  /// Set on the row template; a row without one does not redraw.
  std::optional<StringFormation> talentText;

  void setData(const HeroAsset* heroAsset, int itemIndex);
  void updateUi();
  void onEvent(OnHeroDataChanged) override { updateUi(); }

  const HeroAsset* heroAsset() const { return heroAsset_; }
  int talentIndex() const { return talentIndex_; }
  int unlockLevel() const { return unlockLevel_; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void fillTalentRow();
  const HeroAsset* heroAsset_ = nullptr;
  int talentIndex_ = 0;
  int unlockLevel_ = 0;
};

}  // namespace game
