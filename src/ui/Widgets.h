#pragma once
// The shared widget helpers every screen builder uses, in the colours of ui/Palette.h: panels,
// labels, buttons, grade frames, lettered icon squares and the currency icons. Each places its
// widget by its offset from the parent's centre. Texts are never smaller than
// Palette::minFontSize and buttons never lower than Palette::minButtonHeight, so every screen
// stays legible on the 1080 x 1920 screen; tooSmall() finds what a tree breaks of that.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "ui/Palette.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game {
class NotificationNode;
}  // namespace game

namespace game::Widgets {

/// A rectangle of that colour (a popup's light panel by default).
engine::RectTransform& panel(engine::Transform& parent, std::string_view name, engine::Vector2 size, engine::Vector2 at = {},
                             engine::Color color = Palette::panel);
/// A popup's light panel named "Panel", with its title in white on a dark band near its top edge
/// (no band when title is empty).
engine::RectTransform& popupPanel(engine::Transform& parent, std::string_view title, engine::Vector2 size = {900, 900});
/// A centred text, white by default; fontSize is raised to the minimum.
engine::Text& label(engine::Transform& parent, std::string_view name, std::string_view content, engine::Vector2 at = {},
                    int fontSize = Palette::textSize, engine::Vector2 box = {820, 90},
                    engine::Color color = Palette::label);
/// label() in the dark text colour, for a light panel.
engine::Text& darkLabel(engine::Transform& parent, std::string_view name, std::string_view content, engine::Vector2 at = {},
                        int fontSize = Palette::textSize, engine::Vector2 box = {820, 90});
/// A button with its dark label child "Label"; its height is raised to the minimum.
engine::Button& button(engine::Transform& parent, std::string_view name, std::string_view text, engine::Vector2 at = {},
                       engine::Vector2 size = {340, 130}, engine::Color color = Palette::button,
                       int fontSize = Palette::textSize);
/// A notification dot `inset` in from the top-right corner of `on` (off until its node's first
/// refresh) and the node on `on`'s object that shows it.
NotificationNode& notificationDot(engine::RectTransform& on, float inset);
/// A 0-to-1 slider with its fill, and its label on the left.
engine::Slider& slider(engine::Transform& parent, std::string_view name, std::string_view text, engine::Vector2 at);

/// A card frame in the grade's colour (1 Common to 6 Mythic) with a dark face "Face" inset by
/// border; returns the frame's image, recoloured by setGrade.
engine::Image& gradeFrame(engine::Transform& parent, std::string_view name, int grade, engine::Vector2 size,
                          engine::Vector2 at = {}, float border = 10);
void setGrade(engine::Image& frame, int grade);

/// A square of that colour with a letter in its middle ("G", "H", "!"); the letter is dark on a
/// light colour and white on a dark one.
engine::Image& iconSquare(engine::Transform& parent, std::string_view name, std::string_view letter, engine::Color color,
                          float side, engine::Vector2 at = {});

enum class Icon { Gold, Diamond, Hammer, Logs };
/// Gold a yellow disc "G", diamond a cyan square "D", hammer a brown square "H", logs a brown bar
/// "L"; side is the icon's height.
engine::RectTransform& currencyIcon(engine::Transform& parent, Icon icon, float side, engine::Vector2 at = {});

/// The path of every text below the minimum size and every button below the minimum height in
/// root's tree, inactive parts included (sizes times the scales on the way down).
std::vector<std::string> tooSmall(const engine::SceneObject& root);
/// tooSmall() over a fresh copy of the template at path (destroyed again); a missing template is one
/// line saying so.
std::vector<std::string> tooSmallInTemplate(std::string_view path);

}  // namespace game::Widgets
