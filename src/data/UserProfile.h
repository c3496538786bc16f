#pragma once
// The player's profile: name, account texts and account experience, saved under fixed keys. The
// one main profile is made by initMainUser at start-up; getFakeUser makes unsaved rivals.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

class UserProfile {
 public:
  std::string userName;
  std::string userId;
  std::string extraText1;
  std::string legacyLinkId;
  std::string linkType;
  std::string linkId;
  std::string extraText2;
  std::int64_t xp = 0;
  /// Not saved; a rival shares the main profile's list.
  std::shared_ptr<std::vector<int>> listId;

  /// The main profile, or null before initMainUser.
  static UserProfile* mainUser();
  /// Makes and reads the main profile once. An account linked only under the old link id is
  /// carried over to the fixed link type (written and saved).
  static void initMainUser();
  /// A rival for display: a random name, the main profile's xp × a draw in [0.5, 2.2] (never below
  /// 0), the main profile's list. Not saved.
  static UserProfile getFakeUser();

  void saveUsername(std::string value);
  /// Writes every saved text, then saves.
  void saveMainUser();
  /// 0 does nothing; else adds (held to the 64-bit range), writes and saves.
  void addXp(std::int64_t amount);

  /// The fractional and the whole account level.
  float level() const;
  int levelRounded() const;
  bool isSignedIn() const;
  /// The saved connection flag is 1 (written by the account service, never here).
  bool isFacebookConnected() const;
  bool hasFixedLinkType() const;
};

}  // namespace game
