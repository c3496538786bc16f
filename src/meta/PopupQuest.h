#pragma once
// The quest popup: the daily quest panel with its star bar. The rows are built when the popup
// starts, so every opening shows a fresh list.
#include "engine/core/Ref.h"
#include "ui/PopupSingleton.h"

namespace game {

class PanelQuest;

class PopupQuest : public PopupSingleton<PopupQuest> {
 public:
  engine::Ref<PanelQuest> panelDaily;

 protected:
  void start() override;
};

}  // namespace game
