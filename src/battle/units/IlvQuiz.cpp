#include "battle/units/IlvQuiz.h"

#include <string>

#include "battle/units/CaveQuizGamePlay.h"
#include "battle/units/Texts.h"
#include "core/CommonUtils.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr float dimmedAlpha = 0.5f;
constexpr float selectScale = 0.95f;
constexpr float selectSeconds = 0.1f;
}  // namespace

void IlvQuiz::setData(std::string_view answer, int index) {
  index_ = index;
  if (engine::Text* text = textAnswer.get()) text->setText(CommonUtils::FormatString(Texts::quizAnswerFormat, answer));
}

void IlvQuiz::onClick() {
  if (CaveQuizGamePlay* quiz = CaveQuizGamePlay::existing()) quiz->onClickAnswer(*this);
  if (engine::SceneObject* mark = markedSelect.get()) mark->setActive(true);
}

void IlvQuiz::showNoSelectAnimation() {
  engine::CanvasGroup* group = canvasGroup.get();
  if (!group) return;
  group->setInteractable(false);
  group->setBlocksRaycasts(false);
  group->setAlpha(dimmedAlpha);
}

void IlvQuiz::showSelectAnimation() {
  engine::tween::scale(transform(), selectScale, selectSeconds).setLink(object());
}

}  // namespace game
