/*
 * Starting the popup initialises its daily panel, when one is bound.
 */
#include "meta/PopupQuest.h"

#include "meta/PanelQuest.h"

namespace game {

void PopupQuest::start() {
  if (PanelQuest* panel = panelDaily.get()) panel->init();
}

}  // namespace game
