// The popup canvas and the popup base: open and close sequences, the cache, the back key, the
// touch blocker, and queues of popups.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <unistd.h>

#include "UiFixture.h"
#include "core/AsyncRunner.h"
#include "data/Currencies.h"
#include "data/RewardService.h"
#include "engine/core/Trace.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Image.h"
#include "lobby/HeroTexts.h"
#include "lobby/PopupCraftRelicReward.h"
#include "lobby/PopupHeroInfo.h"
#include "lobby/PopupInfoArtifact.h"
#include "lobby/PopupInfoRelic.h"
#include "meta/PopupGuideGold.h"
#include "lobby/PopupGuideEnhancement.h"
#include "ui/Dialog.h"
#include "ui/MetaQueue.h"
#include "ui/PopupSingleton.h"
#include "ui/Texts.h"

namespace uitest {
namespace {

using game::CanvasGlobal;
using game::Popup;
using game::PopupState;
namespace Texts = game::Texts;

// The class itself is the key: the default template path and the cache key both come from the
// class name. Popups that differ only in settings therefore each need a class of their own, and
// SetUp supplies the settings at registration.
class NoCache : public RecordingPopup {};
class Kept : public RecordingPopup {};  // hidden, not destroyed, after closing
// Like Kept, but its close finishes on the next frame, which suits a test that closes it twice and
// cares only about callbacks.
class KeptPlain : public RecordingPopup {};
class Private : public RecordingPopup {};
class Stubborn : public RecordingPopup {
 public:
  // Returning false declines the key: the popup neither closes nor lets the press travel on to the
  // popup below it.
  bool onBackPress() override { return false; }
};
class TouchOut : public RecordingPopup {};
// Overriding the Close without arguments would hide the base overload that takes a callback; the
// using declaration keeps both callable.
class Stuck : public RecordingPopup {
 public:
  using Popup::Close;
  void Close() override {}  // neither the back key nor a touch outside closes it
};
// showPopup<Single> fills the instance that Single::instance() returns, and destroying that object
// empties it.
class Single : public game::PopupSingleton<Single> {};
/// A claim button's handler as every granting popup writes it.
class Granting : public RecordingPopup {
 public:
  // beginAction answers true once per opening, so the 10 diamonds are granted on the first call
  // and later calls return before the reward is saved.
  void onClaim() {
    if (!beginAction()) return;
    game::RewardService::saveReward(game::PackageItem(game::RewardType::Diamond, 10));
  }
};
// SetUp must not register this class; the test of a missing template depends on its path leading
// nowhere.
class Unregistered : public Popup {};

// Registers one template per popup class before each test. Event strings carry a frame number
// after '@'. Entries starting with "A:" come from the popup's own hooks, those starting with "L:"
// appear only after listen() was called on the popup.
class PopupTest : public UiFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first; the registrations add to what it has set up.
    UiFixture::SetUp();
    using game::PopupTemplate::registerPopup;
    // The second argument adjusts the popup built by the template, so a test gets these settings
    // from showPopup without touching the fields itself.
    registerPopup<NoCache>({}, [](NoCache& p) { p.preventCaching = true; });
    registerPopup<Kept>({}, [](Kept& p) { p.destroyOnHide = false; });
    registerPopup<KeptPlain>({}, [](KeptPlain& p) {
      p.destroyOnHide = false;
      withoutAnimation(p);
    });
    registerPopup<Private>({}, [](Private& p) { p.hasPrivateBackground = true; });
    registerPopup<Stubborn>({});
    registerPopup<TouchOut>({}, [](TouchOut& p) { p.hideOnTouchOut = true; });
    // Touch-out is switched on although Close does nothing, so that a tap outside really reaches
    // the overridden Close.
    registerPopup<Stuck>({}, [](Stuck& p) { p.hideOnTouchOut = true; });
    // Without caching, a second showPopup<Single> makes a second object, which is what the
    // singleton test compares.
    registerPopup<Single>({}, [](Single& p) { p.preventCaching = true; });
    registerPopup<Granting>({}, [](Granting& p) { p.destroyOnHide = false; });
  }
  // Gives both classes one handle type, so that a table row can choose between an animated and a
  // plain popup with a bool.
  engine::Ref<Popup> open(bool animated) {
    if (animated) return canvas->showPopup<Animated>();
    return canvas->showPopup<Plain>();
  }
};

