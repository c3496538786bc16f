// Resource and confined paths: whatever the text, an accepted path names something inside the
// root, never the root's parent, an absolute place or a name cut short by a NUL.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "support/FuzzTarget.h"

namespace {
bool staysInside(const std::string& path, const std::string& root) {
  std::filesystem::path p = std::filesystem::path(path).lexically_normal();
  std::string ps = p.string();
  return ps.size() > root.size() + 1 && ps.compare(0, root.size() + 1, root + "/") == 0 &&
         ps.find('\0') == std::string::npos;
}
}  // namespace

int fuzzOne(const std::uint8_t* data, std::size_t size) {
  std::string_view text = fuzzing::text(data, size);
  const std::string root = "/data/root";
  if (engine::Resources::isValidPath(text)) FUZZ_CHECK(staysInside(root + "/" + std::string(text), root));
  if (std::optional<std::string> p = engine::Files::confine(root, text)) FUZZ_CHECK(staysInside(*p, root));
  return 0;
}
