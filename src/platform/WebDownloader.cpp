#include "platform/WebDownloader.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/io/Files.h"
#include "engine/io/WebRequest.h"
#include "engine/world/Texture.h"
#include "platform/LocalFileHelper.h"
#include "platform/Texts.h"

namespace game::WebDownloader {

namespace {
using engine::web::Request;

void info(std::string_view a, std::string_view b = {}) {
  engine::log::info(std::string(Texts::downloadLogPrefix) + std::string(a) + std::string(b));
}
void warn(std::string_view a, std::string_view b = {}) {
  engine::log::warning(std::string(Texts::downloadLogPrefix) + std::string(a) + std::string(b));
}

// The folder step: every occurrence of the file-name part replaced; an empty name replaces nothing.
std::string folderOf(const std::string& filePath) {
  const std::size_t slash = filePath.rfind('/');
  const std::string name = slash == std::string::npos ? filePath : filePath.substr(slash + 1);
  std::string out = filePath;
  if (name.empty()) return out;
  const std::string_view with = Texts::downloadFolderReplacement;
  for (std::size_t at = out.find(name); at != std::string::npos; at = out.find(name, at + with.size()))
    out.replace(at, name.size(), with);
  return out;
}

// One fetch: the target checked, the folder made, the request sent and awaited. `request` is left
// null when the target is refused; the caller answers failure unless the request succeeded.
struct Fetch {
  std::optional<std::string> target;
  std::shared_ptr<Request> request;
  bool ok() const { return target && request && request->succeeded(); }
};

engine::Routine fetch(Fetch& out, std::string url, const std::string& filePath, const Progress& onProgress,
                      bool logUrl) {
  if (logUrl) info(Texts::downloadStart, Request::describe("GET", url));
  out.target = LocalFileHelper::writablePath(filePath);
  if (!out.target) co_return;
  LocalFileHelper::ensureFolderExists(folderOf(filePath));
  out.request = Request::get(std::move(url));
  if (onProgress) onProgress(out.request);
  co_await out.request->send();
  const Request& r = *out.request;
  if (!r.succeeded()) {
    std::string why = Request::describe(r.method(), r.url()) + " " + engine::web::resultName(r.result());
    if (r.status() != 0) why += " " + std::to_string(r.status());
    if (!r.error().empty()) why += ": " + r.error();
    warn(Texts::downloadFailed, why);
  }
}

bool save(const std::string& target, std::span<const std::uint8_t> bytes, const std::string& filePath) {
  if (engine::Files::writeAllBytes(target, bytes)) return true;
  warn(Texts::downloadWriteFailed, filePath);
  return false;
}
}  // namespace

engine::Routine download(std::string url, std::string filePath, std::function<void(bool)> onComplete,
                         Progress onProgress) {
  Fetch f;
  co_await fetch(f, std::move(url), filePath, onProgress, true);
  bool done = f.ok();
  if (done) {
    info(Texts::downloadSaving, filePath);
    if (f.request->bytes().empty())
      info(Texts::downloadNoData);
    else
      done = save(*f.target, f.request->bytes(), filePath);
  }
  if (onComplete) onComplete(done);
}

engine::Routine downloadTextFile(std::string url, std::string filePath,
                                 std::function<void(const std::optional<std::string>&)> onComplete,
                                 Progress onProgress) {
  Fetch f;
  co_await fetch(f, std::move(url), filePath, onProgress, false);
  std::optional<std::string> text;
  if (f.ok() && save(*f.target, f.request->bytes(), filePath)) text = std::string(f.request->text());
  if (onComplete) onComplete(text);
}

engine::Routine downloadAudio(std::string url, std::string filePath,
                              std::function<void(std::shared_ptr<engine::AudioClip>)> onComplete,
                              Progress onProgress) {
  Fetch f;
  co_await fetch(f, std::move(url), filePath, onProgress, true);
  std::shared_ptr<engine::AudioClip> clip;
  if (f.ok()) {
    info(Texts::downloadSaving, filePath);
    if (f.request->bytes().empty()) {
      info(Texts::downloadNoData);
    } else if (save(*f.target, f.request->bytes(), filePath)) {
      clip = engine::AudioClip::fromEncoded(f.request->bytes(), filePath);
    }
  }
  if (onComplete) onComplete(std::move(clip));
}

engine::Routine downloadTexture(std::string url, std::string filePath,
                                std::function<void(std::shared_ptr<engine::Texture>)> onComplete) {
  Fetch f;
  co_await fetch(f, std::move(url), filePath, {}, false);
  std::shared_ptr<engine::Texture> texture;
  if (f.ok()) texture = engine::Texture::fromEncoded(f.request->bytes(), filePath);
  if (texture) {
    if (texture->format() != engine::Texture::Format::Png) {
      info(Texts::downloadNoPngForm);
    } else if (auto png = texture->encodePng(); !png || !save(*f.target, *png, filePath)) {
      texture.reset();
    }
  }
  if (onComplete) onComplete(std::move(texture));
}

}  // namespace game::WebDownloader
