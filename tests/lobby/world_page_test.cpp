// The world page: Play (and a double tap on it), the nightmare toast, the battleground preview, the
// water, the stage list and the travel popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleSession.h"
#include "battle/units/MapTree.h"
#include "core/ResourcePaths.h"
#include "data/HeroProgressData.h"
#include "data/QuestData.h"
#include "data/StageProgressData.h"
#include "data/config/StageAsset.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/ui/Selectable.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Material.h"
#include "engine/world/Renderer.h"
#include "lobby/ILvStageRelic.h"
#include "lobby/LobbyFixture.h"
#include "lobby/PageWorld.h"
#include "lobby/PopupTravel.h"
#include "lobby/Texts.h"
#include "lobby/UiLobbyListStage.h"
#include "lobby/UiUserProfile.h"
#include "battle/support/TraceCapture.h"
#include "engine/ui/InputField.h"
#include "ui/CanvasGlobal.h"

namespace {

using namespace game;
using game::testing::LobbyFixture;

// Entering a stage lowers this count by one and a refused Play leaves it alone. Tests compare it
// before and after a tap, so they don't depend on the quest's configured total.
int playsLeft() { return QuestData::getRewardSnapshot(TimedRewardId::QdPlayStage1).availableCount; }

// Both helpers dereference what they find without a check, so call them only after openLobby.
// Their references belong to that lobby scene and must be fetched again after the next one opens.
class WorldPageTest : public LobbyFixture {
 protected:
  static ButtonPlay& play() { return *engine::findObjectOfType<ButtonPlay>(); }
  static UiLobbyListStage& list() { return *UiLobbyListStage::existing(); }
};

TEST_F(WorldPageTest, PlayEntersAReachedStageAndNamesTheStageToClearOtherwise) {
  struct Row {
    int selected;
    bool enters;
    std::string toast;
  };
  // Indexes start at 0 while the toast counts from 1. With index 3 reached, index 4 is the fifth
  // stage, and the one to clear first is index 3, shown as stage 4.
  const Row rows[] = {{3, true, ""}, {2, true, ""}, {4, false, "Clear stage 4 first"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.selected);
    openLobby(3);  // reaching a stage selects it
    // This has to follow openLobby(3), which would otherwise overwrite the row's selection with 3.
    StageProgressData::setCurrentSelected(r.selected);
    // Leaves no earlier toast behind, so the text read below can only come from this click.
    clearToast();
    const int before = playsLeft();
    play().onClick();
    EXPECT_EQ(toastText(), r.toast);
    EXPECT_EQ(playsLeft(), before - (r.enters ? 1 : 0));
    if (r.enters) {
      EXPECT_EQ(BattleSession::stageInfo(), StageProgressData::getStageInfo(r.selected));
      // The scene switch is not immediate; the frames let it finish before the active scene is
      // checked.
      stepFrames(60);
      EXPECT_EQ(engine::SceneManager::activeScene()->name(), SceneTransition::SCENE_BATTLE);
    }
  }
}

TEST_F(WorldPageTest, ADoublePlayTapStartsOneSwitchAndCountsOneStep) {
  openLobby();
  const int before = playsLeft();
  // Pressing through the button's own event also covers the link from the button to the Play
  // handler, which a direct onClick() call would bypass.
  engine::Button* button = play().getComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  button->onClick().invoke();
  step();
  // One frame later the switch is still under way and the lobby's button still exists, so this tap
  // reaches the handler and has to be turned away there.
  button->onClick().invoke();
  EXPECT_EQ(playsLeft(), before - 1);
  stepFrames(60);
  EXPECT_EQ(engine::SceneManager::activeScene()->name(), SceneTransition::SCENE_BATTLE);
  EXPECT_EQ(log().count(engine::LogLevel::Info, "already entering stage 1; stage 1 ignored"), 1) << "one switch";
}

TEST_F(WorldPageTest, NightmareOnlyToastsAndChangesAtStage20) {
  struct Row {
    int reached;
    std::string_view toast;
  };
  // The rows sit on either side of the limit: 19 gives the locked text and 20 the coming-soon
  // text. Neither leaves the lobby.
  for (const Row& r : {Row{19, Texts::lobbyNightmareLocked}, Row{20, Texts::lobbyNightmareSoon}}) {
    StageProgressData::setReached(r.reached);
    openLobby();
    clearToast();
    engine::findObjectOfType<ButtonNightmare>()->onClick();
    EXPECT_EQ(toastText(), r.toast) << r.reached;
    EXPECT_EQ(engine::SceneManager::activeScene()->name(), SceneTransition::SCENE_LOBBY);
  }
}

TEST_F(WorldPageTest, ANewSelectionRebuildsTreesAndGroundOnly) {
  // Two stages with a tree template and a ground material of their own.
  engine::Resources::registerTemplate("Test/Tree", [](engine::SceneObject& root) {
    // The template has both a MapTree component and a trigger child, so the checks below can prove
    // that the preview strips each of them.
    MapTree& tree = root.addComponent<MapTree>();
    engine::Ref<engine::SceneObject> trigger = engine::SceneObject::create("Trigger", &root.transform());
    tree.boxCollider2D = engine::Ref<engine::BoxCollider2D>(trigger->addComponent<engine::BoxCollider2D>());
  });
  // Assets are numbered from 1, so asset 1 serves stage index 0 and asset 2 serves index 1. They
  // must be registered before the lobby opens, since the preview loads them then.
  for (int id : {1, 2}) {
    auto material = std::make_shared<engine::Material>();
    material->setName("Ground" + std::to_string(id));
    engine::Resources::add<engine::Material>("Test/Ground" + std::to_string(id), material);
    auto stage = std::make_shared<StageAsset>();
    stage->displayName = "Stage" + std::to_string(id);
    // Both stages share one tree template, so a replaced tree is due to the new selection and not
    // to a different path. Only the ground material differs.
    stage->prefabTree.path = "Test/Tree";
    stage->groundMaterial.path = "Test/Ground" + std::to_string(id);
    engine::Resources::add<StageAsset>(std::string(ResourcePaths::stageAssets) + "/" + std::to_string(id), stage);
  }
  StageProgressData::setReached(4);
  // Reaching a stage also selects it, so the selection goes back to 0 after setReached(4).
  StageProgressData::setCurrentSelected(0);
  openLobby();
  PageBattleGroundPreviewer* preview = engine::findObjectOfType<PageBattleGroundPreviewer>();
  ASSERT_NE(preview, nullptr);
  ASSERT_EQ(preview->groundRenderer->sharedMaterial()->name(), "Ground1");
  engine::Transform& holder = *preview->listTreeHolder[0];
  ASSERT_EQ(holder.childCount(), 1);
  // A Ref turns false once its object is destroyed. The test keeps one for each model to tell a
  // rebuilt object from one that stayed, which a child count of 1 can't show.
  engine::Ref<engine::SceneObject> tree(holder.child(0).object());
  EXPECT_EQ(tree->getComponent<MapTree>(), nullptr) << "only the picture stays";
  EXPECT_EQ(tree->transform().childCount(), 0) << "no trigger";
  ASSERT_EQ(preview->heroContainer->childCount(), 1) << "the hero model";
  ASSERT_EQ(preview->buildingHome->childCount(), 1) << "the home model";
  ASSERT_EQ(preview->weaponHolder->childCount(), 1) << "the weapon model";
  EXPECT_EQ(preview->weaponHolder->child(0).localPosition().x, 3);
  engine::Ref<engine::SceneObject> hero(preview->heroContainer->child(0).object());
  engine::Ref<engine::SceneObject> home(preview->buildingHome->child(0).object());
  engine::Ref<engine::SceneObject> weapon(preview->weaponHolder->child(0).object());

  list().moveTo(1);
  // The list needs time to settle; the selection is saved, and the preview follows it, only then.
  stepSeconds(1);
  EXPECT_EQ(preview->shownStageIndex, 1);
  EXPECT_FALSE(tree) << "the trees are replaced";
  EXPECT_EQ(holder.childCount(), 1);
  EXPECT_EQ(preview->groundRenderer->sharedMaterial()->name(), "Ground2");
  EXPECT_TRUE(hero && home && weapon) << "home, hero and weapon stay";

  engine::Ref<engine::SceneObject> second(holder.child(0).object());
  // The event is raised by hand with index 1 still selected. The preview has to notice that this
  // stage is already shown, or it would destroy the tree held by second.
  EventBus::triggerEvent<OnStageSelected>(OnStageSelected{});
  step();
  EXPECT_TRUE(second) << "the same selection rebuilds nothing";
}

TEST_F(WorldPageTest, APreviewPathWithNoModelCreatesNothingAndWarnsOnce) {
  openLobby();
  PageBattleGroundPreviewer* preview = engine::findObjectOfType<PageBattleGroundPreviewer>();
  ASSERT_NE(preview, nullptr);
  // No hero has id 999, so the lookup for its model comes up empty.
  HeroProgressData::currentPick().setId(999);
  // Counting from here leaves out warnings logged while the lobby opened.
  const int before = log().count(engine::LogLevel::Warning, "no preview model");
  preview->refreshHero();
  // The frame lets the previous hero model go, so the zero below also shows that a failed lookup
  // doesn't leave the old hero standing.
  step();
  EXPECT_EQ(preview->heroContainer->childCount(), 0);
  EXPECT_EQ(log().count(engine::LogLevel::Warning, "no preview model"), before + 1);
}

TEST_F(WorldPageTest, TheWaterMovesByItsSpeedTimesTheFrameTime) {
  openLobby();
  IslandWaterTiling* water = engine::findObjectOfType<IslandWaterTiling>();
  ASSERT_NE(water, nullptr);
  // Speed is read from the component, so the test holds for whatever the scene sets. A speed of 1
  // would give a shift of 0.1 for the 0.1 s frame.
  const engine::Vector2 speed = water->offsetSpeed;
  const engine::Vector2 before = water->waterMat->textureOffset();
  step(0.1f);
  const engine::Vector2 after = water->waterMat->textureOffset();
  EXPECT_NEAR(after.x - before.x, speed.x * 0.1f, 1e-5);
  EXPECT_NEAR(after.y - before.y, speed.y * 0.1f, 1e-5);
}

TEST_F(WorldPageTest, TheStageListLocksBySavedReachAndSavesTheSettledStage) {
  openLobby();
  UiLobbyListStage& stages = list();
  ASSERT_TRUE(stages.isReady);
  // Nothing beyond index 0 is reached in this lobby, so item 0 is open and items 1 to 26 are
  // locked.
  for (int i = 0; i < 27; ++i) EXPECT_EQ(stages.scrollRect->getItem(i)->markerLocked->activeSelf(), i > 0) << i;
  struct Row {
    int to;
    bool left;
    bool right;
  };
  // A middle stage shows both arrows, and each end hides the one that would lead outside the list.
  // Indexes 1 and 26 are locked here, yet the list still settles on them and saves them.
  for (const Row& r : {Row{1, true, true}, Row{0, false, true}, Row{26, true, false}}) {
    stages.moveTo(r.to);
    // If this click counted, the first row would settle on index 2 instead of 1.
    stages.onClickButtonArrowRight();  // ignored while the move runs
    stepSeconds(1);
    EXPECT_EQ(StageProgressData::currentStageIndex(), r.to) << "saved on settling";
    EXPECT_FALSE(stages.isMoving);
    EXPECT_EQ(stages.arrowLeft->activeSelf(), r.left) << r.to;
    EXPECT_EQ(stages.arrowRight->activeSelf(), r.right) << r.to;
    // Checking every item also proves that the marker of the previous stage was switched off.
    for (int i = 0; i < 27; ++i) EXPECT_EQ(stages.scrollRect->getItem(i)->markerSelected->activeSelf(), i == r.to);
  }
}

TEST_F(WorldPageTest, StageCellsShowTheirRelicsWithTheCollectedMark) {
  // Saved before the lobby opens, so the cells find the mark when they are filled. Stage number 1
  // here is the list's item 0.
  StageProgressData::setHiddenRelicCollected(1, 2);
  openLobby();
  ItemStageInfo* cell = list().scrollRect->getItem(0);
  const std::vector<int>& ids = StageProgressData::getStageAsset(1)->listRelicId;
  // The loop below indexes the children by the asset's relic list, so the counts must agree before
  // it runs.
  ASSERT_EQ(cell->layoutListRelic->childCount(), static_cast<int>(ids.size()));
  for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
    ILvStageRelic* relic = cell->layoutListRelic->child(i).object().getComponent<ILvStageRelic>();
    EXPECT_EQ(relic->relicId(), ids[i]);
    EXPECT_EQ(relic->markCollected->activeSelf(), ids[i] == 2);
  }
}

