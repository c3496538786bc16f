/*
 * Keeps the settings controls and the stored settings in step: each enable reads the stored values
 * into the controls, and each change by the player is written back. The two links open outside the
 * game.
 */
#include "meta/PopupSetting.h"

#include "core/CommonUtils.h"
#include "data/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Slider.h"
#include "meta/Texts.h"
#include "ui/ItemNode.h"

namespace game {

namespace {
void open(const std::string& url) {
  if (!engine::Application::openUrl(url)) engine::log::warning("PopupSetting: the link was not opened: " + url);
}
}  // namespace

void PopupSetting::engineEnable() {
  Popup::engineEnable();
  updateUi();
}

void PopupSetting::updateUi() {
  if (ItemNode* node = nodeVibration.get()) node->setPositive(GameSettings::isVibrationEnabled());
  // updateUi runs at every enable; without this flag each showing would add another listener and
  // save every slider move several times.
  if (!slidersWired_) {
    slidersWired_ = true;
    if (engine::Slider* s = musicSlider.get())
      s->onValueChanged().add([](float v) { GameSettings::setMusicVolume(v); });
    if (engine::Slider* s = soundSlider.get())
      s->onValueChanged().add([](float v) { GameSettings::setSoundFxVolume(v); });
  }
  if (engine::Slider* s = musicSlider.get()) s->setValue(GameSettings::music());
  if (engine::Slider* s = soundSlider.get()) s->setValue(GameSettings::soundFx());
}

void PopupSetting::onClickButtonVibration() {
  GameSettings::setVibration(!GameSettings::isVibrationEnabled());
  // The switch is drawn from the setting read back, not from an assumed new value.
  if (ItemNode* node = nodeVibration.get()) node->setPositive(GameSettings::isVibrationEnabled());
}

void PopupSetting::onClickButtonPolicy() { open(std::string(Texts::policyUrl)); }

void PopupSetting::onClickButtonHelp() { open(helpMailLink()); }

std::string PopupSetting::helpMailLink() {
  // The product name may hold spaces or signs with a meaning in a link, so the whole subject is
  // escaped before joining.
  const std::string subject = CommonUtils::GetString(Texts::supportMailSubject, engine::Application::productName());
  return CommonUtils::GetString(Texts::supportMailPrefix, Texts::supportMailAddress, Texts::supportMailSubjectJoin,
                                CommonUtils::escapeStringToUrl(subject));
}

}  // namespace game
