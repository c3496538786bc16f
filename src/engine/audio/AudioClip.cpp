/*
 * Turns encoded audio bytes into clips that know their length without decoding any samples.
 * fromFile reads the file and its optional sidecar and hands both to fromEncoded, which tries the
 * WAV header, then the Ogg stream, then the sidecar. The parsers report an unreadable length as
 * nullopt, and only fromEncoded turns that into 0.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Assembles the value byte by byte, so host byte order and alignment do not matter. Each byte is
// widened to unsigned first, because shifting a promoted int by 24 could reach the sign bit.
std::uint32_t le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint64_t le64(const std::uint8_t* p) {
  return static_cast<std::uint64_t>(le32(p)) | static_cast<std::uint64_t>(le32(p + 4)) << 32;
}
// An empty file yields an empty vector; nullopt means only that the file could not be opened.
std::optional<std::vector<std::uint8_t>> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}
std::optional<float> sidecarLength(std::string_view text) {
  // With exceptions turned off, malformed text comes back as a discarded value, not as a throw.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("length") || !j["length"].is_number()) return std::nullopt;
  float v = j["length"].get<float>();
  // Written as a negation so that NaN is rejected along with negative numbers.
  if (!(v >= 0)) return std::nullopt;
  return v;
}
}  // namespace

std::optional<float> AudioClip::wavLength(std::span<const std::uint8_t> b) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  // Offsets in 64 bits: a chunk size near 2^32 must not wrap back to an earlier chunk.
  std::uint32_t byteRate = 0;
  // The first chunk follows the 12 bytes of RIFF tag, size and WAVE tag.
  std::uint64_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint8_t* chunk = b.data() + at;
    std::uint64_t size = le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (at + 8 + 16 > b.size()) return std::nullopt;
      // The byte rate sits 8 bytes into the fmt body, after format, channel count and sample rate.
      byteRate = le32(chunk + 8 + 8);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The length needs the byte rate, so a data chunk that comes before fmt gives no length.
      if (byteRate == 0) return std::nullopt;
      // For example, 176400 data bytes at 88200 bytes per second give 2 seconds.
      return static_cast<float>(static_cast<double>(size) / byteRate);
    }
    // Chunks are padded to an even size: a 5-byte body advances 8 + 5 + 1 = 14 bytes.
    at += 8 + size + (size & 1u);  // past the end ends the walk
  }
  return std::nullopt;
}

std::optional<float> AudioClip::oggLength(std::span<const std::uint8_t> b) {
  if (b.size() < 28 || std::memcmp(b.data(), "OggS", 4) != 0) return std::nullopt;
  // Sample rate from the first packet: Vorbis identification or Opus head.
  std::uint32_t rate = 0;
  std::uint64_t preSkip = 0;
  std::size_t segments = b[26];
  // The page header is 27 bytes plus one byte per segment, so a page with one segment has its body
  // at 28.
  std::size_t body = 27 + segments;
  if (body + 16 <= b.size()) {
    const std::uint8_t* p = b.data() + body;
    if (p[0] == 1 && std::memcmp(p + 1, "vorbis", 6) == 0) {
      rate = le32(p + 12);
    } else if (std::memcmp(p, "OpusHead", 8) == 0) {
      // Opus granule positions count at 48 kHz whatever the input rate was, and include the
      // pre-skip samples, which are subtracted below.
      rate = 48000;
      preSkip = le16(p + 10);
    }
  }
  if (rate == 0) return std::nullopt;
  // The last page's granule position is the stream's sample count.
  for (std::size_t i = b.size() - 4; i + 1 > 0; --i) {
    if (std::memcmp(b.data() + i, "OggS", 4) == 0 && i + 14 <= b.size()) {
      std::uint64_t granule = le64(b.data() + i + 6);
      // All bits set marks a page on which no packet ends, so the search goes on to an earlier
      // page.
      if (granule == ~0ull) continue;
      if (granule < preSkip) return 0.f;
      // For example, an Opus granule of 96312 with a pre-skip of 312 gives 96000 / 48000 = 2
      // seconds.
      return static_cast<float>(static_cast<double>(granule - preSkip) / rate);
    }
    if (i == 0) break;
  }
  return std::nullopt;
}

std::shared_ptr<AudioClip> AudioClip::fromEncoded(std::span<const std::uint8_t> bytes, std::string name,
                                                  std::string_view sidecarJson) {
  auto clip = std::make_shared<AudioClip>();
  clip->path_ = std::move(name);
  clip->bytes_.assign(bytes.begin(), bytes.end());
  std::optional<float> len = wavLength(bytes);
  if (!len) len = oggLength(bytes);
  // The sidecar is only a fallback: it never overrides a length found in the data.
  if (!len && !sidecarJson.empty()) len = sidecarLength(sidecarJson);
  if (!len) {
    log::warning("AudioClip '" + clip->path_ + "': length unknown, taken as 0");
    len = 0.f;
  }
  clip->length_ = *len;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::fromFile(const std::string& path, std::string name) {
  auto bytes = readFile(path);
  if (!bytes) {
    log::error("AudioClip: cannot read '" + path + "'");
    return nullptr;
  }
  std::string sidecar;
  if (auto side = readFile(path + ".clip.json")) sidecar.assign(side->begin(), side->end());
  // An empty name falls back to the file path, so path() still identifies the clip in log lines.
  return fromEncoded(*bytes, name.empty() ? path : std::move(name), sidecar);
}

std::shared_ptr<AudioClip> AudioClip::withLength(std::string name, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->path_ = std::move(name);
  clip->length_ = seconds;
  return clip;
}

}  // namespace engine
