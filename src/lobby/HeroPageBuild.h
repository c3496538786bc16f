#pragma once
// The hero page's widget trees, built in code: the ladder row, an equipment slot, the hero info
// popup, and the templates the page loads (rows, hero previews, equipment icons). The popups'
// templates are registered with the UI framework's (ui/Register.cpp).
#include <string>

namespace engine {
class SceneObject;
class Transform;
}

namespace game {

class ItemLobbyHeroEquipment;
class PageHero;
class PopupGuideGold;
class PopupHeroInfo;

namespace HeroPageBuild {

/// The templates' paths: the ladder row, the hero page's hero item and the hero card.
inline constexpr const char* rowTemplatePath = "Lobby/ItemUnlockHero";
inline constexpr const char* heroItemTemplatePath = "Lobby/ILvLobbyHero";
inline constexpr const char* heroCardTemplatePath = "Lobby/ILvLobbyHeroCard";

void buildItemUnlockHero(engine::SceneObject& root);
ItemLobbyHeroEquipment& buildEquipmentSlot(engine::Transform& parent, std::string name);
void buildPopupHeroInfo(PopupHeroInfo& popup);
/// The hero page under parent: the tab bar over the ladder, the equipment tab and the hero list,
/// the ladder's group shown. It goes live (and is PageHero::instance) when this returns.
PageHero& buildPageHero(engine::Transform& parent);
/// The same children under a page object made by the lobby's pager (a UI object).
void fillPageHero(PageHero& page);
void buildPopupGuideGold(PopupGuideGold& popup);
/// The row template, a preview per configured hero id, and the icon models of every slot and tier.
void registerTemplates();

}  // namespace HeroPageBuild
}  // namespace game