// One row of the timeline table. The expected strings hold the frame counted from mark(), so
// "closed@48" with closeAt 30 means the close took 18 frames.
struct TimingCase {
  const char* name;
  bool animated;
  int closeAt;  // frames after the open
  std::vector<std::string> expected;
};

// Opened is due 18 frames (0.3 s) after the open, with or without animation. An animated close
// takes another 18 frames: closed at 5, it ends at 23. A plain close ends on the next frame:
// closed at 30, it ends at 31. Within that frame the order is the Close callback, the Closed event
// for the listener, the closed listener, then the popup's own hook.
TEST_F(PopupTest, OpenAndCloseTimeline) {
  const TimingCase cases[] = {
      {"animated",
       true,
       30,
       {"L:PreOpen@1", "A:PreOpen@1", "L:Opened@18", "A:Opened@18", "L:PreClose@30", "A:PreClose@30", "onClosed@48",
        "L:Closed@48", "closed@48", "A:Closed@48"}},
      {"plain",
       false,
       30,
       {"L:PreOpen@1", "A:PreOpen@1", "L:Opened@18", "A:Opened@18", "L:PreClose@30", "A:PreClose@30", "onClosed@31",
        "L:Closed@31", "closed@31", "A:Closed@31"}},
      // Closing cancels nothing: the Opened still due arrives during the close.
      {"animated, closed within 0.3 s",
       true,
       5,
       {"L:PreOpen@1", "A:PreOpen@1", "L:PreClose@5", "A:PreClose@5", "L:Opened@18", "A:Opened@18", "onClosed@23",
        "L:Closed@23", "closed@23", "A:Closed@23"}},
      // PreClose comes within Close, before PreOpen; Opened never comes, the popup is gone by then.
      {"plain, closed in its opening frame",
       false,
       0,
       {"L:PreClose@0", "A:PreClose@0", "L:PreOpen@1", "A:PreOpen@1", "onClosed@1", "L:Closed@1", "closed@1",
        "A:Closed@1"}},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    events().clear();
    // Makes the current frame number 0 for relative(); it has to come before the open, whose
    // PreOpen is expected at frame 1.
    mark();
    engine::Ref<Popup> p = open(c.animated);
    ASSERT_TRUE(p);
    listen(*p);
    p->setClosedListener([] { record("closed"); });
    // The blocker is on as soon as showPopup returns, before any frame has run.
    EXPECT_TRUE(blockerOn());
    // With closeAt 0 no frame runs, so Close comes before the popup has even reported PreOpen.
    stepFrames(c.closeAt);
    p->Close([] { record("onClosed"); });
    // A plain popup counts as animating too, from Close until its closing frame has run.
    EXPECT_TRUE(p->isAnimating());
    // Runs well past the last expected event, so a late or repeated event would show up in the
    // comparison as well.
    stepFrames(60);
    EXPECT_EQ(relative(), c.expected);
    EXPECT_FALSE(p) << "destroyed after closing";
    EXPECT_FALSE(blockerOn());
  }
}

TEST_F(PopupTest, BackgroundFadesInAndOutAndGoesWithTheClose) {
  engine::Ref<Popup> p = canvas->showPopup<Animated>();
  // A handle of its own, because it must still answer whether the background exists after the
  // popup has gone.
  engine::Ref<engine::SceneObject> bg(*p->backgroundObject());
  EXPECT_EQ(bg->name(), Texts::popupBackgroundName);
  EXPECT_EQ(bg->transform().parent(), canvas->canvasTransform.get());
  EXPECT_EQ(p->transform().siblingIndex(), p->transform().parent()->childCount() - 1) << "drawn above its background";
  auto* image = bg->getComponent<engine::Image>();
  // The fade works on the renderer's alpha, which starts at 0, and leaves the image's own colour
  // alone.
  EXPECT_FLOAT_EQ(image->rendererColor().a, 0);
  stepFrames(18);
  EXPECT_FLOAT_EQ(image->rendererColor().a, 230.f / 255.f);
  // The two alphas multiply: 230/255 is about 0.90, and with an image alpha of about 0.90 the
  // dimming drawn is about 0.81.
  EXPECT_NEAR(image->color().a * image->rendererColor().a, 0.81f, 0.005f);
  p->Close();
  // The fade ends after 12 frames but the close lasts 18, so the background is invisible yet still
  // exists here; the next 6 frames remove it.
  stepFrames(12);
  EXPECT_FLOAT_EQ(image->rendererColor().a, 0) << "faded out over 0.2 s";
  EXPECT_TRUE(bg);
  stepFrames(6);
  EXPECT_FALSE(bg);

  // A popup with its own backdrop gets none.
  engine::Ref<Popup> own = canvas->showPopup<Private>();
  EXPECT_EQ(own->backgroundObject(), nullptr);
  own->Close();
  stepFrames(20);
  EXPECT_FALSE(own);

  // A popup destroyed while open takes its background along.
  engine::Ref<Popup> gone = canvas->showPopup<Animated>();
  engine::Ref<engine::SceneObject> itsBackground(*gone->backgroundObject());
  // Destroys the object directly, without Close, so no close sequence is there to remove the
  // background.
  engine::destroy(gone->object());
  stepFrames(2);
  EXPECT_FALSE(itsBackground);
}

