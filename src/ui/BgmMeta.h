#pragma once
// BgmMeta: a scene's endless playlist on the sound manager's music, in order or shuffled without
// playing the same track twice in a row. Each track fades in over 1 s and the next starts 1 s
// after it ends. An empty list, or a track without a clip, plays nothing and ends the playlist.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/SoundBuilder.h"

namespace game {

class BgmMeta : public engine::Behaviour {
 public:
  std::vector<SoundBuilder> listBgm;
  bool playShuffle = false;
  /// The next track in order.
  int index = 0;
  /// The position in listBgm of the track played last in shuffle mode; -1 before any.
  int lastBgm = -1;

  /// The playlist routine, started each time the component is switched on.
  engine::Routine playBgm();
  /// Pauses the manager's music.
  void pauseBgm();
  /// Stops the manager's music.
  void stopBgm();

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  /// The position of the next track.
  std::size_t nextTrack();
};

}  // namespace game
