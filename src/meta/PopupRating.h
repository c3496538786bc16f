#pragma once
// PopupRating: asks for one to five stars after a won game. Four or five stars lead to the rate
// button, one to three to the feedback button, which opens a prepared feedback link. Either button
// saves the rated flag and closes the popup; the day of the request is saved when the popup is
// made. Never reused: it destroys itself when it has closed.
#include <vector>

#include "engine/core/Ref.h"
#include "ui/Popup.h"
#include "ui/SoundManager.h"

namespace engine {
class Text;
}

namespace game {

class ItemNode;
class RatingStar;

class PopupRating : public Popup {
 public:
  /// Seconds of the no-star toast.
  static constexpr float toastSeconds = 1.5f;
  /// Seconds after the rate button, and after the feedback button, before the pausing source resets.
  static constexpr float rateResetSeconds = 1.f;
  static constexpr float feedbackResetSeconds = 0.5f;

  std::vector<engine::Ref<RatingStar>> stars;
  /// Positive: the rate button; negative: the feedback button.
  engine::Ref<ItemNode> nodeButtonRate_Feedback;
  engine::Ref<engine::Text> textTapStar;
  engine::Ref<engine::Text> textDoRate;
  engine::Ref<engine::Text> textDoFeedback;
  /// One clip per star index; a missing clip plays nothing.
  std::vector<ClipAsset> ratingSounds;
  int ratedStars = 0;

  void onTriggerStar(int index);
  void onClickButtonRate();
  void onClickButtonSendFeedback();
  /// The feedback link: the stored texts and the escaped product line.
  static std::string feedbackUrl();

  static void buildTemplate(PopupRating& popup);

 protected:
  void awake() override;
  void onEnable() override { opened_ = true; }
  void onDisable() override;

 private:
  void resetLooks();
  bool opened_ = false;
};

}  // namespace game
