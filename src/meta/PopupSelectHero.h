#pragma once
// The hero selection popup: one hero item per configured hero, each given its hero and the
// popup's selection callback. What a selection does belongs to the popup's own screen.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/io/Template.h"
#include "ui/Popup.h"

namespace game {

class ILvHero;

class PopupSelectHero : public Popup {
 public:
  engine::TemplateOf<ILvHero> itemTemplate;
  engine::Ref<engine::Transform> layout;

  /// Builds the list once; later calls do nothing.
  void buildList();
  const std::vector<engine::Ref<ILvHero>>& items() const { return items_; }

 protected:
  void start() override { buildList(); }
  /// A hero item was tapped.
  virtual void onSelectHero(ILvHero& /*item*/) {}

 private:
  std::vector<engine::Ref<ILvHero>> items_;
};

}  // namespace game
