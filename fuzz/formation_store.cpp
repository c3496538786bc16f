// Fuzz target: any text saved as a formation's slot array (and as the picked formation), then the
// store's operations on what it loaded. Nothing may throw or crash, and after each change the
// saved array must read back as the list in memory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/PrefsArrayStore.h"
#include "data/FormationStore.h"
#include "data/IIdentifiable.h"
#include "data/PrefKeyFormats.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"

namespace {

struct Asset : game::IIdentifiable {
  explicit Asset(int i) : id_(i) {}
  int id() const override { return id_; }
  void setId(int value) override { id_ = value; }
  int id_;
};
struct Owner {};

// A saved id of no asset (or below 1) is an empty slot in memory until the next change saves 0.
void agree(const game::FormationStore<Owner, Asset>& store, const std::map<int, Asset>& assets) {
  const auto saved =
      game::PrefsArrayStore::GetIntArray(game::PrefKeyFormats::formationKey(store.id(), store.formationKey()));
  const auto& list = store.listCurrentAsset();
  if (saved.size() != list.size()) std::abort();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const bool known = saved[i] >= 1 && assets.count(saved[i]) > 0;
    if (list[i] ? !known || saved[i] != list[i]->id() : known) std::abort();
  }
}

}  // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  engine::log::setStderrEnabled(false);
  engine::EngineConfig config;
  config.testing = true;
  config.seed = 1;
  engine::Engine e(config);

  std::map<int, Asset> assets;
  for (int id = 1; id <= 8; ++id) assets.emplace(id, Asset(id));
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string key = "CurrentPick:FormationHelper:HeroHelper";
  engine::Prefs::setString(game::PrefKeyFormats::formationKey(1, key), text);

  game::FormationStore<Owner, Asset> store;
  store.init(
      [&assets](int id) {
        auto it = assets.find(id);
        return it == assets.end() ? nullptr : &it->second;
      },
      6, 3);
  for (std::size_t i = 0; i < size && i < 32; ++i) {
    Asset* asset = &assets.at(1 + data[i] % 8);
    const int index = static_cast<int>(data[i] >> 4) - 2;
    switch (data[i] % 4) {
      case 0: store.addToEmptySlot(asset); break;
      case 1: store.replace(index, asset); break;
      case 2: store.remove(index); break;
      default: store.setFormationId(1 + index % 3); break;
    }
    agree(store, assets);
  }
  e.shutdown();
  return 0;
}
