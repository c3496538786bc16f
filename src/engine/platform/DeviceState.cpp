/*
 * Holds platform state per engine and releases changes to it at fixed points of a frame. Screen
 * changes collect in a pending copy that the Time phase applies, and that phase also reaps
 * finished URL launcher processes. Focus and pause changes wait in a queue until the AppEvents
 * phase, where deliver() updates the state and calls the behaviours. Opening a URL happens at
 * once, and system facts are read on first use and then kept.
 */
#include "engine/platform/DeviceState.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <thread>

#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectWorld.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"

extern char** environ;

namespace engine::detail {

DeviceState* deviceState(const char* caller) {
  Engine* e = Engine::currentOrNull();
  DeviceState* s = e ? e->findModule<DeviceState>() : nullptr;
  if (!s) log::error(std::string(caller) + " needs a running engine");
  return s;
}

DeviceState::DeviceState(Engine& engine) : engine_(engine) {
  streamingAssetsPath = engine.config().assetsPath + "/streaming";
  // The handler captures this, so the destructor has to remove it by this id before the object
  // goes away.
  sceneLoadedId_ = engine.scenes().sceneLoaded().add([this](Scene& s) { sceneLoaded(s); });
}

DeviceState::~DeviceState() {
  engine_.scenes().sceneLoaded().remove(sceneLoadedId_);
  reapChildren(false);
}

void DeviceState::shutdown() { reapChildren(false); }

DeviceState::ScreenValues& DeviceState::pendingScreen() {
  // Only the first change of a batch copies the applied values; later ones build on the pending
  // copy, so setting a width and then a dpi keeps both.
  if (!screenDirty_) pending_ = screen_;
  screenDirty_ = true;
  return pending_;
}

void DeviceState::applyScreenIfStarting() {
  if (engine_.frameCount() == 0 && !engine_.inStep() && screenDirty_) {
    screen_ = pending_;
    screenDirty_ = false;
  }
}

void DeviceState::phase(Phase p) {
  if (p == Phase::Time) {
    if (screenDirty_) {
      screen_ = pending_;
      screenDirty_ = false;
    }
    if (!children_.empty()) reapChildren(false);
  } else if (p == Phase::AppEvents) {
    deliver();
  }
}

// ---- app events --------------------------------------------------------------------------------

void DeviceState::queueFocus(bool f) {
  // Compares with the last queued value, not the delivered one. Starting focused, false then true
  // in one frame queues two events and both are delivered; false then false queues one.
  if (f == queuedFocused_) return;
  queuedFocused_ = f;
  queue_.push_back({true, f});
}

void DeviceState::queuePause(bool p) {
  if (p == queuedPaused_) return;
  queuedPaused_ = p;
  queue_.push_back({false, p});
}

void DeviceState::sceneLoaded(Scene& s) {
  // Before frame 1 everyone live hears focus anyway.
  if (startupFocus_) return;
  engine_.world().list(ListAppFocus).walk([&](Behaviour& b) {
    // Held as Ref because the behaviour may be gone by the time deliver() runs, which checks get()
    // for null.
    if (b.object().scene() == &s && b.isLive() && !b.isPending()) sceneFocus_.emplace_back(b);
  });
}

void DeviceState::deliver() {
  auto& focusList = engine_.world().list(ListAppFocus);
  auto& pauseList = engine_.world().list(ListAppPause);
  // The initial focus goes out before the queue: a queueFocus(false) made before the first frame
  // is heard as true, then false.
  if (startupFocus_) {
    startupFocus_ = false;
    sceneFocus_.clear();
    if (focused_)
      focusList.walk([](Behaviour& b) {
        if (b.isLive() && !b.isPending()) BehaviourCalls::applicationFocus(b, true);
      });
  } else if (!sceneFocus_.empty()) {
    std::vector<Ref<Behaviour>> fresh;
    // Swapped out first, so a callback that loads a scene appends to the emptied member for the
    // next delivery, not to the vector being iterated. The event queue below is handled the same
    // way.
    fresh.swap(sceneFocus_);
    if (focused_)
      for (auto& r : fresh)
        if (Behaviour* b = r.get(); b && b->isLive() && !b->isPending()) BehaviourCalls::applicationFocus(*b, true);
  }
  if (queue_.empty()) return;
  std::vector<AppEvent> events;
  events.swap(queue_);
  for (const AppEvent& ev : events) {
    if (ev.focus) {
      // Set before the walk so that focused() already returns the new value inside the callbacks.
      focused_ = ev.value;
      focusList.walk([&](Behaviour& b) {
        if (b.isLive() && !b.isPending()) BehaviourCalls::applicationFocus(b, ev.value);
      });
    } else {
      paused_ = ev.value;
      pauseList.walk([&](Behaviour& b) {
        if (b.isLive() && !b.isPending()) BehaviourCalls::applicationPause(b, ev.value);
      });
    }
  }
}

// ---- URLs ----------------------------------------------------------------------------------------

namespace {
// The pointers borrow from argv, which must be non-empty and outlive the call. posix_spawnp
// expects the closing null and returns an error number instead of setting errno.
bool spawnDetached(const std::vector<std::string>& argv, pid_t& pid) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (rc != 0) {
    log::error("openUrl: cannot start " + argv[0] + ": " + std::strerror(rc));
    return false;
  }
  return true;
}
}  // namespace

