#include "app/SmokeTestScene.h"

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Material.h"
#include "engine/world/Sprite.h"
#include "engine/world/SpriteRenderer.h"

namespace app {

using namespace engine;

void buildSmokeTestScene(Scene&) {
  // The world: a camera showing 19.2 units of height (100 screen pixels a unit) and two crates
  // whose sprites have no image, so they draw as plain rectangles of their size.
  Ref<SceneObject> cam = SceneObject::create("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({0, 0, -10});
  Camera& camera = cam->addComponent<Camera>();
  camera.setOrthographicSize(9.6f);
  camera.setBackgroundColor(Color{0.12f, 0.14f, 0.2f, 1});
  auto crate = Sprite::create(nullptr, Rect(0, 0, 200, 200));
  const struct {
    const char* name;
    Vector3 position;
    float angle;
    Color color;
  } crates[] = {{"Crate", {0, -6, 0}, 0, {0.95f, 0.55f, 0.1f, 1}}, {"Tilted", {3, -6, 0}, 30, {0.2f, 0.7f, 0.7f, 1}}};
  for (const auto& c : crates) {
    Ref<SceneObject> o = SceneObject::create(c.name);
    o->transform().setPosition(c.position);
    o->transform().setEulerAngles({0, 0, c.angle});
    auto& r = o->addComponent<SpriteRenderer>();
    r.setSprite(crate);
    r.setColor(c.color);
  }
  // The ground they stand on: a line thinning and fading to the right.
  auto& ground = SceneObject::create("Ground")->addComponent<LineRenderer>();
  ground.setPositions({{-4, -7.2f, 0}, {0, -7.4f, 0}, {5, -7.2f, 0}});
  ground.setWidths(0.3f, 0.1f);
  ground.setColors(Color{0.9f, 0.85f, 0.4f, 1}, Color{0.9f, 0.85f, 0.4f, 0.2f});

  RectTransform& root = ui::canvas("Canvas");

  // An image, when the resources hold one (end-to-end tests supply it): in the UI as it is, and in
  // the world through the Greyscale shader.
  std::string badgeFile = Engine::current().config().assetsPath + "/SmokeTest/badge.png";
  if (std::error_code ec; std::filesystem::exists(badgeFile, ec)) {
    if (auto badge = Sprite::fromFile(badgeFile)) {
      Image& ui = ui::image(root, "Badge", Color::white(), {200, 200});
      ui.setSprite(badge);
      ui.object().getComponent<RectTransform>()->setAnchoredPosition({-340, 760});
      Ref<SceneObject> grey = SceneObject::create("GreyBadge");
      grey->transform().setPosition({-3.4f, -6, 0});
      auto& r = grey->addComponent<SpriteRenderer>();
      r.setSprite(badge);
      r.setSharedMaterial(std::make_shared<Material>(Material::Shader::Greyscale));
    }
  }
  Text& title = ui::text(root, "Title", "Smoke test", 72, TextAnchor::MiddleCenter, {1000, 120});
  title.object().getComponent<RectTransform>()->setAnchoredPosition({0, 600});
  // Red until clicked, then green and blue in turn. No tint, so the pixels show the colour itself.
  Button& button = ui::button(root, "Button", "Tap me", {600, 300}, Color{0.85f, 0.1f, 0.1f, 1}, 56);
  button.setTransition(Selectable::Transition::None);
  Text& count = ui::text(root, "Clicks", "clicks: 0", 48, TextAnchor::MiddleCenter, {800, 80});
  count.object().getComponent<RectTransform>()->setAnchoredPosition({0, -300});
  auto clicks = std::make_shared<int>(0);
  Ref<Image> image(*button.object().getComponent<Image>());
  Ref<Text> label(count);
  button.onClick().add([clicks, image, label] {
    ++*clicks;
    static constexpr Color colours[] = {{0.1f, 0.75f, 0.2f, 1}, {0.15f, 0.3f, 0.9f, 1}};
    if (Image* i = image.get()) i->setColor(colours[(*clicks - 1) % 2]);
    if (Text* t = label.get()) t->setText("clicks: " + std::to_string(*clicks));
  });
}

}  // namespace app
