#pragma once
// The daily reward screens of the lobby: the login calendar, the online-time rewards, the patrol
// reward (and its spare screen), the daily hammers and the daily reward pack.
namespace game {

/// Registers the templates of the daily popups and their rows.
void registerMetaDaily();

}  // namespace game