TEST_F(PopupTest, CacheReuseAndItsExceptions) {
  // The same class twice: one object, its open sequence restarted.
  engine::Ref<Popup> a = canvas->showPopup<Animated>();
  // Three frames into the first opening, its Opened would be due 15 frames after the reopening.
  // The list below holds only Opened@18, so the restart dropped the old one.
  stepFrames(3);
  events().clear();
  mark();
  engine::Ref<Popup> again = canvas->showPopup<Animated>();
  EXPECT_EQ(a, again);
  stepFrames(18);
  EXPECT_EQ(relative(), (std::vector<std::string>{"A:PreOpen@1", "A:Opened@18"}));
  EXPECT_TRUE(canvas->isAlreadyShown<Animated>());

  // Two custom ids of one class: two objects from two templates.
  engine::Ref<Popup> x = canvas->showPopup<Popup>(Texts::tutorialSummonHeroId);
  engine::Ref<Popup> y = canvas->showPopup<Popup>(Texts::getDungeonTicketId);
  ASSERT_TRUE(x && y);
  EXPECT_NE(x, y);
  EXPECT_EQ(x->object().name(), Texts::tutorialSummonHeroId);
  EXPECT_EQ(y->object().name(), Texts::getDungeonTicketId);
  EXPECT_EQ(x->customId(), Texts::tutorialSummonHeroId);

  // preventCaching: a fresh copy each time, never "already shown".
  engine::Ref<Popup> n1 = canvas->showPopup<NoCache>();
  engine::Ref<Popup> n2 = canvas->showPopup<NoCache>();
  EXPECT_NE(n1, n2);
  EXPECT_FALSE(canvas->isAlreadyShown<NoCache>());
  // An uncached popup leaves no entry at all under the key its class would have.
  EXPECT_EQ(canvas->GOCache().count(CanvasGlobal::cacheKey<NoCache>({})), 0u);

  // destroyOnHide: closed, not shown, the next open makes a new copy under the same key.
  a->Close();
  // One frame more than the 18 an animated close takes.
  stepFrames(19);
  EXPECT_FALSE(a);
  EXPECT_FALSE(canvas->isAlreadyShown<Animated>());
  engine::Ref<Popup> fresh = canvas->showPopup<Animated>();
  EXPECT_TRUE(fresh);
  // The key is the class name with its namespace, and the cache now points at the new object.
  EXPECT_EQ(canvas->GOCache().at("uitest::Animated").get(), &fresh->object());

  // Hidden, not destroyed: reused by the next open.
  engine::Ref<Popup> kept = canvas->showPopup<Kept>();
  kept->Close();
  stepFrames(19);
  ASSERT_TRUE(kept);
  // Being cached is not being shown: the object is alive but inactive, and isAlreadyShown answers
  // false until the next open.
  EXPECT_FALSE(kept->object().activeSelf());
  EXPECT_FALSE(canvas->isAlreadyShown<Kept>());
  EXPECT_EQ(canvas->showPopup<Kept>(), kept);
  EXPECT_TRUE(canvas->isAlreadyShown<Kept>());

  // clearPopupCache forgets the key; null, empty and unknown ids do nothing.
  canvas->clearPopupCache("");
  canvas->clearPopupCache("nothing");
  canvas->clearPopupCache(CanvasGlobal::cacheKey<Kept>({}));
  EXPECT_FALSE(canvas->isAlreadyShown<Kept>());
  // The old object was never destroyed, only forgotten, so the next open finds no entry and builds
  // another one.
  EXPECT_NE(canvas->showPopup<Kept>(), kept);
}

