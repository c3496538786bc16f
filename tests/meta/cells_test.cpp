// The reward cells whose icon depends on the item id: relics, equipment stones, hero fragments and
// skins, as every reward list makes them from the reward-item paths.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ResourceLoader.h"
#include "data/RelicProgressData.h"
#include "data/config/AssetRef.h"
#include "data/config/HeroAsset.h"
#include "data/config/PersistenceAsset.h"
#include "data/config/RelicAsset.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/Build.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyResourceHolder.h"
#include "meta/MetaFixture.h"
#include "meta/shop/ItemResourceArtifact.h"
#include "meta/shop/ItemResourceEquipmentEnhancementStone.h"
#include "meta/shop/ItemResourceHeroFragment.h"
#include "meta/shop/ItemResourceHeroSkin.h"
#include "ui/ItemResource.h"
#include "ui/ItemText.h"

namespace {
using namespace game;

using SpritePtr = std::shared_ptr<const engine::Sprite>;

// Fixture for these tests: cell() makes a copy of a reward type's template, the test gives it a
// PackageItem through setData, and iconOf and descriptionOf read back what it shows. The fallback
// tests read the cell before setData, because the fallback is whatever the template already held.
class Cells : public metatest::MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    // cell() places its copies under this canvas, so it has to be set before a test body runs.
    parent = &engine::ui::canvas("Cells");
  }
  // Makes a new copy per call, so no cell carries data over from an earlier one. The Ref ends with
  // this function and callers get a plain pointer to the object under parent.
  ItemResource* cell(RewardType type) {
    engine::Ref<ItemResource> made = engine::instantiate(ResourceLoader::getTemplateItemResource(type), parent);
    return made.get();
  }
  // Null stands both for a cell without a primary icon and for an icon without a sprite.
  static SpritePtr iconOf(const ItemResource& c) { return c.primaryIcon ? c.primaryIcon->sprite() : nullptr; }
  static std::string descriptionOf(const ItemResource& c) {
    const engine::Text* text = c.groupDescription ? c.groupDescription->object().getComponentInChildren<engine::Text>(
                                                        engine::Search::IncludeInactive)
                                                  : nullptr;
    return text ? text->text() : std::string("<none>");
  }
  // An id that is not in the list gives an empty reference, which the fragment test uses to choose
  // what to expect.
  static AssetRef<HeroAsset> hero(int id) {
    return findFirst(PersistenceAsset::instance()->listHero, [id](const HeroAsset& h) { return h.id() == id; });
  }
  static AssetRef<RelicAsset> relic(int id) {
    return findFirst(PersistenceAsset::instance()->listRelic, [id](const RelicAsset& r) { return r.id() == id; });
  }
  engine::Transform* parent = nullptr;
};

TEST_F(Cells, EachKindIsMadeAsItsOwnCellAndEveryTypeStillHasATemplate) {
  EXPECT_NE(dynamic_cast<ItemResourceArtifact*>(cell(RewardType::Artifact)), nullptr);
  EXPECT_NE(dynamic_cast<ItemResourceEquipmentEnhancementStone*>(cell(RewardType::EquipmentEnhancementStone)), nullptr);
  EXPECT_NE(dynamic_cast<ItemResourceHeroFragment*>(cell(RewardType::HeroFragment)), nullptr);
  EXPECT_NE(dynamic_cast<ItemResourceHeroSkin*>(cell(RewardType::HeroSkin)), nullptr);
  // Walks the whole enum, so a newly added reward type without a template fails here under its own
  // name.
  for (RewardType type : engine::enumValues<RewardType>()) {
    ItemResource* c = cell(type);
    // An assertion rather than an expectation, because the next line dereferences the cell.
    ASSERT_NE(c, nullptr) << engine::enumName(type);
    EXPECT_TRUE(c->primaryIcon && c->textAmount && c->groupDescription) << engine::enumName(type);
  }
}

