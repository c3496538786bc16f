#pragma once
// The SDK test panel: a developer scene's behaviour that draws an on-screen log and a scrolling
// column of buttons, each calling one operation of the SDK layer with fixed test arguments.
// Every answer, callback and ad-listener call becomes one line of the log and of the engine log.
// Secrets (session tokens, transfer codes) are written shortened. Nothing is saved.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/JsonValue.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Gui.h"

namespace game {

struct InitSuccessResult;
struct AttributionInfo;

class KelvaneSDKDemo : public engine::Behaviour, public engine::IGuiDrawer {
 public:
  /// One button: its label, whether it is drawn (null: always) and what it does.
  struct Row {
    std::string_view label;
    bool (*shown)(const KelvaneSDKDemo&);
    void (*action)(KelvaneSDKDemo&);
  };
  /// Every row, top to bottom, drawn or not.
  static std::span<const Row> rows();

  /// The panel is drawn only while this is true; nothing in the game changes it.
  static bool& onFront();

  class DemoRewardListener;
  class DemoInterListener;
  class DemoAppOpenListener;
  class DemoBannerListener;
  class DemoWebAdListener;

  /// Set on the object in the scene, before it starts.
  bool hasTestWeb = false;
  std::vector<std::string> logLines;
  static constexpr std::size_t maxLogLines = 30;
  int buttonWidth = 300;
  int buttonHeight = 80;
  engine::Vector2 logScroll;
  engine::Vector2 buttonScroll;
  int buttonContentHeight = 1000;
  bool useVersion1 = false;
  /// The whole code, in memory only; it is logged shortened.
  std::optional<std::string> lastTransferCode;

  /// Writes s to the engine log and the trace, and appends it to logLines (trimmed when drawn).
  void log(const std::string& s);
  /// Runs a row's action as a click does (traced with its number, counted from 1).
  void act(std::size_t index);

  void InitCallback(const std::optional<InitSuccessResult>& result);
  void AttationInfoCallback(const std::optional<AttributionInfo>& info);
  void AppJumpCallback(const std::optional<JsonObject>& dataDict);

  void onGui(engine::Gui& gui) override;

 protected:
  void start() override;
  void update() override;
};

}  // namespace game
