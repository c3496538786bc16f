#pragma once
// Text for the window backend: DejaVu Sans through SDL_ttf, fonts opened per size and weight, and
// rendered glyph runs cached by font, size, weight, colour and text.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace engine {

class SdlText {
 public:
  struct Run {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  SdlText();
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  /// False (with a log line) when the font cannot be opened.
  bool open(SDL_Renderer* renderer);
  void close();

  /// Width in pixels of one line of plain text.
  float width(int size, bool bold, std::string_view utf8);
  float lineHeight(int size);
  /// The rendered run (nullptr texture for empty text or a failure). Valid until the next sweep.
  Run run(int size, bool bold, std::uint32_t rgb, std::string_view utf8);
  /// Drops runs not drawn for a while; call once per frame.
  void endFrame();

  std::size_t cachedRuns() const { return runs_.size(); }

  /// The text cache the window uses, for the layout metric's plain function pointers.
  static SdlText* active();

 private:
  _TTF_Font* font(int size, bool bold);
  using Key = std::tuple<int, bool, std::uint32_t, std::string>;
  struct Entry {
    Run run;
    std::int64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_ = nullptr;
  std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
  std::map<Key, Entry, std::less<>> runs_;
  std::map<Key, float, std::less<>> widths_;  // measured widths (colour unused)
  std::int64_t frame_ = 0;
  bool failed_ = false;
  std::string regular_, bold_;  // font files, found at open
};

}  // namespace engine