TEST_F(Cells, AStoneShowsItsProfessionsSprite) {
  const auto& stones = LobbyResourceHolder::instance()->mapProfessionIconEquipmentStone;
  struct Row {
    int itemId;
    HeroProfession shows;  // None: the template's icon, with a log line
  };
  const Row rows[] = {
      {4, HeroProfession::Arcanist},  // the case the shop's stone offers rely on
      {1, HeroProfession::Vanguard},
      {5, HeroProfession::Striker},
      {0, HeroProfession::None},   // no profession: no sprite
      {42, HeroProfession::None},  // not a profession at all
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.itemId);
    ItemResource* c = cell(RewardType::EquipmentEnhancementStone);
    ASSERT_NE(c, nullptr);
    const SpritePtr before = iconOf(*c);
    // The arguments are type, amount and item id: 20 becomes the text "x20", while the item id
    // carries the profession number.
    c->setData(PackageItem(RewardType::EquipmentEnhancementStone, 20, r.itemId));
    EXPECT_EQ(c->textAmount->text(), "x20");
    if (r.shows == HeroProfession::None) {
      EXPECT_EQ(iconOf(*c), before);
      // One warning is expected, ending in the raw id: item id 42 gives "no stone sprite for
      // profession 42".
      EXPECT_EQ(log().expect(engine::LogLevel::Warning, "no stone sprite for profession " + std::to_string(r.itemId)), 1);
    } else {
      // Checked first because at() needs the key to be present.
      ASSERT_TRUE(stones.count(r.shows));
      EXPECT_EQ(iconOf(*c), stones.at(r.shows));
    }
  }
}

TEST_F(Cells, AFragmentShowsItsHerosPreviewAndAnUnknownHeroKeepsTheTemplate) {
  // Which branch an id takes is decided by the hero list and not by its number, so the expectation
  // follows the configured heroes.
  for (int id : {1, 3, 8, 999}) {
    SCOPED_TRACE(id);
    ItemResource* c = cell(RewardType::HeroFragment);
    ASSERT_NE(c, nullptr);
    const SpritePtr before = iconOf(*c);
    c->setData(PackageItem(RewardType::HeroFragment, 2, id));
    if (AssetRef<HeroAsset> h = hero(id)) {
      // Without this check a preview that failed to load would compare equal to a cell with no
      // sprite, and the test would pass on two nulls.
      ASSERT_NE(h->preview.load(), nullptr);
      EXPECT_EQ(iconOf(*c), h->preview.load());
    } else {
      EXPECT_EQ(iconOf(*c), before);
    }
  }
}

TEST_F(Cells, ARelicShowsItsIconAndLevelOneEffectsAndAnUnknownRelicKeepsBoth) {
  AssetRef<RelicAsset> known = relic(1);
  ASSERT_TRUE(known);
  ItemResource* c = cell(RewardType::Artifact);
  ASSERT_NE(c, nullptr);
  c->setData(PackageItem(RewardType::Artifact, 1, 1));
  EXPECT_EQ(iconOf(*c), known->icon.load());
  // The expected text comes from the same function with level 1, so a change to the wording of the
  // effects does not break this test.
  EXPECT_EQ(descriptionOf(*c), RelicProgressData::getStringRelicEffect(*known, 1));
  c->onClick();
  EXPECT_TRUE(c->groupDescription->object().activeSelf()) << "a tap shows the effects";

  // A second cell is needed because the first now shows relic 1; a fresh copy still has the
  // template's icon and text to compare with.
  ItemResource* unknown = cell(RewardType::Artifact);
  ASSERT_NE(unknown, nullptr);
  const SpritePtr before = iconOf(*unknown);
  const std::string text = descriptionOf(*unknown);
  unknown->setData(PackageItem(RewardType::Artifact, 1, 9999));
  EXPECT_EQ(iconOf(*unknown), before);
  EXPECT_EQ(descriptionOf(*unknown), text);
}

TEST_F(Cells, ASkinKeepsTheTemplatesIcon) {
  ItemResource* c = cell(RewardType::HeroSkin);
  ASSERT_NE(c, nullptr);
  const SpritePtr before = iconOf(*c);
  c->setData(PackageItem(RewardType::HeroSkin, 1, 3));
  EXPECT_EQ(iconOf(*c), before);
  // The amount shows that setData did its work, so the unchanged icon above is not just the result
  // of a call that did nothing.
  EXPECT_EQ(c->textAmount->text(), "x1");
}

}  // namespace
