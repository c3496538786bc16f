/*
 * Gives tests the engine's audio device as a NullAudioDevice, and throws when the engine runs on
 * another kind.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/testing/Fixture.h"

namespace engine::testing {

NullAudioDevice& Fixture::audio() {
  auto* device = dynamic_cast<NullAudioDevice*>(&engine().module<detail::AudioSystem>().device());
  if (!device) throw std::logic_error("the audio device is not the Null device");
  return *device;
}

}  // namespace engine::testing
