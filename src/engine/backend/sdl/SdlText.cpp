/*
 * Finds the UI font files, opens them per size and weight, measures text and renders it into
 * cached textures. open() has to succeed first, since it stores the renderer and the font paths
 * that font() opens; width(), lineHeight() and run() all get their handles from font(). Each run
 * is stamped with the frame counter that endFrame() advances, and the sweep there uses the stamp
 * to drop runs no longer drawn. close(), also called by the destructor, gives back textures, fonts
 * and the library in that order.
 */
#include "engine/backend/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Where Debian puts the UI font, for systems where fontconfig cannot say.
constexpr const char* kDebianRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDebianBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The file fontconfig picks for the pattern, when it is a DejaVu Sans face; empty otherwise.
std::string matchFont(const char* pattern) {
  std::string file;
  if (!FcInit()) return file;
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!p) return file;
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result = FcResultNoMatch;
  // FcFontMatch returns the closest installed font, even one of another family, so the family name
  // is compared before the path is accepted.
  if (FcPattern* m = FcFontMatch(nullptr, p, &result)) {
    FcChar8* path = nullptr;
    FcChar8* family = nullptr;
    // Both strings belong to the matched pattern, so the path is copied into file before the
    // pattern is destroyed.
    if (FcPatternGetString(m, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetString(m, FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(family)) == "DejaVu Sans")
      file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(m);
  }
  FcPatternDestroy(p);
  return file;
}

// Passing ec makes is_regular_file return false on an error instead of throwing. An empty result
// means neither source has the file.
std::string locateFont(bool bold) {
  std::string file = matchFont(bold ? "DejaVu Sans:bold" : "DejaVu Sans");
  std::error_code ec;
  if (!file.empty() && std::filesystem::is_regular_file(file, ec)) return file;
  const char* debian = bold ? kDebianBold : kDebianRegular;
  return std::filesystem::is_regular_file(debian, ec) ? debian : std::string();
}
// With a sweep every 60 frames, a run goes 121 to 180 frames after its last use: one stamped 0
// survives frame 120 and goes at 180.
constexpr std::int64_t kKeepFrames = 120;
SdlText* activeText = nullptr;
}  // namespace

SdlText::SdlText() = default;
SdlText::~SdlText() { close(); }

SdlText* SdlText::active() { return activeText; }

bool SdlText::open(SDL_Renderer* renderer) {
  renderer_ = renderer;
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    log::error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    return false;
  }
  regular_ = locateFont(false);
  bold_ = locateFont(true);
  FcFini();  // fontconfig is needed only to find the files
  if (regular_.empty()) {
    log::error("no UI font: DejaVu Sans was found neither through fontconfig nor in /usr/share/fonts "
               "(install the fonts-dejavu-core package)");
    return false;
  }
  // Without a bold face, bold text is drawn with the regular file.
  if (bold_.empty()) bold_ = regular_;
  // Opening one size now proves the file usable before active() hands this object out.
  if (!font(16, false)) return false;
  activeText = this;
  return true;
}

// Fonts must be closed before TTF_Quit, and the renderer must still exist while its textures are
// destroyed. A second call finds empty maps and a null renderer_, so it does nothing.
void SdlText::close() {
  for (auto& [key, e] : runs_)
    if (e.run.texture) SDL_DestroyTexture(e.run.texture);
  runs_.clear();
  widths_.clear();
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
  if (activeText == this) activeText = nullptr;
  if (renderer_ && TTF_WasInit()) TTF_Quit();
  renderer_ = nullptr;
}

TTF_Font* SdlText::font(int size, bool bold) {
  // Clamped before the key is built, so sizes 0 and 1 share one handle.
  size = std::clamp(size, 1, 1000);
  auto key = std::make_pair(size, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont((bold ? bold_ : regular_).c_str(), size);
  if (!f && bold) f = TTF_OpenFont(regular_.c_str(), size);
  if (!f && !failed_) {
    failed_ = true;  // one line, not one per frame
    log::error("cannot open font " + regular_ + ": " + TTF_GetError());
  }
  // A null is stored too, so a size that failed is not tried again until close() empties the map.
  fonts_[key] = f;
  return f;
}

float SdlText::width(int size, bool bold, std::string_view utf8) {
  if (utf8.empty()) return 0;
  // The key views the caller's text; the map's transparent std::less<> compares it with stored
  // strings, so a hit allocates nothing.
  auto key = std::make_tuple(size, bold, std::uint32_t{0}, utf8);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  TTF_Font* f = font(size, bold);
  if (!f) return 0;
  int w = 0, h = 0;
  std::string s(utf8);
  if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) w = 0;
  if (widths_.size() > 50000) widths_.clear();  // texts that change every frame (timers) stay bounded
  widths_.emplace(std::make_tuple(size, bold, std::uint32_t{0}, std::move(s)), static_cast<float>(w));
  return static_cast<float>(w);
}

float SdlText::lineHeight(int size) {
  TTF_Font* f = font(size, false);
  // Without a font the height is estimated, so size 20 gives 24.
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(size) * 1.2f;
}

SdlText::Run SdlText::run(int size, bool bold, std::uint32_t rgb, std::string_view utf8) {
  if (utf8.empty() || !renderer_) return {};
  auto it = runs_.find(std::make_tuple(size, bold, rgb, utf8));
  if (it == runs_.end()) {
    Entry e;
    if (TTF_Font* f = font(size, bold)) {
      // The casts keep the low eight bits: 0x336699 splits into 0x33, 0x66 and 0x99.
      SDL_Color c{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
      std::string s(utf8);
      if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), c)) {
        e.run.texture = SDL_CreateTextureFromSurface(renderer_, surf);
        e.run.width = surf->w;
        e.run.height = surf->h;
        if (e.run.texture) SDL_SetTextureBlendMode(e.run.texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(surf);
      }
    }
    // A failed rendering is cached as well, with a null texture, so it is not repeated on each
    // call.
    it = runs_.emplace(std::make_tuple(size, bold, rgb, std::string(utf8)), e).first;
  }
  it->second.lastUsed = frame_;
  return it->second.run;
}

void SdlText::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = runs_.begin(); it != runs_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.run.texture) SDL_DestroyTexture(it->second.run.texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
