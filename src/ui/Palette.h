#pragma once
// The game's one palette: every screen, popup and HUD colour comes from here, so the screens read
// as one game until art arrives. The first-stage world shapes (hero, trees, zombies, home, wall,
// blade, relic slot) keep the colours of their content files, which these repeat.
#include "engine/core/Math.h"

namespace game::Palette {

constexpr engine::Color rgb(int r, int g, int b, float a = 1.f) {
  return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f, a};
}

// Screens.
inline constexpr engine::Color background = rgb(16, 28, 64);     // the lobby's dark blue
inline constexpr engine::Color bar = rgb(10, 16, 40);            // top bar and tab bar
inline constexpr engine::Color counter = rgb(32, 48, 96);        // a counter's or badge's box
inline constexpr engine::Color tab = rgb(48, 72, 136);           // a tab at rest
inline constexpr engine::Color tabFocused = rgb(150, 190, 255);  // the focused tab, light
inline constexpr engine::Color tabLocked = rgb(24, 26, 34);      // a locked tab, dark
inline constexpr engine::Color dim = rgb(0, 0, 0, 230.f / 255.f);  // behind a popup
inline constexpr engine::Color panel = rgb(226, 230, 240);       // a popup's light panel
inline constexpr engine::Color panelTitle = rgb(40, 60, 120);    // the title band on it
inline constexpr engine::Color card = rgb(52, 60, 84);           // a card's face inside its grade frame
inline constexpr engine::Color track = rgb(70, 74, 90);          // a bar's or slider's empty track

// Texts.
inline constexpr engine::Color label = rgb(255, 255, 255);     // on dark ground
inline constexpr engine::Color labelDark = rgb(20, 24, 36);    // on light ground and on buttons
inline constexpr engine::Color labelMuted = rgb(150, 156, 172);

// Buttons.
inline constexpr engine::Color button = rgb(245, 196, 64);     // the ordinary button, amber
inline constexpr engine::Color buttonGo = rgb(52, 199, 89);    // PLAY and the other go-ahead buttons
inline constexpr engine::Color buttonAd = rgb(255, 140, 200);  // a rewarded-ad button
inline constexpr engine::Color buttonBack = rgb(200, 60, 60);  // give up, close
inline constexpr engine::Color buttonOff = rgb(96, 100, 112);  // a button that cannot act now

// Grades: Common, Magic, Rare, Epic, Legendary, Mythic.
inline constexpr engine::Color gradeCommon = rgb(158, 158, 158);
inline constexpr engine::Color gradeMagic = rgb(76, 175, 80);
inline constexpr engine::Color gradeRare = rgb(33, 120, 243);
inline constexpr engine::Color gradeEpic = rgb(156, 39, 176);
inline constexpr engine::Color gradeLegendary = rgb(255, 152, 0);
inline constexpr engine::Color gradeMythic = rgb(229, 28, 35);
/// The colour of grade 1 (Common) to 6 (Mythic); any other value reads as Common.
constexpr engine::Color grade(int g) {
  switch (g) {
    case 2: return gradeMagic;
    case 3: return gradeRare;
    case 4: return gradeEpic;
    case 5: return gradeLegendary;
    case 6: return gradeMythic;
    default: return gradeCommon;
  }
}

// Currencies and the things the screens stand in for.
inline constexpr engine::Color gold = rgb(255, 214, 0);        // gold disc "G"
inline constexpr engine::Color diamond = rgb(0, 220, 240);     // diamond "D"
inline constexpr engine::Color crystal = rgb(120, 200, 255);   // the battle's crystals "C"
inline constexpr engine::Color brown = rgb(139, 90, 43);       // hammer "H", logs "L", the wall
inline constexpr engine::Color hero = rgb(47, 107, 255);       // the hero, the level bar
inline constexpr engine::Color tree = rgb(46, 139, 58);
inline constexpr engine::Color home = rgb(243, 233, 198);      // cream
inline constexpr engine::Color blade = rgb(208, 208, 208);
inline constexpr engine::Color relic = rgb(159, 91, 204);      // violet relic squares
inline constexpr engine::Color enemy = rgb(224, 36, 36);
inline constexpr engine::Color flag = rgb(255, 120, 180);      // pink flag items
inline constexpr engine::Color hurt = rgb(230, 20, 20, 0.55f);  // the screen-edge hurt marker
inline constexpr engine::Color victory = rgb(255, 200, 0);     // "VICTORY"
inline constexpr engine::Color defeat = rgb(220, 30, 30);      // "DEFEAT"

/// The preview ground of stage index i (0 = stage 1): six earth and grass tints in turn.
constexpr engine::Color ground(int i) {
  constexpr engine::Color tints[] = {rgb(120, 160, 80), rgb(170, 150, 100), rgb(100, 130, 110),
                                     rgb(150, 110, 80),  rgb(190, 180, 140), rgb(110, 120, 140)};
  return tints[((i % 6) + 6) % 6];
}

// Sizes on the 1080 x 1920 screen.
inline constexpr int minFontSize = 30;
inline constexpr float minButtonHeight = 120.f;
inline constexpr int textSize = 44;
inline constexpr int titleSize = 60;

}  // namespace game::Palette
