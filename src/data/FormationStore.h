#pragma once
// Numbered formations of one owner (the equipped heroes or relics): each formation is a short list
// of slots, each empty or holding an asset, saved as an int array of asset ids (0 for an empty
// slot). The picked formation's list is kept in memory and saved after every change, so the two
// always agree; the other formations exist only as saved arrays and are read when picked.
//
// TAsset is an IIdentifiable configuration asset (const allowed); the store holds pointers to
// assets its owner's lookup hands out, which live as long as the configuration.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/PrefsArrayStore.h"
#include "data/ICurrentPickHolder.h"
#include "data/PickedIdStore.h"
#include "data/PrefKey.h"
#include "data/PrefKeyFormats.h"
#include "engine/io/Prefs.h"

namespace game {

template <class TOwner, class TAsset>
class FormationStore : public ICurrentPickHolder<FormationStore<TOwner, TAsset>> {
 public:
  /// The owner's configuration lookup: the asset of an id, or none.
  using AssetGetter = std::function<TAsset*(int id)>;

  FormationStore() = default;
  // The picked-id store calls back into this store.
  FormationStore(const FormationStore&) = delete;
  FormationStore& operator=(const FormationStore&) = delete;

  /// Completes the keys from the owner's suffix keys, reads the picked formation (1 when none is
  /// saved) and loads its slots.
  void init(AssetGetter assetGetter, int slotCount, int maxFormationId, const PrefKeyList& childPrefKeys = {}) {
    assetGetter_ = std::move(assetGetter);
    slotCount_ = slotCount;
    maxFormationId_ = maxFormationId;
    PrefKeyPtr key = PrefKey::make(PrefCategory::FormationHelper);
    key->append(childPrefKeys);
    currentPick_.init(1, [this] { loadCurrent(); }, {key});
    formationKey_ = currentPick_.mPrefKey()->text();
    listCurrentAsset_.clear();
    loadCurrent();
  }

  /// Once per install: every formation 1 to maxFormationId gets the assets of the default ids.
  /// False when the list is absent or the defaults were written before.
  bool setupDefault(const std::optional<std::vector<int>>& listDefaultId) {
    if (!listDefaultId) return false;
    const std::string flagKey = PrefKeyFormats::defaultsWrittenKey(formationKey_);
    if (PrefsArrayStore::GetBool(flagKey, false)) return false;
    PrefsArrayStore::SetBool(flagKey, true);
    engine::Prefs::save();
    std::vector<TAsset*> defaults;
    for (int id : *listDefaultId) defaults.push_back(lookup(id));
    for (int f = 1; f <= maxFormationId_; ++f) saveFormation(defaults, f);
    return true;
  }

  /// The slots of the picked formation; change them only through the operations below.
  const std::vector<TAsset*>& listCurrentAsset() const { return listCurrentAsset_; }
  /// The picked formation.
  int id() const { return currentPick_.id(); }
  /// Saves the new pick and loads its slots; nothing for the picked formation. The id is not
  /// checked against maxFormationId: a formation never written loads as an empty list.
  void setFormationId(int newId) { currentPick_.setId(newId); }
  bool isPickedUp(const TAsset* asset) const { return indexOf(asset) >= 0; }

  /// Puts the asset in the first empty slot, or after the last when there is room; the index
  /// used, or -1 with nothing changed when all slotCount slots hold assets. The asset is not
  /// looked for first: callers do that.
  int addToEmptySlot(TAsset* asset) {
    for (int index = 0; index < slotCount_; ++index) {
      const int size = static_cast<int>(listCurrentAsset_.size());
      if (index < size && listCurrentAsset_[index]) continue;
      if (index < size)
        listCurrentAsset_[index] = asset;
      else
        listCurrentAsset_.push_back(asset);
      saveCurrent();
      return index;
    }
    return -1;
  }

  /// Puts newAsset at index; when it is in the formation already, the asset at index takes its
  /// old slot (a swap), otherwise the asset at index leaves. An index outside the list changes
  /// and saves nothing.
  void replace(int index, TAsset* newAsset) {
    if (!inList(index)) return;
    const int j = indexOf(newAsset);
    if (j >= 0) listCurrentAsset_[j] = listCurrentAsset_[index];
    listCurrentAsset_[index] = newAsset;
    saveCurrent();
  }
  void replace(const TAsset* fromAsset, TAsset* newAsset) { replace(indexOf(fromAsset), newAsset); }

  /// Empties the slot (the list keeps its length) and saves; an index outside the list does
  /// nothing.
  void remove(int index) {
    if (!inList(index)) return;
    listCurrentAsset_[index] = nullptr;
    saveCurrent();
  }
  void remove(const TAsset* asset) { remove(indexOf(asset)); }

  /// The list becomes the picked formation's slots and is saved.
  void save(std::vector<TAsset*> listAsset) { saveFormation(std::move(listAsset), id()); }

  PickedIdStore<FormationStore>& mCurrentPick() override { return currentPick_; }
  /// The completed key of the picked formation id, the base of the formation keys.
  const std::string& formationKey() const { return formationKey_; }
  int slotCount() const { return slotCount_; }
  int maxFormationId() const { return maxFormationId_; }

 private:
  TAsset* lookup(int id) const { return assetGetter_ ? assetGetter_(id) : nullptr; }
  int indexOf(const TAsset* asset) const {
    const auto it = std::find(listCurrentAsset_.begin(), listCurrentAsset_.end(), asset);
    return it == listCurrentAsset_.end() ? -1 : static_cast<int>(it - listCurrentAsset_.begin());
  }
  bool inList(int index) const { return index >= 0 && index < static_cast<int>(listCurrentAsset_.size()); }

  // An absent or unreadable array reads as empty (the array store logs the unreadable one); an
  // id the lookup does not know loads as an empty slot and is saved as 0 by the next change.
  void loadCurrent() {
    listCurrentAsset_.clear();
    for (int id : PrefsArrayStore::GetIntArray(PrefKeyFormats::formationKey(this->id(), formationKey_)))
      listCurrentAsset_.push_back(id >= 1 ? lookup(id) : nullptr);
  }

  void saveFormation(std::vector<TAsset*> list, int formation) {
    std::vector<std::int32_t> ids;
    ids.reserve(list.size());
    for (const TAsset* asset : list) ids.push_back(asset ? asset->id() : 0);
    if (formation == id()) listCurrentAsset_ = std::move(list);
    PrefsArrayStore::SetIntArray(PrefKeyFormats::formationKey(formation, formationKey_), ids);
    engine::Prefs::save();
  }
  void saveCurrent() { saveFormation(listCurrentAsset_, id()); }

  std::vector<TAsset*> listCurrentAsset_;
  PickedIdStore<FormationStore> currentPick_;
  AssetGetter assetGetter_;
  int maxFormationId_ = 0;
  int slotCount_ = 0;
  std::string formationKey_;
};

}  // namespace game
