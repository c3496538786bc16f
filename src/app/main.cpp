// The game executable: parses launcher options, builds the engine and runs the first scene.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/MapAuthoring.h"
#include "app/SmokeTestScene.h"
#include "battle/Register.h"
#include "battle/units/Register.h"
#include "core/Register.h"
#include "lobby/Register.h"
#include "meta/Register.h"
#include "data/PrefKeyMap.h"
#include "data/config/ContentLoader.h"
#include "data/config/ContentValidator.h"
#include "engine/backend/RunOptions.h"
#include "engine/backend/ScriptedRun.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/core/WallClock.h"
#include "engine/io/WebModule.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "native/DesktopSdk.h"
#include "platform/Register.h"
#include "platform/sdk/DemoTexts.h"
#include "platform/sdk/KelvaneSDK.h"
#include "ui/Register.h"
#include "ui/Texts.h"

namespace {
// The game opens on the loading scene; --scene picks another (the smoke test scene, for one).
constexpr std::string_view kFirstScene = game::Texts::loadingSceneName;

int fail(const std::string& text) {
  std::fprintf(stderr, "game: %s\n", text.c_str());
  return 2;
}
}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> engineArgs;
  const app::GameOptions gameOptions = app::takeGameOptions(argc, argv, engineArgs);
  if (!gameOptions.error.empty()) return fail(gameOptions.error);
  std::optional<native::OutcomeList> adOutcomes;
  if (gameOptions.adOutcomes) {
    std::string why;
    adOutcomes = native::parseOutcomeList(*gameOptions.adOutcomes, why);
    if (!adOutcomes) return fail("--ad-outcomes: " + why);
  }
  std::optional<std::vector<native::ConsentAnswer>> consentAnswers;
  if (gameOptions.consentAnswers) {
    std::string why;
    consentAnswers = native::parseConsentAnswers(*gameOptions.consentAnswers, why);
    if (!consentAnswers) return fail("--consent-answers: " + why);
  }
  std::string error;
  auto options = engine::parseRunOptions(static_cast<int>(engineArgs.size()), engineArgs.data(), error);
  if (!options) return fail(error);
  if (options->help) {
    std::fputs(engine::runOptionsHelp().c_str(), stdout);
    std::fputs(app::gameOptionsHelp().c_str(), stdout);
    return 0;
  }
  if (gameOptions.listPrefKeys) {
    std::fputs(game::PrefKeyMap::markdown().c_str(), stdout);
    return 0;
  }
  if (options->logLevel) engine::log::setThreshold(*options->logLevel);
  if (!options->logFile.empty() && !engine::log::setFile(options->logFile))
    return fail("cannot open log file " + options->logFile);
  if (!options->traceFile.empty() && !engine::trace::open(options->traceFile))
    return fail("cannot open trace file " + options->traceFile);

  if (!options->dataDir.empty() && !engine::prepareDataDir(options->dataDir, error)) return fail(error);

  engine::EngineConfig config;
  config.seed = options->seed;
  config.persistentDataPath = options->dataDir;
  config.assetsPath = options->assetsDir;
  // A fixed-step run is reproducible only with a wall clock that follows its frames.
  config.wallClockStart = options->wallClock;
  if (options->dt && !config.wallClockStart) config.wallClockStart = engine::WallClock::manualStart();
  engine::Engine e(config);

  // The device model, as start-up configuration (applied before frame 1).
  if (options->screen) engine::Screen::setResolution(options->screen->width, options->screen->height);
  if (options->safeArea) engine::Screen::setSafeArea(*options->safeArea);
  if (options->dpi) engine::Screen::setDpi(*options->dpi);
  if (options->platform) engine::Application::setPlatform(*options->platform);
  // No rules: every request fails as a connection error.
  if (options->offline) engine::web::useFakeTransport();

  if (!options->headless) {
    engine::SdlBackend::Options sdl;
    sdl.hidden = options->hidden;
    sdl.fixedStep = options->dt.has_value();
    e.setBackend(std::make_unique<engine::SdlBackend>(sdl));
  }
  if (!engine::ScriptedRun::install(e, *options, error)) return fail(error);
  // The desktop stand-in of the publishing SDK's native side.
  native::DesktopSdk& sdk = native::DesktopSdk::install();
  if (adOutcomes) sdk.useOutcomeList(*adOutcomes);
  if (consentAnswers) sdk.consent().useAnswerList(*consentAnswers);

  game::registerCore();
  // The content set before the first scene: a file that does not fit ends the run (its line is
  // logged); the validator's errors are error lines, its placeholders one warning line per file.
  if (game::ContentLoader::loadContent()) return 2;
  if (gameOptions.listContentPlaceholders) {
    for (const game::ContentFinding& placeholder : game::ContentLoader::content()->placeholders)
      std::fputs((placeholder.toString() + "\n").c_str(), stdout);
    return 0;
  }
  game::logFindings(game::validateContent(*game::ContentLoader::content(), game::ContentRules::shipped()));

  game::registerUi();
  game::registerBattle();
  game::registerBattleUnits();
  // The unit and map templates: a descriptor that does not fit ends the run (its line is logged).
  if (!game::registerBattleContent()) return 2;
  game::registerLobby();
  game::registerMeta();
  engine::SceneManager::registerScene("Empty", [](engine::Scene&) {});
  engine::SceneManager::registerScene(app::kSmokeTestScene, app::buildSmokeTestScene);
  if (gameOptions.generateMap) return app::generateMap(e, *gameOptions.generateMap);
  // The developer switch: without it no path leads to the SDK test panel.
  if (gameOptions.sdkTestPanel) game::registerSdkTestPanel();
  std::string first = options->scene.empty() ? std::string(kFirstScene) : options->scene;
  if (gameOptions.sdkTestPanel && options->scene.empty()) first = game::DemoTexts::sceneName;
  if (!engine::SceneManager::hasScene(first)) return fail("--scene: no scene named '" + first + "'");
  e.start(first);
  // The SDK starts with the first scene, as on a phone, and keeps itself across scenes: the
  // loading scene switches its own entry object on; any other first scene gets one here.
  if (first != kFirstScene) game::KelvaneSDK::createStartupObject();
  return e.run(*options);
}
