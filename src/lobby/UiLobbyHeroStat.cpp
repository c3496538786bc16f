/*
 * Writes the given level into the panel's text through the one-number format; the grade has no
 * effect on the result.
 */
#include "lobby/UiLobbyHeroStat.h"

#include "core/CommonUtils.h"
#include "engine/ui/Text.h"
#include "lobby/HeroTexts.h"

namespace game {

void UiLobbyHeroStat::simulate(QualityGrade /*grade*/, int level) {
  if (engine::Text* t = textLevel.get()) t->setText(CommonUtils::FormatString(Texts::heroOneNumberFormat, level));
}

}  // namespace game
