/*
 * Builds the talent rows, places the two chains by world height and manages a single detail panel.
 * start() must build the rows before layoutChains(), which reads its heights off them.
 * showTalentDetail() gives the panel a callback that leads to onTalentPaid(), where the panel is
 * destroyed and the chains are placed again. The next tap then makes a new panel.
 */
#include "lobby/UiListTalent.h"

#include <algorithm>

#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "lobby/ILvTalent.h"
#include "lobby/PanelTalentDetail.h"
#include "ui/NotificationNode.h"

namespace game {

namespace {
/// How far below the first row the chains sit while no row is marked owned.
constexpr float kChainBelowFirstRow = 5.f;

/// The highest world y a detail panel may take: the main camera's orthographic size, which is the
/// top of the view when the camera stands at the origin; without a camera (the lobby draws its
/// canvas as an overlay, in screen pixels) the top of the screen.
float topLimit() {
  if (const engine::Camera* main = engine::Camera::main()) return main->orthographicSize();
  return static_cast<float>(engine::Screen::height());
}

void setWorldY(engine::Transform& t, float y) {
  engine::Vector3 p = t.position();
  p.y = y;
  t.setPosition(p);
}
}  // namespace

void UiListTalent::start() {
  buildRows();
  // With both references empty, layoutChains() uses the height below the first row for both
  // chains.
  lastItemOwnedLeft = {};
  lastItemOwnedRight = {};
  layoutChains();
}

void UiListTalent::buildRows() {
  const auto content = ContentLoader::content();
  // Without a layout group the rows go directly under this object.
  engine::Transform* parent = layout ? static_cast<engine::Transform*>(layout.get()) : &transform();
  if (!content || !rowTemplate) {
    engine::log::warning("UiListTalent: no talent rows or no row template; the tree is empty");
    return;
  }
  const std::size_t count = content->listTalentAsset.size();
  for (std::size_t i = 0; i < count; ++i) {
    engine::Ref<ILvTalent> row = engine::instantiate(rowTemplate, parent);
    if (!row) continue;
    // With three rows, i = 0 and 1 get a line and i = 2 does not.
    row->setRow(content->listTalentAsset[i], true).setLine(i + 1 < count);
    rows.push_back(row);
  }
}

void UiListTalent::layoutChains() {
  // Row positions are read below, so the group must place its rows now; rows made in this same
  // frame could otherwise still report their old positions.
  if (engine::RectTransform* group = layout.get()) engine::LayoutRebuilder::forceRebuildLayoutImmediate(*group);
  const ILvTalent* first = nullptr;
  for (const auto& r : rows)
    if ((first = r.get())) break;
  if (!first) {
    engine::log::warning("UiListTalent: no row to lay the chains along");
  } else {
    const float below = first->transform().position().y - kChainBelowFirstRow;
    if (engine::Transform* chain = chainLeft.get()) {
      const ILvTalent* owned = lastItemOwnedLeft.get();
      // The left chain takes its height from the row's itemLeft, not from the row itself, so a row
      // without one counts as no owned row.
      const bool at = owned && owned->itemLeft;
      setWorldY(*chain, at ? owned->itemLeft->transform().position().y : below);
    }
    if (engine::Transform* chain = chainRight.get()) {
      const ILvTalent* owned = lastItemOwnedRight.get();
      setWorldY(*chain, owned ? owned->transform().position().y : below);
    }
  }
  if (NotificationNode* node = notificationNode.get()) {
    // Cleared first because this method runs again after every payment and would otherwise list
    // each node twice. The search can also find the notification node itself, which must not
    // become its own sub node.
    node->listSubNode.clear();
    std::vector<NotificationNode*> found;
    object().getComponentsInChildren<NotificationNode>(found, engine::Search::IncludeInactive);
    for (NotificationNode* n : found)
      if (n != node) node->listSubNode.emplace_back(*n);
  }
}

void UiListTalent::showTalentDetail(const TalentWave& talent, engine::Vector3 position, bool canPay) {
  // One panel serves every talent: it is made on the first tap and reused until it is closed.
  if (!detailPanel) {
    engine::Transform* parent = panelDetailContainer ? panelDetailContainer.get() : &transform();
    if (panelDetailTemplate) detailPanel = engine::instantiate(panelDetailTemplate, parent);
    if (!detailPanel) {
      engine::log::warning("UiListTalent: no detail panel template; talent " + std::to_string(talent.id) + " shows nothing");
      return;
    }
  }
  PanelTalentDetail& panel = *detailPanel;
  // Only the height is limited: with a limit of 5, a y of 7 becomes 5 and a y of 3 stays.
  panel.transform().setPosition({position.x, std::min(position.y, topLimit()), position.z});
  engine::Ref<UiListTalent> self(*this);
  // The callback tests its reference first, so a payment reported after the list is gone does
  // nothing.
  panel.setTalent(talent, canPay, [self] {
    if (self) self->onTalentPaid();
  });
}

void UiListTalent::onTalentPaid() {
  if (PanelTalentDetail* panel = detailPanel.get()) engine::destroy(panel->object());
  detailPanel = {};
  lastItemOwnedLeft = {};
  lastItemOwnedRight = {};
  layoutChains();
}

void UiListTalent::onTouchDown() {
  // Closes the panel only; the chains and the owned references stay as they are.
  if (PanelTalentDetail* panel = detailPanel.get()) engine::destroy(panel->object());
  detailPanel = {};
}

}  // namespace game
