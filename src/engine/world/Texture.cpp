/*
 * Recognises PNG and JPEG data by its leading bytes and wraps it, still encoded, in a texture.
 * fromFile loads the bytes and passes them to fromEncoded, which relies on readHeader for format
 * and size and creates nothing when that fails. Pixels are not decoded, so encodePng can only hand
 * back stored PNG bytes.
 */
#include "engine/world/Texture.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The casts come before the shifts because a byte promoted to int could overflow when shifted by
// 24.
std::uint32_t be32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}
int be16(const std::uint8_t* p) { return p[0] << 8 | p[1]; }
}  // namespace

std::optional<Texture::Header> Texture::readHeader(std::span<const std::uint8_t> b) {
  static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  if (b.size() >= 8 && std::memcmp(b.data(), png, 8) == 0) {
    // IHDR has to be the first chunk: its type is at bytes 12 to 15, after signature and length,
    // with width and height at 16 and 20.
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    std::uint32_t w = be32(b.data() + 16), h = be32(b.data() + 20);
    // The upper limit keeps both casts to int lossless.
    if (w == 0 || h == 0 || w > 1u << 30 || h > 1u << 30) return std::nullopt;
    return Header{Format::Png, static_cast<int>(w), static_cast<int>(h)};
  }
  if (b.size() >= 2 && b[0] == 0xff && b[1] == 0xd8) {
    std::size_t at = 2;
    while (at + 4 <= b.size()) {
      if (b[at] != 0xff) return std::nullopt;
      std::uint8_t marker = b[at + 1];
      // 0xff may be repeated as fill before a marker, so step one byte and look again.
      if (marker == 0xff) {
        ++at;
        continue;
      }
      // These markers stand alone, with no length field to skip.
      if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
        at += 2;
        continue;
      }
      if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // no frame header before the scan
      int len = be16(b.data() + at + 2);
      // 0xc0 to 0xcf start a frame, except for three codes that mean other segments.
      bool sof = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
      if (sof) {
        if (at + 9 > b.size()) return std::nullopt;
        int h = be16(b.data() + at + 5), w = be16(b.data() + at + 7);
        if (w == 0 || h == 0) return std::nullopt;
        return Header{Format::Jpeg, w, h};
      }
      // The length counts its own two bytes: a length of 16 moves at by 18.
      if (len < 2) return std::nullopt;
      at += 2 + static_cast<std::size_t>(len);
    }
  }
  return std::nullopt;
}

std::shared_ptr<Texture> Texture::fromEncoded(std::span<const std::uint8_t> bytes, std::string name) {
  auto h = readHeader(bytes);
  if (!h) {
    log::error("Texture '" + name + "': not a PNG or JPEG image, or its header is cut short");
    return nullptr;
  }
  auto t = std::make_shared<Texture>();
  t->name_ = std::move(name);
  t->format_ = h->format;
  t->width_ = h->width;
  t->height_ = h->height;
  t->bytes_.assign(bytes.begin(), bytes.end());
  return t;
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("Texture: cannot read '" + path + "'");
    return nullptr;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  return fromEncoded(bytes, path);
}

std::optional<std::vector<std::uint8_t>> Texture::encodePng() const {
  if (format_ != Format::Png) {
    log::error("Texture '" + name_ + "': encoding to PNG needs a decoder (only PNG input is passed through)");
    return std::nullopt;
  }
  return bytes_;
}

}  // namespace engine