bool DeviceState::openUrl(std::string_view url) {
  if (!Application::isOpenableUrl(url)) {
    // Only the scheme is named: the rest of a URL may carry tokens or addresses.
    std::string_view scheme = url.substr(0, std::min(url.find(':'), url.size()));
    bool plain = !scheme.empty() && scheme.size() <= 16 && std::all_of(scheme.begin(), scheme.end(), [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
    log::error("openUrl refused a URL (scheme '" + std::string(plain ? scheme : "?") +
               "'): only http, https and mailto URLs are opened");
    return false;
  }
  // Recorded before any start is tried, so a URL whose spawn fails is listed as well.
  openedUrls.emplace_back(url);
  std::vector<std::string> argv{"xdg-open", std::string(url)};
  if (spawner) return spawner(argv);
  if (engine_.config().testing || std::strcmp(engine_.backend().name(), "headless") == 0) return true;
  pid_t pid = 0;
  if (!spawnDetached(argv, pid)) return false;
  children_.push_back(pid);
  return true;
}

void DeviceState::reapChildren(bool wait) {
  // With WNOHANG, waitpid returns 0 only for a child still running, which stays listed; a reaped
  // pid or an error (-1) drops the entry, so a reaped pid is not waited on again.
  std::erase_if(children_, [wait](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, wait ? 0 : WNOHANG) != 0;
  });
}

// ---- system info ---------------------------------------------------------------------------------

namespace {
std::string firstLine(const char* file) {
  std::ifstream in(file);
  std::string line;
  if (in) std::getline(in, line);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

int readFrequencyMHz() {
  // cpufreq reports kHz; /proc/cpuinfo reports the current MHz of each core.
  std::string khz = firstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  // A reading of 3600000 gives 3600. Text that does not start with a number throws and falls
  // through to /proc/cpuinfo.
  if (!khz.empty()) {
    try {
      return static_cast<int>(std::stoll(khz) / 1000);
    } catch (...) {
    }
  }
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  double best = 0;
  while (std::getline(in, line)) {
    if (line.rfind("cpu MHz", 0) != 0) continue;
    auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    try {
      best = std::max(best, std::stod(line.substr(colon + 1)));
    } catch (...) {
    }
  }
  // Rounds the fastest core to the nearest MHz, 2399.6 becoming 2400; with no usable line the
  // result is 0.
  return static_cast<int>(best + 0.5);
}
}  // namespace

void DeviceState::readSystemInfo() {
  if (systemRead_) return;
  systemRead_ = true;
  if (engine_.config().testing) {
    processorCount_ = 8;
    processorMHz_ = 2400;
    deviceModel_ = "Desktop";
    return;
  }
  processorCount_ = static_cast<int>(std::thread::hardware_concurrency());
  processorMHz_ = readFrequencyMHz();
  deviceModel_ = firstLine("/sys/devices/virtual/dmi/id/product_name");
  if (deviceModel_.empty()) deviceModel_ = "Desktop";
}

int DeviceState::processorCount() {
  readSystemInfo();
  return processorCount_;
}
int DeviceState::processorFrequencyMHz() {
  readSystemInfo();
  return processorMHz_;
}
const std::string& DeviceState::deviceModel() {
  readSystemInfo();
  return deviceModel_;
}

}  // namespace engine::detail
