// The lobby's settings popup: the volume sliders save at once and publish only a change, the
// vibration switch, the policy and help links, and the lobby button that opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MetaScreensFixture.h"
#include "core/AppEvents.h"
#include "core/EventBus.h"
#include "core/IEventListener.h"
#include "data/GameSettings.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Application.h"
#include "engine/testing/UrlRecorder.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "lobby/Texts.h"
#include "meta/PopupSetting.h"
#include "meta/Texts.h"
#include "ui/ItemNode.h"
#include "ui/Widgets.h"

namespace {

using namespace game;
using game::testing::MetaScreensFixture;

// Counts the volume events heard during its own lifetime, so a test can tell a real change from a
// repeated value. The destructor mirrors each add with a remove because the object is a local of
// the test body and must leave the bus before its storage goes.
struct VolumeEvents : IEventListener<UpdateMusicVolumeEvent>, IEventListener<UpdateSoundFxVolumeEvent> {
  int music = 0, sound = 0;
  VolumeEvents() {
    EventBus::addListener<UpdateMusicVolumeEvent>(*this);
    EventBus::addListener<UpdateSoundFxVolumeEvent>(*this);
  }
  ~VolumeEvents() override {
    EventBus::removeListener<UpdateMusicVolumeEvent>(*this);
    EventBus::removeListener<UpdateSoundFxVolumeEvent>(*this);
  }
  void onEvent(UpdateMusicVolumeEvent) override { ++music; }
  void onEvent(UpdateSoundFxVolumeEvent) override { ++sound; }
};

class SettingsPopup : public MetaScreensFixture {
 protected:
  // Goes through the canvas rather than the lobby button, so the slider, vibration and link tests
  // do not depend on the lobby.
  PopupSetting& open() {
    CanvasGlobal::instance()->showPopupSetting();
    stepFrames(30);  // the open animation ends
    PopupSetting* popup = shown<PopupSetting>();
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  // Tolerates a popup that is already gone and then still waits for the closed state. A failed
  // ASSERT here returns from this helper only; the calling test runs on.
  void closeIt() {
    if (PopupSetting* p = shown<PopupSetting>()) p->Close();
    ASSERT_TRUE(stepUntilClosed<PopupSetting>());
  }
};

TEST_F(SettingsPopup, TheLobbySettingsButtonOpensIt) {
  openLobby();
  engine::SceneObject* button = engine::findObject(Texts::lobbySettingsButtonName);
  ASSERT_NE(button, nullptr);
  // Invoking onClick directly skips hit testing, so this proves what the button is wired to, not
  // that a finger can reach it.
  button->getComponent<engine::Button>()->onClick().invoke();
  stepFrames(30);
  ASSERT_NE(shown<PopupSetting>(), nullptr);
  // Comparing with an empty list instead of testing for emptiness makes a failure print the
  // entries found.
  EXPECT_EQ(Widgets::tooSmall(shown<PopupSetting>()->object()), std::vector<std::string>{});
}

TEST_F(SettingsPopup, SlidersSaveAtOnceAndReopenAtTheSavedVolumes) {
  // Must exist before the popup opens, otherwise an event sent while the sliders take their stored
  // values would go unnoticed.
  VolumeEvents heard;
  PopupSetting& popup = open();
  EXPECT_EQ(heard.music + heard.sound, 0) << "opening sets the sliders to the stored values: no change";
  // The two values differ from each other, so sliders wired to the wrong setting would fail the
  // checks below.
  popup.musicSlider->setValue(0.25f);
  popup.soundSlider->setValue(0.75f);
  EXPECT_FLOAT_EQ(GameSettings::music(), 0.25f);
  EXPECT_FLOAT_EQ(GameSettings::soundFx(), 0.75f);
  EXPECT_EQ(heard.music, 1);
  EXPECT_EQ(heard.sound, 1);
  popup.musicSlider->setValue(0.25f);  // the value it already has
  EXPECT_EQ(heard.music, 1) << "no event for the same value";
  closeIt();
  // The order matters: the stored preferences are reopened first, then the settings are
  // initialised from them. Without both steps the second popup could show values that had only
  // stayed in memory.
  engine::Prefs::reopen();  // what was saved is what a restart reads
  GameSettings::init();
  PopupSetting& again = open();
  EXPECT_FLOAT_EQ(again.musicSlider->value(), 0.25f);
  EXPECT_FLOAT_EQ(again.soundSlider->value(), 0.75f);
  // One music and one sound event from the first popup make 2; neither the reload nor the second
  // opening may add to that.
  EXPECT_EQ(heard.music + heard.sound, 2);
}

TEST_F(SettingsPopup, VibrationPressedTwiceIsAsItWas) {
  // The starting state is read instead of assumed, so the test holds whichever default the setting
  // has.
  const bool before = GameSettings::isVibrationEnabled();
  PopupSetting& popup = open();
  EXPECT_EQ(popup.nodeVibration->isPositive(), before);
  press(popup, "Panel/" + std::string(Texts::settingButtonVibration));
  EXPECT_EQ(GameSettings::isVibrationEnabled(), !before);
  EXPECT_EQ(popup.nodeVibration->isPositive(), !before);
  // The first press proves that the switch changes the setting, the second that it toggles instead
  // of setting one fixed state.
  press(popup, "Panel/" + std::string(Texts::settingButtonVibration));
  EXPECT_EQ(GameSettings::isVibrationEnabled(), before);
  EXPECT_EQ(popup.nodeVibration->isPositive(), before);
}

TEST_F(SettingsPopup, PolicyAndHelpOpenTheirLinksAndTheOtherTwoDoNothing) {
  PopupSetting& popup = open();
  // Cleared after the popup is open, so the count of 2 below comes from the presses alone.
  urls().clear();
  // The order of this list fixes the indexes below: policy is link 0 and help is link 1. The last
  // two buttons are pressed as well, and a link from either would raise the count above 2.
  for (std::string_view name : {Texts::settingButtonPolicy, Texts::settingButtonHelp, Texts::settingButtonDebugMode,
                                Texts::settingButtonOtherGames})
    press(popup, "Panel/" + std::string(name));
  const std::string subject = engine::Application::productName();
  ASSERT_EQ(urls().opened().size(), 2u);
  EXPECT_EQ(urls().opened()[0], Texts::policyUrl);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(urls().opened()[1].rfind("mailto:support@example.com?subject=Support%20request", 0), 0u)
      << urls().opened()[1];
  EXPECT_EQ(urls().opened()[1], PopupSetting::helpMailLink());
  EXPECT_EQ(urls().opened()[1].find(' '), std::string::npos) << "the subject is escaped";
  EXPECT_NE(shown<PopupSetting>(), nullptr);
}

}  // namespace
