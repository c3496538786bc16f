/*
 * Fills the popup from a reward asset and then hands over to the virtual actionReward, which in
 * PopupCurrency starts the rise and the timed close. buildTemplate creates the widgets and sets
 * the refs that setData later fills; setData skips any that are unset.
 */
#include "meta/PopupClaim.h"

#include "core/SceneObjectExtensions.h"
#include "data/NumberFormatter.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/Texts.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

constexpr engine::Color kEffectColor{Palette::victory.r, Palette::victory.g, Palette::victory.b, 0.6f};

}  // namespace

void PopupClaim::setData(const RewardInGameAsset& rewardInGame) {
  rewardInGame_ = rewardInGame;
  // A random amount is drawn once and kept, so the text and amount() agree.
  amount_ = rewardInGame.randomAmount ? rewardInGame.rangedAmount.random() : rewardInGame.amount;
  if (engine::Text* text = textAmount.get())
    text->setText(NumberFormatter::formatNumber(amount_, Texts::claimAmountPrefix, NumberFormatter::noText));
  if (engine::Image* image = imageReward.get()) image->setSprite(rewardInGame.imageReward.load());
  if (engine::SceneObject* fx = effect.get()) fx->setActive(true);
  // Runs last so that an override finds the amount, picture and effect already in place.
  actionReward();
}

void PopupClaim::giveReward(const std::function<void()>& action) {
  if (action) action();
}

void PopupCurrency::actionReward() {
  // The link ties the tween to the popup's object. This matters because the close is due after 0.5
  // s, before the 1.3 s rise has ended.
  if (engine::Transform* layout = layoutText.get())
    engine::tween::localMoveY(*layout, risenHeight, riseSeconds).setEase(engine::tween::Ease::OutQuart).setLink(object());
  engine::Ref<PopupCurrency> self(*this);
  SceneObjectExtensions::invokeDelayed(*this, closeDelay, [self] {
    // The popup may have gone during the delay; the Ref then tests false and nothing is touched.
    if (!self) return;
    if (engine::SceneObject* fx = self->effect.get()) fx->setActive(false);
    self->Close();
  });
}

void PopupClaim::buildTemplate(PopupClaim& popup) {
  engine::RectTransform& panel = Widgets::popupPanel(popup.transform(), Texts::claimTitle, {800, 760});
  engine::Image& effect = engine::ui::image(panel, "Effect", kEffectColor, {600, 600});
  // Hidden in the template; setData switches it on when there is a reward to show.
  effect.object().setActive(false);
  popup.effect = engine::Ref<engine::SceneObject>(effect.object());
  popup.imageReward = engine::Ref<engine::Image>(engine::ui::image(panel, "ImageReward", engine::Color::white(), {220, 220}));
  // The amount gets a layer of its own, so the rise moves the text while the picture and effect
  // stay where they are.
  engine::RectTransform& layout = engine::ui::fill(panel, "LayoutText");
  popup.layoutText = engine::Ref<engine::Transform>(layout);
  popup.textAmount = engine::Ref<engine::Text>(Widgets::darkLabel(layout, "Amount", "", {0, -160}, Palette::titleSize));
}

}  // namespace game
