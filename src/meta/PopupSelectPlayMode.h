#pragma once
// PopupSelectPlayMode: the play-mode popup, a plain popup with no logic; UiButtonSelectPlayMode is
// the world page's entrance to it. ILvSelectPlayMode is one of its items: it starts with the
// locked look and a tap runs its callback, which nothing sets, so a tap does nothing.
#include <functional>

#include "core/EventEnums.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "meta/MetaPopupEntrance.h"
#include "ui/ItemNode.h"
#include "ui/PopupSingleton.h"

namespace game {

class PopupSelectPlayMode : public PopupSingleton<PopupSelectPlayMode> {};

class UiButtonSelectPlayMode : public MetaPopupEntrance<PopupSelectPlayMode> {};

class ILvSelectPlayMode : public engine::Behaviour {
 public:
  PlayMode playMode{};
  engine::Ref<ItemNode> nodeUnLockPlayMode;

  void setCallBack(std::function<void()> callBack) { callBack_ = std::move(callBack); }
  void onClick() {
    if (callBack_) callBack_();
  }

 protected:
  void start() override {
    if (ItemNode* node = nodeUnLockPlayMode.get()) node->setPositive(false);
  }

 private:
  std::function<void()> callBack_;
};

}  // namespace game
