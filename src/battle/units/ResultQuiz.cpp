/*
 * Fills the result panel for one answer: it activates the object, writes the reward or debuff
 * widgets, and passes the outcome to the node that switches looks. Widgets that are not set are
 * skipped.
 */
#include "battle/units/ResultQuiz.h"

#include <memory>
#include <string>

#include "battle/units/Texts.h"
#include "core/BuffValueFormation.h"
#include "data/config/QuizAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Sprite.h"
#include "ui/ItemNode.h"

namespace game {

void ResultQuiz::setData(bool isCorrect, const QuizAsset& quizAsset) {
  object().setActive(true);
  if (isCorrect) {
    if (engine::Text* text = textReward.get()) text->setText(std::string(Texts::quizRewardText));
    if (engine::Image* icon = iconReward.get()) icon->setSprite(quizAsset.icon.load());
  } else if (engine::Text* text = textDebuff.get()) {
    // An empty debuff list blanks the text, as front() on an empty vector is undefined; of several
    // debuffs only the first is shown.
    text->setText(quizAsset.listDebuff.empty() ? std::string()
                                               : quizAsset.listDebuff.front().buffValueFormation.getFormattedContent(SignOption::Auto));
  }
  if (ItemNode* node = nodeCorrect_Wrong.get()) node->setPositive(isCorrect);
}

}  // namespace game
