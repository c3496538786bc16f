#pragma once
// The pet equipment list popup: nothing opens it and nothing fills its list. On its first frame it
// selects its first item, and its node tells whether the list has any.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/Template.h"
#include "ui/Popup.h"

namespace game {

class ILvEquipment;
class ItemNode;
class PanelEquipmentEffect;

class PopupListEquipment : public Popup {
 public:
  using Popup::Close;

  /// Neither used.
  engine::TemplateOf<ILvEquipment> itemTemplate;
  engine::Ref<engine::Transform> layout;
  engine::Ref<PanelEquipmentEffect> panelEquipmentEffect;
  engine::Ref<ItemNode> nodePanelEffect_NoEquipment;
  std::vector<engine::Ref<ILvEquipment>> items;

  static PopupListEquipment* instance();
  void onSelectItem(ILvEquipment& item);
  void selectFirst();

 protected:
  void awake() override;
  void start() override { selectFirst(); }
};

}  // namespace game
