/*
 * Shows taken flags as timed items. A FlagBuffEvent either restarts the live item of the same
 * asset or instantiates the template and hands it the asset. From then on the item runs itself:
 * the battle's frame callback drains its fill until the duration is over, then it slides out and
 * destroys its object. Items are matched by asset pointer, and an item gives up its asset on
 * expiry, which takes it out of the matching.
 */
#include "battle/hud/MetaFlagBuff.h"

#include <algorithm>
#include <string>

#include "battle/BattleSession.h"
#include "battle/hud/Texts.h"
#include "core/EventBus.h"
#include "data/config/FlagAsset.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/Trace.h"
#include "engine/text/EnumNames.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/ItemText.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace tw = engine::tween;

namespace {
// Reads 0 while no battle clock is set.
float battleNow() {
  const BattleSession::ClockGetter& clock = BattleSession::timeGetter();
  return clock ? clock() : 0.f;
}
void traceItem(const FlagAsset* asset, std::string_view state) {
  const std::string stat = asset ? engine::enumName(asset->buffFlag.buffTarget.stat) : std::string();
  engine::trace::emit(Texts::traceFlagItem, {{"flag", stat}, {"state", state}});
}
}  // namespace

// Keeps a pointer to the asset, not a copy, so the asset must outlive the item's use of it.
void ILvFlagBuff::setData(const FlagAsset& asset) {
  flagAsset_ = &asset;
  if (ItemText* text = description.get()) text->setText(asset.buffFlag.buffValueFormation.getFormattedContent(SignOption::Auto));
  if (engine::Image* image = icon.get()) image->setSprite(asset.icon.load());
  startTime_ = battleNow();
  if (engine::RectTransform* slide = container.get()) {
    // The resting x is read before the container is shifted, because the slide-in has to end where
    // the template placed it.
    const float placed = slide->localPosition().x;
    engine::Vector3 p = slide->localPosition();
    p.x = slideDistance;
    slide->setLocalPosition(p);
    tw::localMoveX(*slide, placed, slideTime).setEase(tw::Ease::OutBack).setLink(object());
  }
  traceItem(flagAsset_, "shown");
}

// The remaining time is not added on: a 10 s flag retaken after 7 s runs 10 s more, not 13.
void ILvFlagBuff::updateOnNewBuff() {
  startTime_ = battleNow();
  traceItem(flagAsset_, "restarted");
}

void ILvFlagBuff::onFrame() {
  if (!flagAsset_) return;
  const float now = battleNow();
  const float duration = static_cast<float>(flagAsset_->duration);
  engine::Image* image = fill.get();
  // A start of 30 and a duration of 10 give a fill of 0.6 at time 34. A duration of 0 fails this
  // test, so the division below never sees it.
  if (now < startTime_ + duration) {
    if (image) image->setFillAmount(1 - std::clamp((now - startTime_) / duration, 0.f, 1.f));
    return;
  }
  if (image) image->setFillAmount(0);
  expire();
}

void ILvFlagBuff::expire() {
  // Traced first, since the trace takes the flag's stat from the asset cleared next.
  traceItem(flagAsset_, "expired");
  // With no asset, onFrame returns early, so expire runs once, and a flag retaken during the
  // slide-out gets a new item instead of restarting this one.
  flagAsset_ = nullptr;
  // The callback may run after the object is gone, so it holds a reference it can check.
  engine::Ref<engine::SceneObject> self(object());
  auto destroySelf = [self] {
    if (engine::SceneObject* obj = self.get()) engine::destroy(*obj);
  };
  engine::RectTransform* slide = container.get();
  if (!slide) {
    destroySelf();
    return;
  }
  tw::localMoveX(*slide, slideDistance, slideTime).setEase(tw::Ease::InBack).setLink(object()).onComplete(destroySelf);
}

