// The saved-array readers: whatever text a damaged save holds under a key, every reader returns
// (empty, or the default) without reading past the text, and leaves the text as it was.
#include <string>

#include "core/PrefsArrayStore.h"
#include "engine/io/Prefs.h"
#include "support/FuzzEngine.h"
#include "support/FuzzTarget.h"

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  fuzzing::fuzzEngine();
  std::string text(fuzzing::text(data, size));
  if (!engine::Prefs::setString("k", text)) return 0;
  namespace P = game::PrefsArrayStore;
  (void)P::GetIntArray("k");
  (void)P::GetFloatArray("k");
  (void)P::GetVector2Array("k");
  (void)P::GetVector3Array("k");
  (void)P::GetQuaternionArray("k");
  (void)P::GetColorArray("k");
  (void)P::GetBoolArray("k");
  (void)P::GetStringArray("k");
  // A readable array comes back as saved, whatever default is offered.
  if (auto saved = P::GetIntArray("k"); !saved.empty()) FUZZ_CHECK(P::GetIntArray("k", 7, 3) == saved);
  (void)P::GetStringArray("k", "d", 2);
  FUZZ_CHECK(engine::Prefs::getString("k") == text);
  return 0;
}
