#pragma once
// Screens whose content lives wholly in their templates and that do nothing of their own:
// PopupPrison (the prison picture's three objects), UiResultPlayerDeck (a player's result card:
// avatar, name, level and hero rows) and ILvFreeAdTicket (a free ticket offer row; its builder
// wiring takes the first button below it).
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "ui/PopupSingleton.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ILvResultHero;

class PopupPrison : public PopupSingleton<PopupPrison> {
 public:
  engine::Ref<engine::SceneObject> axe;
  engine::Ref<engine::SceneObject> chain;
  engine::Ref<engine::SceneObject> proson;

  void onClickButtonClose() { Close(); }
  static void buildTemplate(PopupPrison& popup);
};

class UiResultPlayerDeck : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::Text> textLevel;
  std::vector<engine::Ref<ILvResultHero>> listItemHero;

  /// The widget's template path.
  static constexpr const char* templatePath = "Meta/UiResultPlayerDeck";
  static void registerTemplate();
};

class ILvFreeAdTicket : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textAmount;
  engine::Ref<engine::Text> textCondition;
  engine::Ref<engine::Text> textPrice;
  engine::Ref<engine::Button> button;

  /// Builder wiring: button is the first button on the row or below it, inactive ones included
  /// (none: it stays empty).
  void wireDefaults();

  /// The row's template path.
  static constexpr const char* templatePath = "Meta/ILvFreeAdTicket";
  static void registerTemplate();
};

}  // namespace game
