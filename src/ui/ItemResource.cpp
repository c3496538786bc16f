/*
 * Fills a reward tile from a PackageItem and pops its description bubble in on a tap. The relic
 * tile runs the common setData first and then looks its icon up by item id. References are checked
 * where they are used, so a tile wired without a text, group or bubble just skips that step.
 */
#include "ui/ItemResource.h"

#include "core/BigNumber.h"
#include "data/NumberFormatter.h"
#include "data/config/AssetRef.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/RelicAsset.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ItemText.h"
#include "ui/Texts.h"

namespace game {

namespace tw = engine::tween;

namespace {

template <class Asset>
void showCatalogueIcon(const AssetList<Asset>& list, std::int32_t id, engine::Ref<engine::Image>& icon,
                       SpriteRef Asset::*sprite) {
  AssetRef<Asset> asset = findFirst(list, [id](const Asset& a) { return a.id() == id; });
  // An id that the list does not have leaves the icon's sprite as it was.
  if (asset && icon) icon->setSprite(((*asset).*sprite).load());
}

}  // namespace

void ItemResource::setData(const PackageItem& packageItem) {
  currentItem = packageItem;
  if (ItemText* bubble = groupDescription.get()) bubble->setActive(false);
  // A number drawn from the range goes only to the text; currentItem keeps the item as it was
  // passed in.
  const std::int32_t amount = packageItem.randomAmount ? packageItem.rangedAmount.random() : packageItem.amount;
  setAmount(amount, Texts::rewardAmountPrefix);
}

void ItemResource::setAmount(std::int32_t amount, std::string_view prefix) {
  if (engine::Text* text = textAmount.get())
    text->setText(NumberFormatter::formatNumber(amount, prefix, NumberFormatter::noText));
}

void ItemResource::setAmount(const BigNumber& amount) {
  if (engine::Text* text = textAmount.get()) text->setText(amount.toString());
}

void ItemResource::hideTextAmount() {
  if (engine::Text* text = textAmount.get()) text->object().setActive(false);
}

bool ItemResource::interactable() const {
  const engine::CanvasGroup* g = group.get();
  // A tile without a CanvasGroup reports false, and setInteractable() has no effect on it.
  return g && g->blocksRaycasts();
}

void ItemResource::setInteractable(bool on) {
  if (engine::CanvasGroup* g = group.get()) g->setBlocksRaycasts(on);
}

void ItemResource::onClick() {
  ItemText* bubble = groupDescription.get();
  if (!willShowDescription || !bubble) return;
  engine::Transform& bubbleTransform = bubble->transform();
  if (alwaysAlignCenter) {
    if (const auto* canvas = object().getComponentInParent<engine::Canvas>()) {
      const float canvasX = canvas->transform().position().x;
      engine::Vector3 pos = bubbleTransform.position();
      // Weighted two to one towards the canvas, in world x only: a canvas at 300 and a tile at 600
      // give (600 + 600) / 3 = 400. The bubble's y and z stay.
      pos.x = (2 * canvasX + transform().position().x) / 3;
      bubbleTransform.setPosition(pos);
    }
  }
  bubbleTransform.setLocalScale(engine::Vector3::zero());
  // Ends tweens still running on the bubble from an earlier tap, which would otherwise compete
  // with the new one for the scale.
  tw::killAllOn(bubble->object());
  engine::Ref<ItemText> ref(*bubble);
  // The tween is linked to the tile, not to the bubble, so the bubble may be gone when it
  // completes; the Ref covers that. The layout is rebuilt once the bubble has its full scale.
  tw::scale(bubbleTransform, 1.f, 0.3f).setEase(engine::tween::Ease::OutBack).setLink(object()).onComplete([ref] {
    if (!ref) return;
    if (auto* rect = engine::rectOf(ref->object())) engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
  });
  // Shown only after its scale was set to 0, so it does not appear at its old size first.
  bubble->setActive(true);
}

void ItemResourceRelic::setData(const PackageItem& packageItem) {
  ItemResource::setData(packageItem);
  if (PersistenceAsset* assets = PersistenceAsset::instance())
    showCatalogueIcon(assets->listRelic, packageItem.itemId, icon, &RelicAsset::icon);
}

}  // namespace game