// Loads templates by the class's own path or by a custom id. A template that is missing or has the
// wrong type gives a false entry, and the entry's name is printed with the failure.
TEST_F(PopupTest, EveryPopupClassAndCustomIdHasItsTemplate) {
  struct Entry {
    const char* what;
    bool ok;
  };
  const Entry entries[] = {
      {"dialog, one button", bool(engine::Resources::loadTemplate<game::Dialog>(
                                 game::PopupTemplate::pathFor<game::Dialog>(Texts::dialogOneButtonId)))},
      {"dialog, two buttons", bool(engine::Resources::loadTemplate<game::Dialog>(
                                  game::PopupTemplate::pathFor<game::Dialog>(Texts::dialogTwoButtonId)))},
      {"tutorial summon hero", bool(engine::Resources::loadTemplate<Popup>(
                                   game::PopupTemplate::pathFor<Popup>(Texts::tutorialSummonHeroId)))},
      {"dungeon ticket", bool(engine::Resources::loadTemplate<Popup>(
                             game::PopupTemplate::pathFor<Popup>(Texts::getDungeonTicketId)))},
      {"loading blocker", bool(engine::Resources::loadTemplate<Popup>(
                              game::PopupTemplate::pathFor<Popup>(Texts::loadingBlockerId)))},
      {"hero info", bool(engine::Resources::loadTemplate<game::PopupHeroInfo>(
                        game::PopupTemplate::pathFor<game::PopupHeroInfo>()))},
      {"gold guide", bool(engine::Resources::loadTemplate<game::PopupGuideGold>(
                         game::PopupTemplate::pathFor<game::PopupGuideGold>(Texts::popupGuideGoldId)))},
      {"enhancement guide", bool(engine::Resources::loadTemplate<game::PopupGuideEnhancement>(
                                game::PopupTemplate::pathFor<game::PopupGuideEnhancement>()))},
      {"attributes", bool(engine::Resources::loadTemplate<game::PopupAttributes>(
                         game::PopupTemplate::pathFor<game::PopupAttributes>()))},
      {"forge", bool(engine::Resources::loadTemplate<game::PopupForge>(game::PopupTemplate::pathFor<game::PopupForge>()))},
      {"craft relic reward", bool(engine::Resources::loadTemplate<game::PopupCraftRelicReward>(
                                 game::PopupTemplate::pathFor<game::PopupCraftRelicReward>(Texts::craftRelicRewardId)))},
      {"relic info", bool(engine::Resources::loadTemplate<game::PopupInfoRelic>(
                         game::PopupTemplate::pathFor<game::PopupInfoRelic>()))},
      {"artifact info", bool(engine::Resources::loadTemplate<game::PopupInfoArtifact>(
                            game::PopupTemplate::pathFor<game::PopupInfoArtifact>()))},
  };
  for (const Entry& e : entries) EXPECT_TRUE(e.ok) << e.what;
  // The path uses the class name without its namespace, unlike the cache key; a custom id replaces
  // the class name altogether.
  EXPECT_EQ(game::PopupTemplate::pathFor<game::Dialog>(), "Popups/Dialog");
  EXPECT_EQ(game::PopupTemplate::pathFor<game::Dialog>("X"), "Popups/X");
}

// Opening a popup without a template must not throw or leave a cache entry that counts as shown:
// the caller gets an empty handle and the log names the path.
TEST_F(PopupTest, MissingTemplateLogsAndGivesAnEmptyHandle) {
  EXPECT_FALSE(canvas->showPopup<Unregistered>());
  EXPECT_FALSE(canvas->isAlreadyShown<Unregistered>());
  EXPECT_GE(log().expect(engine::LogLevel::Error, "Popups/Unregistered"), 1);
}

