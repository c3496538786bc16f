// UI hot paths: rebuilding a nested layout and hit testing many graphics.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/StaticRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace {
using namespace engine;

// Builds a UI tree under a canvas in a headless engine, then times one operation on the finished
// tree: a forced layout rebuild or a raycast at a fixed point. Objects are made through static
// SceneObject calls, so each benchmark declares its BenchEngine before creating any. The
// registered statics are reset before the engine is built and again after it is destroyed.
struct BenchEngine {
  BenchEngine() {
    StaticRegistry::resetAll();
    log::setStderrEnabled(false);
    EngineConfig c;
    c.testing = true;
    c.seed = 1;
    engine = std::make_unique<Engine>(c);
    engine->scenes().createEmpty("Bench");
  }
  ~BenchEngine() {
    // Shutdown comes first, then destruction, and the statics are reset only when no engine is
    // left that could still use them.
    engine->shutdown();
    engine.reset();
    StaticRegistry::resetAll();
    log::setStderrEnabled(true);
  }
  std::unique_ptr<Engine> engine;
};

// The returned reference outlives the local Ref, so it is valid only as long as the canvas object
// itself exists. The cast is unchecked and relies on the object coming from createUi.
RectTransform& canvas() {
  Ref<SceneObject> o = SceneObject::createUi("Canvas");
  o->addComponent<Canvas>();
  return static_cast<RectTransform&>(o->transform());
}

// A vertical list of rows; each row is a horizontal group holding a label and an icon.
void BM_UiLayout(benchmark::State& state) {
  BenchEngine be;
  const int elements = static_cast<int>(state.range(0));
  RectTransform& c = canvas();
  Ref<SceneObject> list = SceneObject::createUi("List", &c);
  auto& v = list->addComponent<VerticalLayoutGroup>();
  v.setSpacing(4);
  list->addComponent<ContentSizeFitter>().setVerticalFit(FitMode::PreferredSize);
  // A row, its label and its icon count as three elements, and the division rounds down: 100 gives
  // 33 rows and 500 gives 166.
  for (int i = 0; i < elements / 3; ++i) {
    Ref<SceneObject> row = SceneObject::createUi("Row", &list->transform());
    row->addComponent<HorizontalLayoutGroup>().setPadding({8, 8, 4, 4});
    Ref<SceneObject> label = SceneObject::createUi("Label", &row->transform());
    label->addComponent<Text>().setText("Row label " + std::to_string(i));
    Ref<SceneObject> icon = SceneObject::createUi("Icon", &row->transform());
    icon->addComponent<Image>();
    icon->addComponent<LayoutElement>().setPreferredSize(64, 64);
  }
  RectTransform& lr = static_cast<RectTransform&>(list->transform());
  for (auto _ : state) {
    // Nothing in the tree changes between iterations, so the forced call is what makes each pass
    // do the layout again.
    LayoutRebuilder::forceRebuildLayoutImmediate(lr);
    benchmark::DoNotOptimize(lr.size());
  }
}
BENCHMARK(BM_UiLayout)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// Hit test at a point over N images in a grid (the point lies on the last one).
void BM_HitTest(benchmark::State& state) {
  BenchEngine be;
  const int n = static_cast<int>(state.range(0));
  RectTransform& c = canvas();
  for (int i = 0; i < n; ++i) {
    Ref<SceneObject> o = SceneObject::createUi("G", &c);
    auto& r = static_cast<RectTransform&>(o->transform());
    r.setSizeDelta({40, 40});
    // Twenty images to a row at a pitch of 50; being 40 wide and high, they leave gaps of 10 and
    // never overlap. Image 23 is in column 3 of row 1, at (-350, -550).
    r.setAnchoredPosition({static_cast<float>(i % 20) * 50 - 500, static_cast<float>(i / 20) * 50 - 600});
    o->addComponent<Image>();
  }
  UiModule& ui = *UiModule::find();
  // Repeats the placement formula for the last image, shifted by (540, 960). For 500 images that
  // is column 19 of row 24, giving the point (990, 1560). The column is fixed at 19, so the image
  // count must be a multiple of 20 for the point to fall on the last image.
  Vector2 p{540 + 19 * 50 - 500, 960 + static_cast<float>((n - 1) / 20) * 50 - 600};
  for (auto _ : state) benchmark::DoNotOptimize(ui.raycast(p));
}
BENCHMARK(BM_HitTest)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
