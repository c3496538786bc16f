// Every screen of the quests, the achievements and the wheel has its template, and each opening
// entry point gives its screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestFixture.h"
#include "meta/PanelAchievement.h"
#include "meta/PopupLuckySpin.h"
#include "meta/PopupQuest.h"
#include "meta/Texts.h"
#include "ui/PopupTemplate.h"
#include "ui/Widgets.h"

namespace {

using namespace game;

class QuestTemplatesTest : public game::testing::QuestFixture {};

TEST_F(QuestTemplatesTest, EveryScreenHasItsTemplateAndOpens) {
  struct Entry {
    const char* what;
    bool ok;
  };
  const Entry entries[] = {
      {"quest popup", bool(engine::Resources::loadTemplate<PopupQuest>(PopupTemplate::pathFor<PopupQuest>()))},
      {"lucky spin", bool(engine::Resources::loadTemplate<PopupLuckySpin>(PopupTemplate::pathFor<PopupLuckySpin>()))},
      {"achievement panel",
       bool(engine::Resources::loadTemplate<Popup>(PopupTemplate::pathFor<Popup>(Texts::achievementPanelId)))},
      {"stage rewards",
       bool(engine::Resources::loadTemplate<Popup>(PopupTemplate::pathFor<Popup>(Texts::stageAchievementListId)))},
      {"opens the quest popup", bool(showPopupQuest())},
      {"opens the wheel", bool(showPopupLuckySpin())},
      {"opens the achievement panel",
       [] {
         engine::Ref<Popup> host = showPanelAchievement();
         return host && host->object().getComponentInChildren<PanelAchievement>() != nullptr;
       }()},
      {"opens the stage rewards", bool(showStageAchievements())},
  };
  for (const Entry& e : entries) EXPECT_TRUE(e.ok) << e.what;
  stepFrames(30);
  // Every text and button of the open screens (the rows included) is big enough to read and tap.
  for (const auto& [key, object] : canvas->GOCache())
    if (object) {
      EXPECT_EQ(Widgets::tooSmall(*object), std::vector<std::string>{}) << key;
    }
}

}  // namespace
