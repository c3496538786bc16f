/*
 * Writes an amount and shows the icon of its kind. buildTemplate puts the three icons in the same
 * place, so setData must hide the others whenever it shows one.
 */
#include "meta/PopupClaimReward.h"

#include <string_view>

#include "data/NumberFormatter.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/Texts.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {


// An icon that is not set is skipped, so the amount can still be shown without it.
void show(const engine::Ref<engine::SceneObject>& icon, bool on) {
  if (engine::SceneObject* obj = icon.get()) obj->setActive(on);
}

}  // namespace

void PopupClaimReward::setData(ClaimRewardType reward, std::int32_t value) {
  reward_ = reward;
  value_ = value;
  if (engine::Text* text = textAmount.get())
    text->setText(NumberFormatter::formatNumber(value, Texts::claimAmountPrefix, NumberFormatter::noText));
  // The kept values and the text are already set here, so gold skips only the icon switching.
  if (reward == ClaimRewardType::IngameGold) return;
  // All three are set on each such call, so the popup can be filled again: Diamond followed by
  // Energy turns the diamond off.
  show(iconDiamond, reward == ClaimRewardType::Diamond);
  show(iconEnergy, reward == ClaimRewardType::Energy);
  show(iconFreeAdTicket, reward == ClaimRewardType::FreeAdTicket);
}

void PopupClaimReward::buildTemplate(PopupClaimReward& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::claimTitle, {800, 760});
  // Returns a Ref to the icon's object rather than its image, because setData switches whole
  // objects on and off.
  auto icon = [&panel](const char* name, std::string_view letter, engine::Color color) {
    engine::Image& image = Widgets::iconSquare(panel, name, letter, color, 220, {0, 90});
    return engine::Ref<engine::SceneObject>(image.object());
  };
  popup.iconDiamond = icon("IconDiamond", "D", Palette::diamond);
  popup.iconEnergy = icon("IconEnergy", "E", Palette::buttonGo);
  popup.iconFreeAdTicket = icon("IconFreeAdTicket", "T", Palette::buttonAd);
  // Empty until setData writes the amount.
  popup.textAmount = engine::Ref<engine::Text>(Widgets::darkLabel(panel, "Amount", "", {0, -100}, Palette::titleSize));
  engine::Button& button = Widgets::button(panel, "ButtonClaim", Texts::claimButtonLabel, {0, -270}, {340, 130});
  button.onClick().add(engine::Ref<PopupClaimReward>(popup), &PopupClaimReward::onClick);
}

}  // namespace game