TEST_F(WorldPageTest, TheTravelPopupListsOneHeaderAndEveryStage) {
  StageProgressData::setReached(2);
  openLobby();
  engine::Ref<PopupTravel> popup = CanvasGlobal::instance()->showPopup<PopupTravel>();
  ASSERT_TRUE(popup);
  // The popup fills its rows after it is shown, so they are read two frames later.
  stepFrames(2);
  // One header plus 27 stages. Stopping on a wrong size keeps the indexing below within the list.
  ASSERT_EQ(popup->items.size(), 28u);
  EXPECT_TRUE(popup->items[0]->isHeader);
  for (int i = 1; i < 28; ++i) {
    ILvTravel& row = *popup->items[i];
    EXPECT_FALSE(row.isHeader);
    EXPECT_EQ(row.stageInfo.stageIndex, i - 1);
    // Row i shows stage index i - 1. With index 2 reached, rows 1 to 3 are unlocked and rows 4 to
    // 27 locked, while only rows 1 and 2 are completed.
    EXPECT_EQ(row.groupUnlocked->activeSelf(), i - 1 <= 2) << i;
    EXPECT_EQ(row.groupLocked->activeSelf(), i - 1 > 2) << i;
    EXPECT_EQ(row.markerCompleted->activeSelf(), i - 1 < 2) << "the reached stage is not completed";
  }
}

}  // namespace

