#pragma once
// The automated side of a run: input script commands before phase 2 of the frames they name, tree
// dumps and screenshots after the frames asked for, and the exit dump and last-frame screenshots
// at shutdown. Works the same whatever the backend.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/InputScript.h"
#include "engine/backend/RunOptions.h"
#include "engine/core/Module.h"

namespace engine {

class Engine;

class ScriptedRun final : public Module {
 public:
  ScriptedRun(Engine& engine, RunOptions options, InputScript script);
  /// Loads the options' input script (if any) and installs the run; false with a message naming the
  /// script line when the script cannot be read or parsed.
  static bool install(Engine& engine, const RunOptions& options, std::string& error);

  void phase(Phase p) override;
  void quitting() override;

  /// Top-left virtual-screen pixels to the engine's bottom-left screen points.
  static Vector2 toScreen(Vector2 topLeft);

 private:
  void apply(const ScriptLine& line);
  void takeScreenshot(const std::string& path);
  void writeDump(const std::string& header);

  Engine& engine_;
  RunOptions options_;
  InputScript script_;
  // Line indices by due frame and by due time (file order within each); a cursor into each, so
  // lines already applied are never looked at again.
  std::vector<std::size_t> byFrame_, byTime_;
  std::size_t nextByFrame_ = 0, nextByTime_ = 0;
  std::vector<std::size_t> due_;  // scratch
  std::vector<std::string> dumpsDue_;        // script dump-tree files ("" = stdout), this frame
  std::vector<std::string> screenshotsDue_;  // script screenshots, this frame
  bool dumpFileStarted_ = false;
  bool warnedHeadless_ = false;
};

}  // namespace engine