TEST_F(PopupTest, BackKeyClosesTheMostRecentlyEnabledPopup) {
  engine::Ref<Popup> a = canvas->showPopup<Animated>();
  engine::Ref<Popup> b = canvas->showPopup<Other>();
  // Lets both popups report PreOpen before the events are cleared, so that only the effect of the
  // key remains.
  step();
  events().clear();
  input().key(engine::KeyCode::Escape);
  step();
  EXPECT_EQ(events().size(), 1u);
  // The first 11 characters are the event without its frame number. The text doesn't say which
  // popup reported it, so the isAnimating checks below tell b from a.
  EXPECT_EQ(events()[0].substr(0, 11), "A:PreClose@");
  EXPECT_TRUE(b->isAnimating());
  EXPECT_FALSE(a->isAnimating());
  // Enough for the 18-frame close; with b gone, the next press has to reach a.
  stepFrames(20);
  EXPECT_FALSE(b);
  input().key(engine::KeyCode::Escape);
  step();
  EXPECT_TRUE(a->isAnimating());

  // A popup answering false stays open and keeps the key; nothing below it hears it.
  engine::Ref<Popup> below = canvas->showPopup<Kept>();
  engine::Ref<Popup> top = canvas->showPopup<Stubborn>();
  // The second press shows that declining the key once doesn't pass it on to the popup below the
  // next time.
  for (int i = 0; i < 2; ++i) {
    input().key(engine::KeyCode::Escape);
    stepFrames(2);
  }
  EXPECT_FALSE(top->isAnimating());
  EXPECT_FALSE(below->isAnimating());
  // The back of the listener list is the popup that hears the key, so Stubborn must still be there
  // after both presses.
  EXPECT_EQ(game::BackPressHandler::listeners().back(), top.get());
}

TEST_F(PopupTest, TouchOutsideClosesThroughTheVirtualClose) {
  engine::Ref<Popup> p = canvas->showPopup<TouchOut>();
  // Lets the opening finish, since Opened comes at frame 18, before the tap near the screen's
  // corner.
  stepFrames(20);
  input().tap(engine::Vector2{40, 40});
  stepFrames(2);
  EXPECT_TRUE(p->isAnimating());
  stepFrames(20);
  EXPECT_FALSE(p);

  engine::Ref<Popup> stuck = canvas->showPopup<Stuck>();
  stepFrames(20);
  input().tap(engine::Vector2{40, 40});
  input().key(engine::KeyCode::Escape);
  // Longer than the 18 frames a close would need, so a popup that had started closing would be
  // gone by now.
  stepFrames(25);
  ASSERT_TRUE(stuck);
  EXPECT_FALSE(stuck->isAnimating());
  EXPECT_TRUE(stuck->object().activeSelf());
}

// The callback given to Close is kept and runs again on a later Close without arguments, while the
// listener from setClosedListener is dropped once it has run. A caller reusing a cached popup must
// set the listener for each showing.
TEST_F(PopupTest, OnClosedStaysStoredAndTheClosedListenerIsOneShot) {
  engine::Ref<Popup> p = canvas->showPopup<KeptPlain>();
  p->setClosedListener([] { record("closed"); });
  p->Close([] { record("onClosed"); });
  stepFrames(2);
  EXPECT_EQ(canvas->showPopup<KeptPlain>(), p);
  p->Close();
  stepFrames(2);
  std::vector<std::string> names;
  // Leaves out the popup's own hook events and cuts each remaining entry at '@', because only the
  // order of the callbacks matters here.
  for (const std::string& e : events())
    if (e.rfind("A:", 0) != 0) names.push_back(e.substr(0, e.find('@')));
  EXPECT_EQ(names, (std::vector<std::string>{"onClosed", "closed", "onClosed"}));
}

TEST_F(PopupTest, AHandlerActsOncePerOpening) {
  engine::Ref<Popup> shown = canvas->showPopup<Granting>();
  auto* p = static_cast<Granting*>(shown.get());
  // The balance is compared with its starting value, so the test needs no particular amount to
  // begin with.
  const int before = game::DiamondResource::value();
  p->onClaim();
  p->onClaim();  // a second tap before the close animation ends
  EXPECT_EQ(game::DiamondResource::value(), before + 10);
  // Closing doesn't renew the right to act: the claim that follows adds nothing, and the final
  // total of +20 comes from two openings with one grant each.
  p->Close();
  p->onClaim();  // a tap while closing
  // The raw pointer stays valid over the close only because Granting is registered with
  // destroyOnHide false.
  stepSeconds(1);
  ASSERT_EQ(canvas->showPopup<Granting>().get(), p) << "the cached popup shows again";
  p->onClaim();
  p->onClaim();
  EXPECT_EQ(game::DiamondResource::value(), before + 20) << "a new opening acts once more";
}

