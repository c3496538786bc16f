// A seeded soak of the ad manager over the desktop SDK: a thousand rewarded and interstitial shows
// with outcomes drawn from the simulator's scripts, the placeholder ad clicked through, and some
// callers' popups closed before the answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/testing/InputInjector.h"
#include "platform/AdTestSupport.h"

namespace {

using namespace ad_test;

// Plays the screen that asked for the ad. The answer reaches it through a Ref, which yields null
// once the object is destroyed, so an answer may outlive its popup.
struct CallerPopup : engine::Behaviour {
  int answers = 0;
};

class AdSoak : public AdFixture {
 protected:
  // Matches anywhere in the line, since each entry starts with its frame offset: "+0 Show
  // Rewarded" counts for "Show".
  int count(const char* prefix) const {
    return static_cast<int>(std::count_if(timeline.begin(), timeline.end(), [prefix](const std::string& line) {
      return line.find(prefix) != std::string::npos;
    }));
  }
  // The last frame the SDK reported the end of a show (a close or a play failure), or -1.
  std::int64_t lastEndFrame() const {
    // Later matches overwrite earlier ones, so the last end wins. Rewarded and interstitial closes
    // need separate texts because "AdPlayClosed:" does not contain "AdClose:".
    std::int64_t frame = -1;
    for (const engine::LogLine& l : const_cast<AdSoak*>(this)->log().lines())
      for (const char* end : {"PlayClosed:", "AdClose:", "PlayFail:"})
        if (l.text.find(end) != std::string::npos) frame = l.frame;
    return frame;
  }
};

TEST_F(AdSoak, AThousandShowsKeepEveryPromise) {
  startAds();
  // A fixed seed with plain modulo draws repeats the same run. All six draws are made for every
  // show, needed or not, so the sequence does not depend on how earlier shows went.
  std::mt19937 rng(20261230);
  const AdOutcome outcomes[] = {AdOutcome::complete, AdOutcome::close, AdOutcome::rewardAfterClose, AdOutcome::playFail,
                                AdOutcome::overlay};
  int readyShows = 0;
  int goneAnswers = 0;
  for (int i = 0; i < 1000; ++i) {
    SCOPED_TRACE("show " + std::to_string(i));
    const bool rewarded = rng() % 2 == 0;
    const bool fill = rng() % 8 != 0;
    const AdOutcome outcome = outcomes[rng() % std::size(outcomes)];
    const bool closeThePopup = rng() % 4 == 0;
    const bool finishOverlay = rng() % 3 == 0;  // else closed early, after up to 2 s
    const int clickAfter = static_cast<int>(rng() % 120);

    sim->setFill(rewarded ? DesktopSdk::Format::reward : DesktopSdk::Format::interstitial, fill);
    const bool ready = rewarded ? AdManager::isRewardedAdReady() : AdManager::isInterstitialAdReady();
    ASSERT_EQ(ready, fill);
    // An outcome is queued only when a show will use it; otherwise it could be left for a later
    // show.
    if (ready) {
      sim->queueOutcome(outcome);
      ++readyShows;
    }
    auto popupObject = engine::SceneObject::create("CallerPopup");
    engine::Ref<CallerPopup> popup(popupObject->addComponent<CallerPopup>());
    int results = 0;
    auto answer = [&results, &goneAnswers, popup] {
      ++results;
      if (CallerPopup* p = popup.get())
        ++p->answers;
      else
        ++goneAnswers;
    };
    // Leaves only this show's lines for lastEndFrame to search.
    log().clear();
    mark();
    if (rewarded)
      AdManager::showRewardedVideo([answer](bool) { answer(); });
    else
      AdManager::showInterstitialAd(answer);
    lookAtSource();
    // Closed after the request, so an interstitial that was not ready has already answered a live
    // popup.
    if (closeThePopup) engine::destroy(*popupObject);

    std::int64_t noneFrame = -1;
    bool clicked = false;
    const bool expectAnswer = ready || !rewarded;  // an interstitial not ready calls back at once
    // Caps the wait at 20 s; a show that never settles falls through to the assertions below.
    for (int frame = 0; frame < 1200; ++frame) {
      // Requiring frame > 0 forces at least one step, even for a rewarded request that was not
      // ready and would otherwise count as settled at once.
      const bool settled = (!expectAnswer || results > 0) && source == IngamePausingSource::None &&
                           !engine::findObject("DesktopAd") && frame > 0;
      if (settled) break;
      step();
      const IngamePausingSource before = source;
      lookAtSource();
      if (before != source && source == IngamePausingSource::None) noneFrame = engine::Time::frameCount();
      // The placeholder is clicked only once it exists and the drawn delay has passed. A tap that
      // returns false is tried again on the next frame.
      if (clicked || !engine::findObject("DesktopAd") || frame < clickAfter) continue;
      const char* button = !rewarded ? "DesktopAd/Close" : finishOverlay ? "DesktopAd/Finish" : "DesktopAd/CloseEarly";
      if (engine::SceneObject* b = engine::findObject(button)) clicked = input().tap(*b);
    }
    // Exactly one answer, except for a rewarded show that was not ready, which must give none.
    ASSERT_EQ(results, expectAnswer ? 1 : 0) << "outcome " << native::outcomeName(outcome);
    ASSERT_EQ(count("Show"), ready ? 1 : 0);
    ASSERT_EQ(count("Hide"), count("Show"));
    ASSERT_EQ(source, IngamePausingSource::None);
    if (ready && noneFrame >= 0) {
      const std::int64_t end = lastEndFrame();
      ASSERT_GE(end, 0);
      // A close at +5 with the reset at +36 is 31 frames, well inside the limit.
      ASSERT_LE(noneFrame - end, 60) << "the pausing source stayed past a second after the close";
    }
    if (!closeThePopup) engine::destroy(*popupObject);
  }
  // About 875 ready shows are expected (7 in 8), and a quarter of those, about 219, lose their
  // popup. The bounds sit lower and prove both paths were really exercised.
  EXPECT_GT(readyShows, 800);
  EXPECT_GT(goneAnswers, 150);
}

}  // namespace
