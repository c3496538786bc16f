// The PNG/JPEG and WAV/Ogg header readers over any bytes.
#include "engine/audio/AudioClip.h"
#include "engine/world/Texture.h"
#include "support/FuzzTarget.h"

// Hands the same bytes to the image, WAV and Ogg header readers in turn, and checks that accepted
// images have positive sides and accepted sounds no negative length.
int fuzzOne(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  if (auto h = engine::Texture::readHeader(bytes)) FUZZ_CHECK(h->width > 0 && h->height > 0);
  if (auto len = engine::AudioClip::wavLength(bytes)) FUZZ_CHECK(*len >= 0);
  if (auto len = engine::AudioClip::oggLength(bytes)) FUZZ_CHECK(*len >= 0);
  return 0;
}
