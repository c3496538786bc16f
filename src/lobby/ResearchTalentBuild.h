#pragma once
// The research and talent screens, built in code: the node item and the ability rings (whose
// template the research buff also reads), the talent row and detail panel, the two screens the
// hero page shows over the pager, and the enhancement guide with the two spare popups.
namespace engine {
class Transform;
}

namespace game {

class PageResearch;
class PageTalent;
class PopupGuideEnhancement;

namespace ResearchTalentBuild {

inline constexpr const char* abilityItemPath = "Lobby/ILvResearchAbility";
inline constexpr const char* talentRowPath = "Lobby/ILvTalent";
inline constexpr const char* talentDetailPath = "Lobby/PanelTalentDetail";

/// The node item, the ability rings (from the content's research graph), the talent row and
/// panel, and the guide and spare popups.
void registerTemplates();
/// The research screen under parent, switched off; it becomes PageResearch::current().
PageResearch& buildPageResearch(engine::Transform& parent);
/// The talent screen under parent, switched off; it becomes PageTalent::current().
PageTalent& buildPageTalent(engine::Transform& parent);
void buildPopupGuideEnhancement(PopupGuideEnhancement& popup);

}  // namespace ResearchTalentBuild
}  // namespace game
