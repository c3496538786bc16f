// The shells' templates (the prison, the result deck, the free ticket row) and the gallery's host
// of rows and widgets that have no popup of their own.
#include "meta/EconomyShells.h"

#include <string>

#include "battle/hud/ResultWidgets.h"
#include "engine/io/Resources.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/EconomyTexts.h"
#include "meta/MetaPopupLayout.h"
#include "meta/PopupGallerySample.h"
#include "meta/Texts.h"
#include "ui/Palette.h"
#include "ui/Widgets.h"

namespace game {

namespace {

using engine::RectTransform;

// Makes a 200 by 200 lettered square and returns its object, not its image, so that the popup's
// fields refer to the whole picture.
engine::Ref<engine::SceneObject> picture(RectTransform& parent, std::string_view name, std::string_view letter,
                                         engine::Color color, engine::Vector2 at) {
  return engine::Ref<engine::SceneObject>(Widgets::iconSquare(parent, name, letter, color, 200, at).object());
}

// Registers a template built as a UI object. The builder is a bare function pointer, so the
// lambdas passed in cannot capture anything and must get all they need from the root and from
// constants.
void registerUi(const char* path, void (*build)(engine::SceneObject&)) {
  engine::TemplateOptions ui;
  ui.ui = true;
  engine::Resources::registerTemplate(path, build, ui);
}

}  // namespace

void PopupPrison::buildTemplate(PopupPrison& popup) {
  RectTransform& panel = MetaPopupLayout::framePanel(popup, Texts::prisonTitle, {900, 800});
  // The three squares stand side by side at x -260, 0 and 260; being 200 wide, they leave gaps of
  // 60.
  popup.proson = picture(panel, "Proson", "P", Palette::hero, {0, 20});
  popup.chain = picture(panel, "Chain", "C", Palette::blade, {-260, 20});
  popup.axe = picture(panel, "Axe", "A", Palette::brown, {260, 20});
}

void UiResultPlayerDeck::registerTemplate() {
  registerUi(templatePath, [](engine::SceneObject& root) {
    // The builder counts on the root having a rect transform, which is why registration goes
    // through registerUi.
    RectTransform& deck = *engine::rectOf(root);
    deck.setSizeDelta({820, 480});
    UiResultPlayerDeck& widget = root.addComponent<UiResultPlayerDeck>();
    widget.avatar = engine::Ref<engine::Image>(Widgets::iconSquare(deck, "Avatar", "?", Palette::hero, 160, {-300, 120}));
    widget.textName =
        engine::Ref<engine::Text>(Widgets::darkLabel(deck, "TextName", Texts::resultDeckName, {100, 150}, Palette::textSize, {560, 90}));
    widget.textLevel = engine::Ref<engine::Text>(
        Widgets::darkLabel(deck, "TextLevel", Texts::resultDeckLevel, {100, 60}, Palette::textSize, {560, 90}));
    // Places the rows at x -300, -100, 100 and 300. Each is 180 wide, so they span -390 to 390
    // within the 820 wide deck. The list keeps the same order as the names ItemHero0 to ItemHero3.
    for (int i = 0; i < Texts::resultDeckHeroRows; ++i) {
      RectTransform& row = Widgets::panel(deck, "ItemHero" + std::to_string(i), {180, 220}, {-300.f + 200.f * static_cast<float>(i), -110},
                                          Palette::card);
      ILvResultHero& hero = row.object().addComponent<ILvResultHero>();
      // The row panel's own image doubles as the hero's card picture.
      hero.imageCard = engine::Ref<engine::Image>(*row.object().getComponent<engine::Image>());
      widget.listItemHero.push_back(engine::Ref<ILvResultHero>(hero));
    }
  });
}

void ILvFreeAdTicket::wireDefaults() {
  // When no button is found the field is left as it was.
  if (auto* first = object().getComponentInChildren<engine::Button>(engine::Search::IncludeInactive))
    button = engine::Ref<engine::Button>(*first);
}

void ILvFreeAdTicket::registerTemplate() {
  registerUi(templatePath, [](engine::SceneObject& root) {
    RectTransform& row = *engine::rectOf(root);
    row.setSizeDelta({820, 200});
    ILvFreeAdTicket& item = root.addComponent<ILvFreeAdTicket>();
    item.textAmount = engine::Ref<engine::Text>(
        Widgets::darkLabel(row, "TextAmount", Texts::freeAdTicketAmount, {-270, 30}, Palette::textSize, {240, 90}));
    item.textCondition = engine::Ref<engine::Text>(
        Widgets::darkLabel(row, "TextCondition", Texts::freeAdTicketCondition, {-270, -60}, Palette::textSize, {240, 90}));
    // The button gets no text of its own; the price label is placed inside it as a child and so
    // moves and hides with it.
    RectTransform& priceButton = *engine::rectOf(Widgets::button(row, "Button", {}, {230, 0}, {300, 130}, Palette::buttonAd).object());
    item.textPrice = engine::Ref<engine::Text>(
        Widgets::darkLabel(priceButton, "TextPrice", Texts::freeAdTicketPrice, {}, Palette::textSize, {280, 90}));
    // Has to come after the button is created, because it searches the row's children for it.
    item.wireDefaults();
  });
}

void PopupGallerySample::buildTemplate(PopupGallerySample& popup, std::string_view title) {
  RectTransform& panel = MetaPopupLayout::framePanel(popup, title, {1000, 900});
  // Samples are placed in this panel by hostSample. It is 900 wide, enough for the 820 wide rows,
  // and its top edge lies 210 below the frame's, leaving room for the title.
  popup.content = engine::Ref<engine::Transform>(Widgets::panel(panel, "Content", {900, 600}, {0, -60}, Palette::panel));
}

}  // namespace game
