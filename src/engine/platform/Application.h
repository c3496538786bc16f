#pragma once
// The application: platform, product facts, data folders, quitting, opening URLs and app events.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Platform : std::uint8_t { Desktop, Android, IPhone };

namespace Application {
Platform platform();
/// Tests and the launcher choose the platform the game believes it runs on.
void setPlatform(Platform p);
bool isIPhone();
bool isAndroid();
/// Always false: there is no editor.
bool isEditor();

int targetFrameRate();
void setTargetFrameRate(int fps);

const std::string& productName();
const std::string& identifier();
const std::string& version();
void setProductInfo(std::string productName, std::string identifier, std::string version);

/// The writable data folder (preferences live there).
const std::string& persistentDataPath();
/// Read-only data shipped with the game: <resources root>/streaming.
const std::string& streamingAssetsPath();

/// Ends the run loop after the current frame.
void quit();

/// http, https and mailto only: starts xdg-open with the URL as its one argument, without a shell.
/// Headless runs and tests only record it. False when refused or when it cannot start.
bool openUrl(std::string_view url);
/// True when openUrl would accept the URL.
bool isOpenableUrl(std::string_view url);
/// Replaces the process start (tests check the argument vector). Empty: back to posix_spawnp.
using UrlSpawner = std::function<bool(const std::vector<std::string>& argv)>;
void setUrlSpawner(UrlSpawner spawner);

/// Window and injected app events, delivered in phase 2 of the next frame. A change to the state
/// already queued is dropped.
void queueFocus(bool focused);
void queuePause(bool paused);
/// The delivered state.
bool isFocused();
bool isPaused();
}  // namespace Application

}  // namespace engine
