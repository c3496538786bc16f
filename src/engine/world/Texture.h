#pragma once
// An image. Headless keeps the encoded bytes and reads only the size from the PNG or JPEG header.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture {
 public:
  enum class Format { Png, Jpeg };
  struct Header {
    Format format;
    int width;
    int height;
  };
  /// The size from a PNG or JPEG header; nullopt for anything else or a header cut short.
  static std::optional<Header> readHeader(std::span<const std::uint8_t> bytes);
  /// A texture from encoded bytes (files, downloads). Not an image: nullptr and one error line.
  static std::shared_ptr<Texture> fromEncoded(std::span<const std::uint8_t> bytes, std::string name = {});
  static std::shared_ptr<Texture> fromFile(const std::string& path);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  /// PNG bytes of the image: PNG input comes back unchanged; other formats fail (nullopt + error).
  std::optional<std::vector<std::uint8_t>> encodePng() const;

 private:
  std::string name_;
  int width_ = 0, height_ = 0;
  Format format_ = Format::Png;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
