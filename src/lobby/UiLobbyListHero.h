#pragma once
// A plain list of every configured hero as a lobby hero item, built on its first frame.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/io/Template.h"

namespace game {

class ILvLobbyHero;

class UiLobbyListHero : public engine::Behaviour {
 public:
  engine::TemplateOf<ILvLobbyHero> itemTemplate;
  engine::Ref<engine::Transform> layout;

  void buildList();
  const std::vector<engine::Ref<ILvLobbyHero>>& items() const { return items_; }

 protected:
  void start() override { buildList(); }

 private:
  std::vector<engine::Ref<ILvLobbyHero>> items_;
};

}  // namespace game
