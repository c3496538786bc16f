#pragma once
// The account: the lobby's level badge with its progress bar (a tap opens the nickname popup) and
// the nickname popup, which saves only a valid name: 3 to 20 UTF-16 units, each a letter or digit
// of the engine's Unicode tables.
#include <string>
#include <string_view>

#include "core/AppEvents.h"
#include "core/IEventListener.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/Popup.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class SliderText;

class UiUserProfile : public engine::Behaviour, public IEventListener<OnUserDataUpdated> {
 public:
  static constexpr float firstRefreshDelay = 0.5f;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<SliderText> sliderLevel;

  /// The bar of an account with xp at level: (xp - T(L - 1)) / T(L), which may pass 1 near the end
  /// of a level.
  static float barValue(std::int64_t xp, int level);
  void refresh();
  void onEvent(OnUserDataUpdated) override { refresh(); }
  /// Bound to the badge's button: opens the nickname popup.
  void onClick();

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;
};

class PopupNickName : public Popup {
 public:
  static constexpr std::size_t minLength = 3;
  static constexpr std::size_t maxLength = 20;
  engine::Ref<engine::InputField> inputField;
  engine::Ref<engine::SceneObject> notiInvalid;

  static bool isValidName(std::string_view name);
  bool isInputFieldValid() const;
  void onClickButtonSave();
  void onInputValueChanged();
  /// The back key does not close it.
  bool onBackPress() override { return false; }

 protected:
  void start() override;
};

}  // namespace game
