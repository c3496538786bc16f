#include "meta/PopupListPackageReward.h"

#include <string>

#include "data/Currencies.h"
#include "data/RewardService.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/ILvPackageReward.h"
#include "meta/Texts.h"
#include "ui/ItemResource.h"
#include "ui/PopupTemplate.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

constexpr const char* rowPath = "Meta/ILvPackageReward";

}  // namespace

void PopupListPackageReward::setData(std::vector<PackageItem> rewards, std::string_view description,
                                     bool alsoSaveReward) {
  listReward = std::move(rewards);
  if (engine::Text* text = textDescription.get()) {
    text->setText(std::string(description));
    text->object().setActive(!description.empty());
  }
  if (alsoSaveReward) RewardService::saveReward(listReward);
  for (const engine::Ref<ILvPackageReward>& row : rows)
    if (row) engine::destroy(row->object());
  rows.clear();
  engine::Transform* layout = layoutReward.get();
  if (!layout || !itemTemplate) return;
  for (const PackageItem& item : listReward)
    if (engine::Ref<ILvPackageReward> row = engine::instantiate(itemTemplate, layout)) {
      row->setData(item);
      rows.push_back(row);
    }
}

void PopupListPackageReward::onPopupAction(PopupState state) {
  if (state != PopupState::Closed) return;
  DiamondResource::instance().refreshDisplay();
  CoinResource::instance().refreshDisplay();
  BigCoinResource::instance().refreshDisplay();
  HammerResource::instance().refreshDisplay();
}

void PopupListPackageReward::registerTemplates() {
  engine::TemplateOptions ui;
  ui.ui = true;
  engine::Resources::registerTemplate(rowPath, [](engine::SceneObject& root) {
    engine::rectOf(root)->setSizeDelta({180, 180});
    ILvPackageReward& row = root.addComponent<ILvPackageReward>();
    row.itemResource = engine::Ref<ItemResource>(root.addComponent<ItemResource>());
  }, ui);
  PopupTemplate::registerPopup<PopupListPackageReward>({}, [](PopupListPackageReward& popup) {
    engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), {}, {900, 800});
    Widgets::panel(panel, "TitleBand", {900, 150}, {0, 325}, Palette::panelTitle);
    popup.textDescription = engine::Ref<engine::Text>(Widgets::label(panel, "Description", "", {0, 325}, 40, {860, 140}));
    popup.layoutReward = engine::Ref<engine::Transform>(engine::ui::horizontalList(panel, "Rewards", 12).transform());
    popup.itemTemplate = engine::TemplateOf<ILvPackageReward>(engine::Resources::load<engine::Template>(rowPath));
    engine::Button& close = Widgets::button(panel, "ButtonClose", Texts::rewardListClose, {0, -300}, {300, 130});
    close.onClick().add(engine::Ref<PopupListPackageReward>(popup), &PopupListPackageReward::onClickButtonClose);
  });
}

}  // namespace game
