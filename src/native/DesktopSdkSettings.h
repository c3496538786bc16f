#pragma once
// What the desktop SDK takes from its configuration text and from the launcher: whether ads are
// filled, how shows end, the remote configuration pairs and an attribution to report.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace native {

/// How a rewarded or interstitial show ends.
enum class AdOutcome {
  complete,          // rewarded: reward a few frames in, close the frame after
  close,             // closed early: no reward
  rewardAfterClose,  // the reward arrives 0.1 s after the close
  playFail,          // the show fails to play
  loadFail,          // the format reports a load failure and stays unfilled until set again
  overlay,           // the placeholder ad on screen: the player finishes or closes it
};

std::string_view outcomeName(AdOutcome outcome);
std::optional<AdOutcome> outcomeFromName(std::string_view name);

struct DesktopSdkSettings {
  bool fill = true;
  AdOutcome outcome = AdOutcome::complete;
  std::vector<std::pair<std::string, std::string>> remoteConfig;
  /// The raw attribution message to send after the start, when the text holds one.
  std::optional<std::string> attribution;
};

/// Reads the desktop settings from a configuration text. A text that is no JSON object gives the
/// defaults; a setting of the wrong kind keeps its default. Each problem adds a line to problems.
DesktopSdkSettings readDesktopSdkSettings(std::string_view text, std::vector<std::string>& problems);

/// The launcher's outcome list: names separated by commas; "nofill" turns every fill off.
struct OutcomeList {
  std::vector<AdOutcome> outcomes;
  bool nofill = false;
};
std::optional<OutcomeList> parseOutcomeList(std::string_view list, std::string& why);

}  // namespace native
