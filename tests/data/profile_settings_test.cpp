// The account level curve, the player's profile with its link carry-over and rivals, and the game
// settings with their events and restarts.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/AppEvents.h"
#include "core/EventBus.h"
#include "data/DataFixture.h"
#include "data/FakeUserDefaults.h"
#include "data/GameSettings.h"
#include "data/Texts.h"
#include "data/UserLevelCurve.h"
#include "data/UserProfile.h"
#include "engine/io/Prefs.h"

namespace {
using namespace game;

using ProfileTest = game::testing::DataFixture;

TEST_F(ProfileTest, LevelCurve) {
  struct Row {
    std::int64_t xp;
    int level;
    float fraction;
  };
  const std::vector<Row> rows = {
      {0, 1, 1.f},       // no experience: level 1 at its start
      {37, 1, 1.5f},     // level 1 runs from 0 to T(2) = 74; T(1) = 62 is no threshold
      {73, 1, 1.f + 73.f / 74},
      {74, 2, 2.f},      // T(2)
      {92, 2, 2.5f},     // 74 + 18 of 36
      {109, 2, 2.f + 35.f / 36},
      {110, 3, 3.f},
      {422, 10, 10.f},   // T(10)
      {-5, 1, 1.f - 5.f / 74},  // a negative total stays on level 1
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.xp);
    EXPECT_EQ(UserLevelCurve::xpToLevelRounded(r.xp), r.level);
    EXPECT_FLOAT_EQ(UserLevelCurve::xpToLevel(r.xp), r.fraction);
  }
  const std::vector<std::pair<int, int>> thresholds = {{-1, 0}, {0, 0}, {1, 62}, {2, 74}, {3, 110},
                                                       {4, 146}, {5, 182}, {6, 218}, {10, 422}};
  for (const auto& [level, xp] : thresholds) EXPECT_EQ(UserLevelCurve::getXpOfLevel(level), xp) << level;
  // Past the int range the thresholds hold at its top and the level stops growing.
  EXPECT_EQ(UserLevelCurve::getXpOfLevel(1 << 22), std::numeric_limits<int>::max());
  const int top = UserLevelCurve::xpToLevelRounded(std::numeric_limits<std::int64_t>::max());
  EXPECT_LT(UserLevelCurve::getXpOfLevel(top), std::numeric_limits<int>::max());
  EXPECT_EQ(UserLevelCurve::getXpOfLevel(top + 1), std::numeric_limits<int>::max());

  EXPECT_EQ(UserLevelCurve::getXpPerCardGrade(QualityGrade::Rare), 8);
  EXPECT_EQ(UserLevelCurve::getXpPerCardGrade(QualityGrade::Epic), 15);
  EXPECT_EQ(UserLevelCurve::getXpPerCardGrade(QualityGrade::Legendary), 106);
  EXPECT_EQ(UserLevelCurve::getXpPerCardGrade(QualityGrade::Common), 3);
  EXPECT_EQ(UserLevelCurve::getXpPerCardGrade(QualityGrade::Mythic), 3);
}

TEST_F(ProfileTest, MainUserDefaultsAndSavedFields) {
  EXPECT_EQ(UserProfile::mainUser(), nullptr);
  UserProfile::initMainUser();
  UserProfile* u = UserProfile::mainUser();
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->userName, Texts::defaultUserName);
  EXPECT_EQ(u->userId, Texts::noAccountUserId);
  EXPECT_FALSE(u->isSignedIn());
  EXPECT_EQ(u->levelRounded(), 1);

  u->saveUsername("Mira");
  u->addXp(0);  // nothing written
  EXPECT_FALSE(engine::Prefs::hasKey(std::string(Texts::userXpKey) + "_long_lo"));
  u->addXp(100);
  u->addXp(std::numeric_limits<std::int64_t>::max());  // held at the top, not wrapped
  EXPECT_EQ(u->xp, std::numeric_limits<std::int64_t>::max());
  u->userId = "acct-1";
  u->linkId = "L-9";
  u->saveMainUser();
  EXPECT_TRUE(u->isSignedIn());

  engine::Prefs::reopen();
  UserProfile::initMainUser();  // the main user exists: nothing is read again
  EXPECT_EQ(UserProfile::mainUser(), u);
  EXPECT_EQ(engine::Prefs::getString(Texts::userNameKey), "Mira");
  EXPECT_EQ(engine::Prefs::getString(Texts::userIdKey), "acct-1");
  EXPECT_EQ(engine::Prefs::getString(Texts::userLinkIdKey), "L-9");
}

