#pragma once
// When the game may ask the player for a store rating: never once rated, and at most once on any
// day of the month (only the day of the month is compared, so a request on the 5th blocks the 5th
// of any month until a request on another day replaces it).
namespace game::RatingHelper {

/// Loads the saved day and rated flag; until it runs they read 0 and false.
void init();
bool canRequestRating();
/// The player has rated or sent feedback: saved and flushed.
void setRated();
/// Remembers today's day of the month as the day of the last request.
void setDayRequestRating();

int lastDayRequestRating();
bool alreadyRated();

}  // namespace game::RatingHelper
