#pragma once
// A sound asset. Headless keeps the bytes and reads the length from the WAV header, the Ogg
// stream or a `<clip>.clip.json` sidecar ({"length": seconds}).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
 public:
  /// Reads the file (and its sidecar, when present). Missing file: nullptr and one error line.
  static std::shared_ptr<AudioClip> fromFile(const std::string& path);
  /// A clip from bytes in memory (downloads). The sidecar text, when given, supplies the length
  /// for formats without a readable header.
  static std::shared_ptr<AudioClip> fromEncoded(std::span<const std::uint8_t> bytes, std::string name,
                                                std::string_view sidecarJson = {});
  /// A clip of a given length with no data (tests, generated sounds).
  static std::shared_ptr<AudioClip> withLength(std::string name, float seconds);

  const std::string& path() const { return path_; }
  float length() const { return length_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  static std::optional<float> wavLength(std::span<const std::uint8_t> bytes);
  static std::optional<float> oggLength(std::span<const std::uint8_t> bytes);

 private:
  std::string path_;
  float length_ = 0;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