// When a popup closes, the blocker stays on only if another cached popup is still shown. An
// uncached one doesn't count, so in the second case the blocker goes off while the first popup is
// still open.
TEST_F(PopupTest, BlockerStaysWhileAnotherCachedPopupIsUp) {
  struct Case {
    const char* name;
    bool firstCached;
    bool blockerAfterSecondCloses;
  };
  const Case cases[] = {{"cached popup still open", true, true}, {"uncached popup still open", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Ref<Popup> first = c.firstCached ? engine::Ref<Popup>(canvas->showPopup<Animated>())
                                             : engine::Ref<Popup>(canvas->showPopup<NoCache>());
    engine::Ref<Popup> second = canvas->showPopup<Other>();
    EXPECT_TRUE(blockerOn());
    second->Close();
    stepFrames(19);
    EXPECT_FALSE(second);
    EXPECT_EQ(blockerOn(), c.blockerAfterSecondCloses);
    // Also leaves nothing open for the next case.
    first->Close();
    stepFrames(19);
    EXPECT_FALSE(blockerOn());
  }
}

TEST_F(PopupTest, QueuedPopupsOfOneCachedClassShowOneAfterAnother) {
  // Each step opens its popup and completes when it has closed: the second step reopens the very
  // popup whose close sequence is running.
  struct Case {
    const char* name;
    bool destroyOnHide;
  };
  for (const Case& c : {Case{"destroyed on hide", true}, Case{"hidden on hide", false}}) {
    SCOPED_TRACE(c.name);
    events().clear();
    std::vector<engine::Ref<Popup>> shown;
    // Builds one queue step. The flag is captured by value because it is a parameter and is gone
    // by the time the step runs; the rest outlives the queue's work and is captured by reference.
    auto popupStep = [&](bool same) {
      return std::make_shared<game::AsyncRunner>([&, same](std::function<void()> done) {
        engine::Ref<Popup> p = same ? (c.destroyOnHide ? engine::Ref<Popup>(canvas->showPopup<Animated>())
                                                       : engine::Ref<Popup>(canvas->showPopup<Kept>()))
                                    : engine::Ref<Popup>(canvas->showPopup<Other>());
        record("show");
        // Handing done to the closed listener makes the queue advance from inside the close
        // sequence, so the next step's showPopup runs while the old popup is still finishing.
        p->setClosedListener(done);
        shown.push_back(p);
      });
    };
    game::MetaQueue* queue = game::MetaQueue::instance();
    queue->enqueue(popupStep(true));
    queue->enqueue(popupStep(true));
    queue->enqueue(popupStep(false));
    queue->setOnComplete([] { record("complete"); });
    // The first enqueue starts its step at once, and the other two wait for it.
    ASSERT_EQ(shown.size(), 1u);
    for (int i = 0; i < 3; ++i) {
      // First 20 frames to open, then 20 after Close: the close ends at 18, so the next popup has
      // already been up for about 2 frames when it is checked.
      stepFrames(20);
      ASSERT_TRUE(shown[static_cast<std::size_t>(i)]);
      shown[static_cast<std::size_t>(i)]->Close();
      stepFrames(20);
      if (i < 2) {
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(i + 2)) << "the next step started";
        ASSERT_TRUE(shown.back()) << "the reopened popup survives the old close";
        EXPECT_NE(shown.back()->backgroundObject(), nullptr);
        EXPECT_TRUE(shown.back()->object().activeInHierarchy());
        EXPECT_TRUE(blockerOn());
      }
    }
    // This holds for both settings: even with destroyOnHide the reopening comes early enough to
    // save the object from being destroyed.
    EXPECT_EQ(shown[0], shown[1]) << "one cached object for both steps";
    EXPECT_FALSE(queue->hasAnyRunner());
    EXPECT_FALSE(blockerOn());
    std::vector<std::string> names;
    for (const std::string& e : events()) names.push_back(e.substr(0, e.find('@')));
    // The first close hands over to the second showing inside its closed listener, so its own
    // Closed hook is not run over the new showing; the last close completes the queue first.
    EXPECT_EQ(names, (std::vector<std::string>{"show", "A:PreOpen", "A:Opened", "A:PreClose", "show", "A:PreOpen",
                                               "A:Opened", "A:PreClose", "show", "A:Closed", "A:PreOpen", "A:Opened",
                                               "A:PreClose", "complete", "A:Closed"}));
  }
}

