/*
 * Plays a list of tracks one after another through the shared sound manager. Enabling starts a
 * routine that picks a track, plays it, waits out its length and picks again; disabling stops the
 * routine and pauses the music. The position lives in index and lastBgm, outside the routine, so a
 * restart carries on from them.
 */
#include "ui/BgmMeta.h"

#include <numeric>
#include <optional>

#include "core/ListExtensions.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "ui/SoundManager.h"

namespace game {

namespace {
constexpr float kFadeInSeconds = 1.f;
constexpr float kGapSeconds = 1.f;
}  // namespace

void BgmMeta::onEnable() { startRoutine(playBgm()); }

void BgmMeta::onDisable() {
  // The playlist starts over when switched on again; the paused track is then replaced.
  stopAllRoutines();
  pauseBgm();
}

void BgmMeta::onDestroy() { stopBgm(); }

std::size_t BgmMeta::nextTrack() {
  const int count = static_cast<int>(listBgm.size());
  if (playShuffle) {
    // Tracks are told apart by position, so two entries holding one clip still count as two.
    std::vector<int> order(listBgm.size());
    std::iota(order.begin(), order.end(), 0);
    // A negative lastBgm means nothing has played, so there is no position to avoid.
    const std::optional<int> last = lastBgm >= 0 ? std::optional<int>(lastBgm) : std::nullopt;
    lastBgm = ListExtensions::shuffleAvoidRepeat(order, last).front();
    return static_cast<std::size_t>(lastBgm);
  }
  // Brings an index set from outside, or left over from a longer list, back to the start. The
  // caller has ruled out an empty list, so count is not zero below.
  if (index < 0 || index >= count) index = 0;
  const int picked = index;
  index = (index + 1) % count;
  return static_cast<std::size_t>(picked);
}

engine::Routine BgmMeta::playBgm() {
  co_await engine::nextFrame();
  while (true) {
    if (listBgm.empty()) {
      engine::log::warning("BgmMeta '" + object().name() + "' has no tracks to play");
      co_return;
    }
    SoundBuilder& bgm = listBgm[nextTrack()];
    if (!bgm.clip) {
      engine::log::warning("BgmMeta '" + object().name() + "' has a track without a clip; the playlist ends");
      co_return;
    }
    // A looping track would not end, and the wait below relies on its playing once.
    bgm.loop = false;
    if (SoundManager* sound = SoundManager::existing()) {
      sound->playMusic(bgm);
      sound->fadeInMusic(kFadeInSeconds, {});
    }
    // The wait runs even when there is no sound manager, so the loop cannot spin without yielding.
    co_await engine::seconds(bgm.clip->length() + kGapSeconds);
  }
}

void BgmMeta::pauseBgm() {
  if (SoundManager* sound = SoundManager::existing()) sound->pauseMusic();
}

void BgmMeta::stopBgm() {
  if (SoundManager* sound = SoundManager::existing()) sound->stopMusic();
}

}  // namespace game
