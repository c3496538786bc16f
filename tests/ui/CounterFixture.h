#pragma once
// The counter tests' scene: a canvas, the start-up host (return-to-pool waits run on it), the
// framework's templates, and counters and icon pools built in code.
#include <string>
#include <string_view>

#include "core/InitScript.h"
#include "core/ObjectPooler.h"
#include "core/PoolerFactory.h"
#include "core/Register.h"
#include "core/ResourceLoader.h"
#include "core/ResourcePaths.h"
#include "engine/testing/Fixture.h"
#include "engine/ui/Build.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Register.h"

namespace uitest {

class CounterFixture : public engine::testing::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    game::registerCore();
    game::registerUi();
    game::InitScript::overrideStartupTable({});
    game::InitScript::instance();
    canvas = &engine::ui::canvas("Canvas");
  }

public:
  /// A counter with its number text, switched on; it draws one frame later.
  template <class C>
  C& counter(const char* name = "Counter") {
    engine::Ref<engine::SceneObject> obj = engine::SceneObject::createUi(name, canvas);
    engine::Text& text = engine::ui::text(obj->transform(), "Value", "");
    C& c = obj->addComponent<C>();
    c.textValue = engine::Ref<engine::Text>(text);
    return c;
  }
  static std::string shown(const engine::Ref<engine::Text>& text) { return text ? text->text() : "<none>"; }

  /// A pool of the flying icon registered for a currency store.
  engine::Ref<game::ObjectPooler> iconPool(std::string_view store) {
    return game::PoolerFactory::spawnPooler(
        game::ResourceLoader::load({game::ResourcePaths::itemFlyingIcons, store}), canvas);
  }

  engine::RectTransform* canvas = nullptr;
};

}  // namespace uitest
