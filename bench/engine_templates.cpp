// Instantiating and destroying a warm 10-object template.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneRegistry.h"
#include "engine/io/Resources.h"

namespace {
using namespace engine;

// Times a whole copy-and-destroy cycle for a template whose builder makes a root and nine
// children, each of the ten carrying a Part. One cycle runs before the loop to keep first-use
// costs out of the timing. Every copy is destroyed within its own iteration, so the scene does not
// grow as the run gets longer.
struct Part : Behaviour {
  int value = 0;

 protected:
  void onEnable() override { ++value; }
};

void BM_InstantiateDestroy10(benchmark::State& state) {
  EngineConfig config;
  config.testing = true;
  Engine engine(config);
  engine.scenes().createEmpty("Bench");
  Resources::registerTemplate("Bench/Ten", [](SceneObject& root) {
    root.addComponent<Part>();
    for (int i = 0; i < 9; ++i) SceneObject::create("Part", &root.transform())->addComponent<Part>().value = i;
  });
  Asset<Template> tpl = Resources::load<Template>("Bench/Ten");
  destroyImmediate(*instantiate(tpl));  // warm
  for (auto _ : state) {
    Ref<SceneObject> copy = instantiate(tpl);
    destroyImmediate(*copy);
  }
}
BENCHMARK(BM_InstantiateDestroy10);

}  // namespace

