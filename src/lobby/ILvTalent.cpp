/*
 * Draws one talent row, a left talent and an optional right one that depends on it. setRow works
 * out ownership from left to right, sets looks and red notices, and stores canPayLeft and
 * canPayRight, which the click handlers later pass to the list's detail view. setLine reads the
 * asset kept by setRow, so it belongs after it. The row also registers itself with UiListTalent as
 * the last one owned on each side.
 */
#include "lobby/ILvTalent.h"

#include "core/AppEvents.h"
#include "core/CommonUtils.h"
#include "data/Currencies.h"
#include "data/StageProgressData.h"
#include "data/TalentData.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyResourceHolder.h"
#include "lobby/Texts.h"
#include "lobby/UiListTalent.h"
#include "ui/ItemNode.h"

namespace game {

namespace {

std::shared_ptr<const engine::Material> greyMaterial() {
  LobbyResourceHolder* holder = LobbyResourceHolder::instance();
  // Null without a holder, in which case the item is drawn without the grey material.
  return holder ? holder->grayScaleMaterial : nullptr;
}

/// The talent's picture from the content (TalentData gives none).
std::shared_ptr<const engine::Sprite> iconOf(int talentId) {
  const auto content = ContentLoader::content();
  if (!content) return nullptr;
  const AssetRef<TalentIcon> icon =
      findFirst(content->listTalentIcon, [talentId](const TalentIcon& t) { return t.talentId == talentId; });
  // Null for a talent with no entry or with an empty icon reference.
  return icon && !icon->icon.empty() ? icon->icon.load() : nullptr;
}

void setIcon(ILvTalentSingle& item, const TalentWave& talent) {
  if (engine::Image* image = item.icon.get()) {
    // When no picture is found the item keeps the one it had.
    if (auto sprite = iconOf(talent.id)) image->setSprite(std::move(sprite));
  }
}

void setLineLook(const engine::Ref<engine::Image>& line, bool owned) {
  if (engine::Image* l = line.get()) l->setMaterial(owned ? nullptr : greyMaterial());
}

}  // namespace

void ILvTalentSingle::setRedNotice(bool isEnabled) {
  if (engine::SceneObject* dot = redNotice.get()) dot->setActive(isEnabled);
}

void ILvTalentSingle::setUnlockedLook(bool owned) {
  if (ItemNode* node = nodeBgActive.get()) node->setPositive(owned);
  if (engine::Image* image = icon.get()) image->setMaterial(owned ? nullptr : greyMaterial());
}

bool ILvTalentSingle::hasNotification() const {
  const engine::SceneObject* dot = redNotice.get();
  // The dot's own active flag is the only record of a notice, so an item without a dot reports
  // none.
  return dot && dot->activeSelf();
}

ILvTalent& ILvTalent::setRow(std::shared_ptr<const TalentAsset> asset, bool available) {
  talentAsset = std::move(asset);
  // A null asset is still stored, so setLine and the click handlers see no talent, but the row's
  // widgets stay as they were.
  if (!talentAsset) return *this;
  const TalentAsset& a = *talentAsset;
  const int reached = StageProgressData::reachedIndex();
  const int diamonds = DiamondResource::value();
  // Reaching the required stage is enough: with requireReached 5, a reached index of 5 passes and
  // 4 does not.
  const bool stageMet = reached >= a.requireReached;
  UiListTalent* list = UiListTalent::existing();

  // In a row that is not available the left talent counts as not owned, whatever TalentData holds.
  const bool leftOwned = available && TalentData::isTalentUnlocked(a.talentLeft.id);
  if (ILvTalentSingle* left = itemLeft.get()) {
    setIcon(*left, a.talentLeft);
    left->setUnlockedLook(leftOwned);
  }
  setLineLook(lineLeft, leftOwned);
  if (available && !leftOwned) {
    // Paying is gated by the stage alone, while the red notice also needs the diamonds. With the
    // stage met, a price of 100 and 60 diamonds, canPayLeft is true and the notice stays off.
    canPayLeft = stageMet;
    if (ILvTalentSingle* left = itemLeft.get()) left->setRedNotice(stageMet && diamonds >= a.talentLeft.pricing.price);
  } else {
    canPayLeft = false;
    if (ILvTalentSingle* left = itemLeft.get()) left->setRedNotice(false);
  }

  if (a.hasRight) {
    // The right talent counts as owned only when the left one does, so the right side never looks
    // unlocked ahead of it.
    const bool rightOwned = leftOwned && TalentData::isTalentUnlocked(a.talentRight.id);
    if (ILvTalentSingle* right = itemRight.get()) {
      // Shown again in case the row last held an asset without a right talent, which hides this
      // item.
      right->object().setActive(true);
      setIcon(*right, a.talentRight);
      right->setUnlockedLook(rightOwned);
    }
    setLineLook(lineRight, rightOwned);
    // The right talent opens for payment only once the left one is owned.
    if (leftOwned && !rightOwned) {
      canPayRight = stageMet;
      if (ILvTalentSingle* right = itemRight.get())
        right->setRedNotice(stageMet && diamonds >= a.talentRight.pricing.price);
    } else {
      canPayRight = false;
      if (ILvTalentSingle* right = itemRight.get()) right->setRedNotice(false);
    }
    // Each row owned on this side overwrites the reference, so the row set last is the one kept.
    if (rightOwned && list) list->lastItemOwnedRight = engine::Ref<ILvTalent>(*this);
  } else {
    canPayRight = false;
    if (ILvTalentSingle* right = itemRight.get()) right->object().setActive(false);
  }
  if (leftOwned && list) list->lastItemOwnedLeft = engine::Ref<ILvTalent>(*this);
  // Comes after both red notices are settled, so a listener that reads hasNotification() finds the
  // new state.
  CheckNotificationEvent::trigger();
  return *this;
}

ILvTalent& ILvTalent::setLine(bool showLine) {
  if (engine::SceneObject* group = groupLine.get()) group->setActive(showLine);
  const bool hasRight = talentAsset && talentAsset->hasRight;
  // setRow changes only this line's material; whether it shows is decided here.
  if (engine::Image* line = lineRight.get()) line->object().setActive(hasRight);
  // Without an asset the label gives stage 0.
  if (engine::Text* label = textWave.get())
    label->setText(CommonUtils::FormatString(Texts::talentStageFormat, talentAsset ? talentAsset->requireReached : 0,
                                             Texts::talentStageText));
  return *this;
}

void ILvTalent::onClickLeft() {
  UiListTalent* list = UiListTalent::existing();
  if (!list || !talentAsset || !itemLeft) return;
  // The detail's anchor point lies 0.2 above the item's own position.
  const engine::Vector3 at = itemLeft->transform().position() + engine::Vector3{0, 0.2f, 0};
  list->showTalentDetail(talentAsset->talentLeft, at, canPayLeft);
}

void ILvTalent::onClickRight() {
  UiListTalent* list = UiListTalent::existing();
  // hasRight is tested as well, since a row without a right talent has nothing to show in detail.
  if (!list || !talentAsset || !talentAsset->hasRight || !itemRight) return;
  const engine::Vector3 at = itemRight->transform().position() + engine::Vector3{0, 0.2f, 0};
  list->showTalentDetail(talentAsset->talentRight, at, canPayRight);
}

}  // namespace game