void ILvFlagBuff::onClick() {
  ItemText* text = description.get();
  if (!text) return;
  text->setActive(true);
  engine::Transform& t = text->transform();
  t.setLocalScale(engine::Vector3::zero());
  // Ends the sequence of an earlier tap; otherwise its pending callback would hide the description
  // too soon.
  tw::killTarget(text);
  engine::Ref<ItemText> ref(*text);
  tw::Sequence sequence = tw::sequence();
  sequence.append(tw::scale(t, 1.f, 0.1f))
      .appendInterval(descriptionTime)
      .appendCallback([ref] {
        if (ItemText* shown = ref.get()) shown->setActive(false);
      });
  // Makes the text the sequence's target, which is how killTarget finds it on the next tap.
  sequence.setTarget(text).setLink(text->object());
}

// The handle is kept because onDisable needs it to unregister; a disabled item gets no frames,
// though the battle clock it is measured against may go on.
void ILvFlagBuff::onEnable() { frameCallback_ = BattleSession::registerFrameCallback<&ILvFlagBuff::onFrame>(*this); }
void ILvFlagBuff::onDisable() { BattleSession::unregisterFrameCallback(frameCallback_); }

void ILvFlagBuff::buildTemplate(engine::SceneObject& root) {
  namespace ui = engine::ui;
  ILvFlagBuff& item = root.addComponent<ILvFlagBuff>();
  engine::RectTransform& rect = *engine::rectOf(root);
  rect.setSizeDelta({420, Palette::minButtonHeight});
  engine::RectTransform& slide = Widgets::panel(rect, "Container", {420, Palette::minButtonHeight}, {}, Palette::rgb(0, 0, 0, 0.45f));
  item.container = engine::Ref<engine::RectTransform>(slide);
  engine::Image& iconImage = ui::image(slide, "Icon", Palette::flag, {90, 90});
  engine::rectOf(iconImage.object())->setAnchoredPosition({-150, 0});
  item.icon = engine::Ref<engine::Image>(iconImage);
  // Same size and position as the icon, so the draining fill covers it exactly.
  engine::Image& fillImage = ui::image(slide, "Fill", {1, 1, 1, 0.35f}, {90, 90});
  engine::rectOf(fillImage.object())->setAnchoredPosition({-150, 0});
  fillImage.setFillAmount(1);
  item.fill = engine::Ref<engine::Image>(fillImage);
  engine::Text& text = Widgets::label(slide, "Description", "", {50, 0}, 32, {300, 100});
  text.setAlignment(engine::TextAnchor::MiddleLeft);
  ItemText& itemText = text.object().addComponent<ItemText>();
  itemText.wireDefaults();
  // Hidden until the first tap.
  itemText.setActive(false);
  item.description = engine::Ref<ItemText>(itemText);
  // The button sits on the sliding container, so the tap area moves with the item.
  engine::Button& button = slide.object().addComponent<engine::Button>();
  button.onClick().add(engine::Ref<ILvFlagBuff>(item), &ILvFlagBuff::onClick);
}

void MetaFlagBuff::onEvent(FlagBuffEvent e) {
  if (!e.asset) return;
  if (e.asset->buffFlag.buffTarget.stat == StatType::Recovery) return;
  for (const engine::Ref<ILvFlagBuff>& item : listItem) {
    // Destroyed items give a null reference here and expired ones a null asset; neither can match,
    // as e.asset is not null.
    if (ILvFlagBuff* live = item.get(); live && live->flagAsset() == e.asset) {
      live->updateOnNewBuff();
      return;
    }
  }
  engine::Ref<ILvFlagBuff> item = itemTemplate ? engine::instantiate(itemTemplate, &transform()) : engine::Ref<ILvFlagBuff>();
  if (!item) {
    engine::log::error("MetaFlagBuff: no flag item template; the flag shows nothing");
    return;
  }
  item->setData(*e.asset);
  listItem.push_back(item);
}

void MetaFlagBuff::onEnable() { EventBus::addListener<FlagBuffEvent>(*this); }
void MetaFlagBuff::onDisable() { EventBus::removeListener<FlagBuffEvent>(*this); }

}  // namespace game
