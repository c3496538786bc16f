#pragma once
// UiListTalent: the talent tree, a scene singleton. On its first frame it builds one row per
// talent row of the content, in list order, every row available and joined to the next but the
// last, then lays out its two chains; a tap on a talent opens its detail panel, a touch on the
// list closes it, and a payment closes it and lays the chains out again.
#include <vector>

#include "core/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"

namespace engine {
class LayoutGroup;
class RectTransform;
}  // namespace engine

namespace game {

class ILvTalent;
class NotificationNode;
class PanelTalentDetail;
struct TalentWave;

class UiListTalent : public SingletonBehaviour<UiListTalent> {
 public:
  /// The rows' layout group, rebuilt at once before the chains are placed.
  engine::Ref<engine::RectTransform> layout;
  engine::TemplateOf<PanelTalentDetail> panelDetailTemplate;
  engine::Ref<engine::Transform> panelDetailContainer;
  engine::Ref<engine::Transform> chainLeft;
  engine::Ref<engine::Transform> chainRight;
  engine::Ref<NotificationNode> notificationNode;
  engine::Ref<ILvTalent> lastItemOwnedLeft;
  engine::Ref<ILvTalent> lastItemOwnedRight;
  std::vector<engine::Ref<ILvTalent>> rows;
  engine::Ref<PanelTalentDetail> detailPanel;
  /// The row every talent row of the content is made from.
  engine::TemplateOf<ILvTalent> rowTemplate;

  /// One row per talent row of the content, under the layout.
  void buildRows();
  void layoutChains();
  /// Opens (or reuses) the detail panel at position, its height held to the camera's top.
  void showTalentDetail(const TalentWave& talent, engine::Vector3 position, bool canPay);
  void onTalentPaid();
  /// A touch on the list closes the detail panel.
  void onTouchDown();

 protected:
  void start() override;
};

}  // namespace game
