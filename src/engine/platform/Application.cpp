/*
 * Forwards calls to state owned by the current engine, keeping nothing here but an empty fallback
 * string. The lookup goes through detail::deviceState, which is given the caller's name for its
 * error line, while persistentDataPath and quit ask the Engine directly. Without an engine,
 * getters return fixed fallbacks and setters change nothing. The product strings are returned as
 * references into DeviceState members, so setProductInfo changes the text behind a reference
 * obtained earlier.
 */
#include "engine/platform/Application.h"

#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceState.h"

namespace engine::Application {

namespace {
// The string getters return references, so their fallback needs static storage; a temporary would
// dangle.
const std::string& emptyText() {
  static const std::string empty;
  return empty;
}
}  // namespace

Platform platform() {
  auto* s = detail::deviceState("Application.platform");
  // The fallback is an ordinary platform value, so isIPhone and isAndroid are both false without
  // an engine.
  return s ? s->platform : Platform::Desktop;
}
void setPlatform(Platform p) {
  if (auto* s = detail::deviceState("Application.setPlatform")) s->platform = p;
}
bool isIPhone() { return platform() == Platform::IPhone; }
bool isAndroid() { return platform() == Platform::Android; }
bool isEditor() { return false; }

int targetFrameRate() {
  auto* s = detail::deviceState("Application.targetFrameRate");
  return s ? s->targetFrameRate : 60;
}
void setTargetFrameRate(int fps) {
  if (auto* s = detail::deviceState("Application.setTargetFrameRate")) s->targetFrameRate = fps;
}

const std::string& productName() {
  auto* s = detail::deviceState("Application.productName");
  return s ? s->productName : emptyText();
}
const std::string& identifier() {
  auto* s = detail::deviceState("Application.identifier");
  return s ? s->identifier : emptyText();
}
const std::string& version() {
  auto* s = detail::deviceState("Application.version");
  return s ? s->version : emptyText();
}
void setProductInfo(std::string name, std::string id, std::string ver) {
  if (auto* s = detail::deviceState("Application.setProductInfo")) {
    s->productName = std::move(name);
    s->identifier = std::move(id);
    s->version = std::move(ver);
  }
}

const std::string& persistentDataPath() {
  Engine* e = Engine::currentOrNull();
  if (!e) {
    log::error("Application.persistentDataPath needs a running engine");
    return emptyText();
  }
  return e->config().persistentDataPath;
}
const std::string& streamingAssetsPath() {
  auto* s = detail::deviceState("Application.streamingAssetsPath");
  return s ? s->streamingAssetsPath : emptyText();
}

void quit() {
  Engine* e = Engine::currentOrNull();
  if (!e) {
    log::error("Application.quit needs a running engine");
    return;
  }
  e->quit();
}

bool isOpenableUrl(std::string_view url) {
  auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string scheme;
  for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string_view rest = url.substr(colon + 1);
  // Scans the whole URL, scheme included. The unsigned cast keeps bytes of 0x80 and above from
  // comparing as negative and being refused as control characters.
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == ' ') return false;
  if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.substr(0, 2) == "//";
  if (scheme == "mailto") return !rest.empty();
  return false;
}

bool openUrl(std::string_view url) {
  auto* s = detail::deviceState("Application.openUrl");
  return s && s->openUrl(url);
}

void setUrlSpawner(UrlSpawner spawner) {
  if (auto* s = detail::deviceState("Application.setUrlSpawner")) s->spawner = std::move(spawner);
}

void queueFocus(bool focused) {
  if (auto* s = detail::deviceState("Application.queueFocus")) s->queueFocus(focused);
}
void queuePause(bool paused) {
  if (auto* s = detail::deviceState("Application.queuePause")) s->queuePause(paused);
}
bool isFocused() {
  auto* s = detail::deviceState("Application.isFocused");
  return s && s->focused();
}
bool isPaused() {
  auto* s = detail::deviceState("Application.isPaused");
  return s && s->paused();
}

}  // namespace engine::Application
