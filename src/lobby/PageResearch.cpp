/*
 * Keeps one static slot for each of the two screens and switches the research screen's object
 * groups by tab. A page must be put in its slot through setCurrent before current can return it.
 */
#include "lobby/PageResearch.h"

#include "engine/core/StaticRegistry.h"
#include "ui/ButtonControls.h"

namespace game {

namespace {
engine::StaticSlot<engine::Ref<PageResearch>> researchSlot{"PageResearch.current"};
engine::StaticSlot<engine::Ref<PageTalent>> talentSlot{"PageTalent.current"};

void showAll(const std::vector<engine::Ref<engine::SceneObject>>& list, bool on) {
  for (const auto& o : list)
    if (engine::SceneObject* obj = o.get()) obj->setActive(on);
}
}  // namespace

PageResearch* PageResearch::current() { return researchSlot.has() ? researchSlot.get().get() : nullptr; }
void PageResearch::setCurrent(PageResearch& page) { researchSlot.get() = engine::Ref<PageResearch>(page); }
PageTalent* PageTalent::current() { return talentSlot.has() ? talentSlot.get().get() : nullptr; }
void PageTalent::setCurrent(PageTalent& page) { talentSlot.get() = engine::Ref<PageTalent>(page); }

void PageResearch::start() {
  if (UiButtonTab* tabs = uiTab.get()) {
    // The callback holds a Ref and tests it, so a tab change after the page is destroyed does
    // nothing.
    engine::Ref<PageResearch> self(*this);
    tabs->setData(0, [self] {
      if (self) self->onTabChanged();
    });
  }
}

// With no tab control the selection counts as 0; an index above 1 hides both groups.
void PageResearch::onTabChanged() {
  const int selected = uiTab ? uiTab->tabIndex() : 0;
  showAll(listGroupAbility, selected == 0);
  showAll(listGroupPandora, selected == 1);
}

}  // namespace game
