#pragma once
// The hero selection popup: one row per hero of the registry; the picked row's hero is shown with
// its preview (black while not owned), bonuses and buff text, and the select button makes an
// unlocked hero the one taken into battle.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/Template.h"
#include "ui/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class HeroAsset;
class ILvHero;

class PopupSelectHero : public Popup {
 public:
  engine::TemplateOf<ILvHero> heroItem;
  engine::Ref<engine::Transform> heroContainer;
  engine::Ref<engine::Transform> heroPreviewContainer;
  engine::Ref<engine::Text> textHeroName;
  engine::Ref<engine::Text> description;
  engine::Ref<engine::Text> atk;
  engine::Ref<engine::Text> hp;
  engine::Ref<engine::SceneObject> textSelected;
  engine::Ref<engine::SceneObject> buttonSelect;

  /// Builds the rows once and shows the hero in use; later calls do nothing.
  void initUi();
  void onHeroSelected(ILvHero& item);
  void showHero();
  void onClickSelect();

  const std::vector<engine::Ref<ILvHero>>& listHeroItem() const { return listHeroItem_; }
  const HeroAsset* shownHero() const { return shownHero_; }

 protected:
  void start() override { initUi(); }

 private:
  std::vector<engine::Ref<ILvHero>> listHeroItem_;
  const HeroAsset* shownHero_ = nullptr;
  engine::Ref<ILvHero> pickedItem_;
  bool built_ = false;
};

}  // namespace game

namespace game::SelectHeroBuild {
/// Registers the popup's template and its row template.
void registerTemplates();
}  // namespace game::SelectHeroBuild
