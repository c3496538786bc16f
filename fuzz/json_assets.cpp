// The JSON asset loaders (materials, skeletons, audio sidecars): any text loads or is refused.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/world/Material.h"
#include "engine/world/SkeletonData.h"
#include "support/FuzzEngine.h"
#include "support/FuzzTarget.h"

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  fuzzing::fuzzEngine();
  std::string_view text = fuzzing::text(data, size);
  (void)engine::Material::fromJson(text, "fuzz.mat.json");
  if (auto d = engine::SkeletonData::fromJson(text, "fuzz.skel.json"))
    for (const auto& clip : d->animations()) FUZZ_CHECK(clip.duration > 0);
  if (auto clip = engine::AudioClip::fromEncoded({}, "fuzz", text)) FUZZ_CHECK(clip->length() >= 0);
  return 0;
}
