#include "meta/PopupClaimReward.h"

#include "data/NumberFormatter.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/Texts.h"

namespace game {

namespace {

constexpr engine::Color kPanelColor{0.16f, 0.18f, 0.24f, 1};
constexpr engine::Color kButtonColor{0.95f, 0.78f, 0.25f, 1};
constexpr engine::Color kDiamondColor{0.35f, 0.8f, 1, 1};
constexpr engine::Color kEnergyColor{0.45f, 0.95f, 0.4f, 1};
constexpr engine::Color kTicketColor{1, 0.55f, 0.35f, 1};

void show(const engine::Ref<engine::SceneObject>& icon, bool on) {
  if (engine::SceneObject* obj = icon.get()) obj->setActive(on);
}

}  // namespace

void PopupClaimReward::setData(ClaimRewardType reward, std::int32_t value) {
  reward_ = reward;
  value_ = value;
  if (engine::Text* text = textAmount.get())
    text->setText(NumberFormatter::formatNumber(value, Texts::claimAmountPrefix, NumberFormatter::noText));
  if (reward == ClaimRewardType::IngameGold) return;
  show(iconDiamond, reward == ClaimRewardType::Diamond);
  show(iconEnergy, reward == ClaimRewardType::Energy);
  show(iconFreeAdTicket, reward == ClaimRewardType::FreeAdTicket);
}

void PopupClaimReward::buildTemplate(PopupClaimReward& popup) {
  engine::RectTransform& panel = engine::ui::panel(popup.transform(), "Panel", kPanelColor, {800, 700});
  auto icon = [&panel](const char* name, engine::Color color) {
    engine::Image& image = engine::ui::image(panel, name, color, {220, 220});
    engine::rectOf(image.object())->setAnchoredPosition({0, 120});
    return engine::Ref<engine::SceneObject>(image.object());
  };
  popup.iconDiamond = icon("IconDiamond", kDiamondColor);
  popup.iconEnergy = icon("IconEnergy", kEnergyColor);
  popup.iconFreeAdTicket = icon("IconFreeAdTicket", kTicketColor);
  popup.textAmount = engine::Ref<engine::Text>(engine::ui::text(panel, "Amount", "", 64));
  engine::rectOf(popup.textAmount->object())->setAnchoredPosition({0, -60});
  engine::Button& button = engine::ui::button(panel, "ButtonClaim", Texts::claimButtonLabel, {320, 120}, kButtonColor);
  engine::rectOf(button.object())->setAnchoredPosition({0, -240});
  button.onClick().add(engine::Ref<PopupClaimReward>(popup), &PopupClaimReward::onClick);
}

}  // namespace game