TEST_F(PopupTest, AQueuedStepThatThrowsLetsThePreviousPopupFinishClosing) {
  game::MetaQueue* queue = game::MetaQueue::instance();
  engine::Ref<Popup> first;
  // The step runs during enqueue, so the handle is already filled when the test calls Close on it
  // further down.
  queue->enqueue(std::make_shared<game::AsyncRunner>([&](std::function<void()> done) {
    first = canvas->showPopup<Animated>();
    first->setClosedListener(done);
  }));
  // Starts from within the first popup's closed listener, so the exception rises in the middle of
  // that popup's close. It never calls done, which is why the queue still has a runner at the end.
  queue->enqueue(std::make_shared<game::AsyncRunner>([](std::function<void()>) {
    throw std::runtime_error("step broke");
  }));
  stepFrames(20);
  first->Close();
  stepFrames(20);
  // The exception is logged exactly once and does not reach the test.
  EXPECT_EQ(log().expect(engine::LogLevel::Exception, "step broke"), 1);
  EXPECT_FALSE(first) << "its close sequence ran to the end";
  EXPECT_FALSE(blockerOn());
  EXPECT_TRUE(queue->hasAnyRunner()) << "the failed step holds the queue";
}

TEST_F(PopupTest, ReopenedFromItsClosedListenerKeepsTheNewListener) {
  engine::Ref<Popup> p = canvas->showPopup<Kept>();
  int secondClosed = 0;
  // The new listener is set while the old one is still running. Clearing the one-shot listener
  // afterwards would lose the new one, and secondClosed would stay 0.
  p->setClosedListener([&] {
    canvas->showPopup<Kept>()->setClosedListener([&] { ++secondClosed; });
  });
  stepFrames(20);
  input().key(engine::KeyCode::Escape);
  // The close ends 18 frames after the key, so these 22 frames also cover the first few of the
  // reopened popup.
  stepFrames(22);
  EXPECT_TRUE(p->object().activeSelf()) << "the stale tail did not hide it";
  EXPECT_FALSE(p->isAnimating());
  EXPECT_NE(p->backgroundObject(), nullptr) << "a new dim background for the new showing";
  EXPECT_TRUE(blockerOn());
  input().key(engine::KeyCode::Escape);  // the reopened popup has the back key again
  stepFrames(22);
  EXPECT_EQ(secondClosed, 1);
  EXPECT_FALSE(p->object().activeSelf());
}

TEST_F(PopupTest, PopupSingletonHoldsTheLastCreatedObject) {
  EXPECT_FALSE(Single::instance());
  engine::Ref<Single> first = canvas->showPopup<Single>();
  engine::Ref<Single> second = canvas->showPopup<Single>();
  EXPECT_EQ(Single::instance(), second);
  EXPECT_NE(first, second);
  // The first object is still alive, but the instance goes empty and doesn't fall back to it.
  engine::destroy(second->object());
  step();
  EXPECT_FALSE(Single::instance());
}

TEST_F(PopupTest, TraceFollowsPopupStatesAndToasts) {
  // The process id in the name keeps test runs in parallel from writing to the same file.
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "_popup_trace.jsonl";
  ASSERT_TRUE(engine::trace::open(path));
  engine::Ref<Popup> p = canvas->showPopup<Popup>(Texts::loadingBlockerId);
  stepFrames(18);
  p->Close();
  stepFrames(20);
  canvas->showToast("Saved", 2.f);
  // The trace is closed before the file is read, so that everything written is in it.
  engine::trace::close();
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  std::remove(path.c_str());
  const std::string text = all.str();
  for (const char* state : {"Open", "PreOpen", "Opened", "PreClose", "Closed"}) {
    // The closing quote after the state matters: without it, "Open" would also be found in a line
    // for "Opened".
    const std::string line = std::string(R"("class":"Popup","id":"PopupLoadingBlocker","state":")") + state + "\"";
    EXPECT_NE(text.find(line), std::string::npos) << state;
  }
  EXPECT_NE(text.find(R"("kind":"toast","text":"Saved","lifetime":2)"), std::string::npos) << text;
}

}  // namespace
}  // namespace uitest
