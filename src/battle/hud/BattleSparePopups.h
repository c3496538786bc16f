#pragma once
// The battle's spare popups and widgets: they work, but nothing in the game opens, creates or
// fills them (PopupBonusReward is opened and does nothing). Each keeps its template's behaviour so
// a later screen can use it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BattleEvents.h"
#include "core/IEventListener.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/Popup.h"
#include "ui/PopupSingleton.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
namespace engine::tween {
class TweenAnimation;
}

namespace game {

class BonusCardAsset;
class Enemy;
class EnemySkillAsset;

/// The boss's arrival banner; its tweens follow the battle's pause. The back key does nothing.
class PopupBossAppear : public Popup, public IEventListener<OnGameplayPauseEvent> {
 public:
  engine::Ref<engine::Text> textTitle;
  std::vector<engine::Ref<engine::tween::TweenAnimation>> listTween;
  void setData(const std::string& title);
  void onEvent(OnGameplayPauseEvent e) override;
  bool onBackPress() override { return false; }

 protected:
  void onEnable() override;
  void onDisable() override;
};

class ILvEnemySkill;

/// The boss's card: preview, name, level and the selected skill's details.
class PopupBossInfoIngame : public PopupSingleton<PopupBossInfoIngame> {
 public:
  engine::Ref<engine::Image> preview;
  engine::Ref<engine::Text> bossName, level, damage, skillName, skillCooldown, skillPeriod, description;
  engine::Ref<Enemy> enemy;
  /// Never filled by the game.
  std::vector<engine::Ref<ILvEnemySkill>> listSkillItem;
  engine::Ref<ILvEnemySkill> selected;
  void setData(engine::Ref<Enemy> boss);
  void initUi();
  void onClickILvEnemySkill(ILvEnemySkill& ilv);
};

class ILvEnemySkill : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::SceneObject> markerSelected;
  std::shared_ptr<const EnemySkillAsset> skill;
  void setData(std::shared_ptr<const EnemySkillAsset> skillAsset);
  void activeMarkerSelected(bool isActive);
  void onClick();
};

/// The boss bonus flash: a colour round, a fade, a wait, then it closes; each length is divided by
/// the game-speed factor / 2 (at factor 0 it never ends).
class PopupGzBossBonus : public Popup {
 public:
  engine::Ref<engine::Text> textRewardDiamond, textRewardGold;
  engine::Ref<engine::Image> coloringBg;

 protected:
  void start() override;

 private:
  engine::Routine closeLater(float seconds);
};

class ILvBossBonus : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> textName, textLevel;
  void setData() {}
};

class IlvBonusCard : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> textName, textDescription;
  std::shared_ptr<const BonusCardAsset> bonusCardAsset;
  void setData(std::shared_ptr<const BonusCardAsset> asset);
};

class PopupBonusReward : public Popup {
 public:
  void onClickButtonBonusReward() {}
};

class PopupGameSpeedBoost : public Popup {
 public:
  engine::Ref<engine::Text> textGuide;
  std::function<void()> onWatchAdCallback;
  void setCallback(std::function<void()> callback) { onWatchAdCallback = std::move(callback); }
  void onClickButtonWatch();

 protected:
  void start() override;
};

class PopupGetIngameBlock : public Popup {
 public:
  std::function<void()> onRequestSuccess;
  void setData(std::function<void()> callback) { onRequestSuccess = std::move(callback); }
  void onClickButtonWatchAd();
  /// 60 diamonds; short of them, the diamond offer.
  void onClickButtonDiamond();
};

class PopupAskMoreRoulette : public Popup {
 public:
  std::function<void()> ads, decline;
  void setCallBack(std::function<void()> onAds, std::function<void()> onDecline);
  void onClickSpinAD();
  void onClickDecline();
};

/// Closes 1 s (engine time) after it starts; the callback runs once the close has finished.
class PopupLoadBattle : public Popup {
 public:
  std::function<void()> callback;
  void setData(std::function<void()> onLoaded) { callback = std::move(onLoaded); }

 protected:
  void start() override;

 private:
  engine::Routine closeLater();
};

class PopupLoadRound : public Popup {
 public:
  engine::Ref<engine::Transform> heroContainer;
  std::function<void()> callback;
  void setData(std::function<void()> onLoaded) { callback = std::move(onLoaded); }
};

class PopupConfirmSellSpell : public Popup {
 public:
  engine::Ref<engine::Text> textPrice;
  std::function<void()> confirmCallback;
  void setData(int price, std::function<void()> onConfirm);
  void onClickButtonConfirm();
};

class PanelCountExtendedTime : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textTimeLeft;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  void show();
  void hide();
  void setTime(float time);

 protected:
  void awake() override;
};

/// The templates of the spare popups, under their ids.
void registerBattleSparePopups();

}  // namespace game