namespace {

using namespace game;

class LobbyTraceTest : public game::testing::LobbyFixture {};

TEST_F(LobbyTraceTest, TheLobbyTracesItsStartPagesSelectionPlayAndNickname) {
  // The capture starts before the lobby opens, otherwise the lobby.start entry would be missed.
  game::testing::TraceCapture trace("lobby");
  LobbyMainPanel& pager = openLobby(1);
  // openLobby(1) has selected index 1 already; going back to 0 gives moveTo(1) a real change to
  // trace.
  StageProgressData::setCurrentSelected(0);
  UiLobbyListStage::existing()->moveTo(1);
  stepSeconds(1);
  engine::Ref<PopupNickName> popup = CanvasGlobal::instance()->showPopup<PopupNickName>();
  stepFrames(2);
  // This name is refused, which gives the save entry its false valid flag.
  popup->inputField->setText("no");
  popup->onClickButtonSave();
  // A refused move is traced as well and leaves the pager on page 2, which is why the next entry
  // also starts from 2.
  pager.goToPage(3);  // locked
  pager.goToPage(4);
  // The handler works from the selected stage, so Play enters index 1 even though the pager has
  // moved to page 4.
  engine::findObjectOfType<ButtonPlay>()->onClick();
  // No frame runs after the Play click, so its entry has to be written during the click itself.
  const std::string text = trace.close();
  using game::testing::TraceCapture;
  EXPECT_EQ(TraceCapture::count(text, {R"("kind":"lobby.start")", R"("page":2)"}), 1);
  EXPECT_EQ(TraceCapture::count(text, {R"("kind":"lobby.page")", R"("from":2)", R"("to":3)", R"("accepted":false)"}), 1);
  EXPECT_EQ(TraceCapture::count(text, {R"("kind":"lobby.page")", R"("from":2)", R"("to":4)", R"("accepted":true)"}), 1);
  EXPECT_EQ(TraceCapture::count(text, {R"("kind":"stage.select")", R"("index":1)"}), 1);
  EXPECT_EQ(TraceCapture::count(text, {R"("kind":"nickname.save")", R"("valid":false)"}), 1);
  EXPECT_EQ(TraceCapture::count(text, {R"("kind":"lobby.play")", R"("index":1)", R"("entered":true)"}), 1);
}

}  // namespace
