#pragma once
// Small content sets of heroes and relics for the progress tests, put in place of the shipped set.
#include <memory>
#include <utility>
#include <vector>

#include "data/config/ContentLoader.h"
#include "data/config/ContentSet.h"

namespace game::testing {

struct ProgressContent {
  std::shared_ptr<ContentSet> set = std::make_shared<ContentSet>();

  ProgressContent& hero(int id, QualityGrade grade) {
    auto h = std::make_shared<HeroAsset>();
    h->setId(id);
    h->grade = grade;
    set->listHero.push_back(h);
    return *this;
  }
  ProgressContent& relic(int id, QualityGrade grade, std::vector<StringBuffIncrement> buffs = {}) {
    auto r = std::make_shared<RelicAsset>();
    r->setId(id);
    r->grade = grade;
    r->listBuffFormation = std::move(buffs);
    set->listRelic.push_back(r);
    return *this;
  }
  void use() const { ContentLoader::useContent(set); }
};

}  // namespace game::testing
