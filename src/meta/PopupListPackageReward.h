#pragma once
// PopupListPackageReward: the one popup through which the meta layer hands out rewards. Given a
// list, it grants the whole list at once when asked (before any row exists; an early close keeps
// the grant), then shows the items one by one as ILvPackageReward rows in its grid, each with a
// pop and the reward sound. A chest in the list opens the chest popup instead of a row, and the
// rest of the list waits until that popup has closed. Every counter is redrawn when it closes.
//
// The list is the caller's own object: the showing routine holds it, so a second setData on the
// same (cached) popup starts a second routine over its own list and neither stops the other.
// While chest items of its lists are not yet opened, the popup refuses to close (the back key is
// not handled and a touch outside is ignored), so a chest cannot be lost by an early close.
#include <memory>
#include <string_view>
#include <vector>

#include "data/config/PackageItem.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/io/Template.h"
#include "ui/Popup.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class ILvPackageReward;

class PopupListPackageReward : public Popup {
 public:
  using List = std::shared_ptr<std::vector<PackageItem>>;

  /// The wait before the first item, and before each item.
  static constexpr float firstItemDelay = 0.3f;
  static constexpr float itemInterval = 0.09f;

  /// The row template.
  engine::TemplateOf<ILvPackageReward> itemPrefab;
  /// Rows are made under it; its layout arranges them.
  engine::Ref<engine::Transform> gridLayout;
  /// The line above the grid.
  engine::Ref<engine::Text> textDescription;
  /// The list shown last (the caller's object).
  List listReward;
  /// Every row made by this popup object, in order (rows of earlier uses stay).
  std::vector<engine::Ref<ILvPackageReward>> rows;
  /// The host of the showing routines: a child, so that reopening the popup (which stops the
  /// popup's own routines) leaves a running list alone, while closing it still ends them.
  engine::Ref<engine::Behaviour> routineHost;

  /// Takes the list, writes a description that is not empty, grants the list when asked, then
  /// starts showing it. A null list counts as empty.
  void setData(List listReward, std::string_view description, bool alsoSaveReward = true);
  /// Chest items of the lists given so far that have not had their chest popup closed yet.
  int pendingChests() const { return pendingChests_; }

  bool onBackPress() override;
  using Popup::Close;
  /// Refused (nothing happens) while a chest is pending.
  void Close() override;
  void onClickButtonClose() { Close(); }

  /// The popup's template and its row.
  static void registerTemplates();

 protected:
  void onPopupAction(PopupState state) override;

 private:
  engine::Routine coroutineShowListReward(List list);
  engine::Routine showReward(PackageItem reward, int index);
  /// Opens the chest popup of a chest item and waits until it has closed.
  engine::Routine waitForChest(PackageItem reward);
  /// Makes the row of an item that is not a chest, with the reward sound.
  void showRow(const PackageItem& reward, int index);
  /// A chest popup being waited for; done turns true when it has closed.
  struct ChestWait {
    bool done = false;
    engine::Ref<Popup> chest;
  };
  std::shared_ptr<ChestWait> openChest(const PackageItem& reward);

  int pendingChests_ = 0;
};

}  // namespace game