TEST_F(ProfileTest, LegacyLinkIsCarriedOverOnce) {
  engine::Prefs::setString(Texts::userLegacyLinkIdKey, "old-42");
  const auto before = commits();
  UserProfile::initMainUser();
  UserProfile* u = UserProfile::mainUser();
  EXPECT_EQ(commits(), before + 1);
  EXPECT_EQ(u->linkType, Texts::fixedLinkType);
  EXPECT_EQ(u->linkId, "old-42");
  EXPECT_TRUE(u->hasFixedLinkType());
  EXPECT_FALSE(u->isSignedIn());  // still the no-account id
  u->userId = "acct-7";
  EXPECT_TRUE(u->isSignedIn());
  EXPECT_EQ(engine::Prefs::getString(Texts::userLinkIdKey), "old-42");
  EXPECT_EQ(engine::Prefs::getString(Texts::userLinkTypeKey), Texts::fixedLinkType);
  EXPECT_FALSE(u->isFacebookConnected());
  engine::Prefs::setInt(Texts::userFacebookConnectedKey, 1);
  EXPECT_TRUE(u->isFacebookConnected());
}

TEST_F(ProfileTest, RivalsScaleTheMainXpAndShareItsList) {
  UserProfile::initMainUser();
  UserProfile* u = UserProfile::mainUser();
  for (int i = 0; i < 50; ++i) EXPECT_EQ(UserProfile::getFakeUser().xp, 0);  // 0 × anything
  u->addXp(1000);
  u->listId->push_back(7);
  for (int i = 0; i < 50; ++i) {
    const UserProfile rival = UserProfile::getFakeUser();
    EXPECT_GE(rival.xp, 500);
    EXPECT_LE(rival.xp, 2200);
    EXPECT_EQ(rival.listId, u->listId);
    EXPECT_FALSE(rival.userName.empty());
  }
  EXPECT_EQ(FakeUserDefaults::names().size(), 38u);
}

struct VolumeCounter : IEventListener<UpdateMusicVolumeEvent>, IEventListener<UpdateSoundFxVolumeEvent> {
  VolumeCounter() {
    EventBus::addListener<UpdateMusicVolumeEvent>(*this);
    EventBus::addListener<UpdateSoundFxVolumeEvent>(*this);
  }
  void onEvent(UpdateMusicVolumeEvent) override { ++music; }
  void onEvent(UpdateSoundFxVolumeEvent) override { ++soundFx; }
  int music = 0;
  int soundFx = 0;
};

TEST_F(ProfileTest, VolumesPublishOnlyOnChangeAndEverySettingSurvivesARestart) {
  GameSettings::init();
  EXPECT_EQ(GameSettings::music(), 1.f);
  EXPECT_EQ(GameSettings::soundFx(), 1.f);
  EXPECT_FALSE(GameSettings::isVibrationEnabled());
  EXPECT_EQ(GameSettings::sessionCount(), 1);  // the first launch of an install

  VolumeCounter counter;
  const auto before = commits();
  GameSettings::setMusicVolume(1.f);  // unchanged: saved, not published
  GameSettings::setMusicVolume(0.4f);
  GameSettings::setSoundFxVolume(1.f);
  GameSettings::setSoundFxVolume(0.f);
  GameSettings::setSoundFxVolume(0.f);
  GameSettings::setVibration(true);
  EXPECT_EQ(counter.music, 1);
  EXPECT_EQ(counter.soundFx, 1);
  EXPECT_EQ(commits(), before + 5);  // every write saved at once (the repeated 0 had nothing new to commit)

  engine::Prefs::reopen();
  GameSettings::init();  // init publishes nothing
  EXPECT_EQ(counter.music, 1);
  EXPECT_FLOAT_EQ(GameSettings::music(), 0.4f);
  EXPECT_EQ(GameSettings::soundFx(), 0.f);
  EXPECT_TRUE(GameSettings::isVibrationEnabled());
  EXPECT_EQ(GameSettings::sessionCount(), 2);
}

}  // namespace
