// Dialogs with their listeners, the toast's fades, and the touch receiver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/testing/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Dialog.h"
#include "ui/DialogListener.h"
#include "ui/Texts.h"
#include "ui/Toast.h"
#include "ui/TouchDownOneTime.h"

namespace uitest {
namespace {

using game::Dialog;
namespace Texts = game::Texts;

// Shows dialogs and toasts through the canvas and follows them frame by frame until they are
// hidden. A dialog test shows a layout, fetches the cached Dialog by its id, waits 20 frames for
// it to open, presses a button and waits 25 more for the close. Listeners either count their calls
// or record names, which are compared with their frame since mark(). The toast tests use a longer
// fixed frame, so each alpha can be worked out by hand, and the last test taps a full-size touch
// area.
class DialogTest : public UiFixture {
 protected:
  // Returns an empty reference when the id is not in the cache, when its object is gone or when it
  // has no Dialog, so callers assert on the result before using it.
  engine::Ref<Dialog> dialog(std::string_view id) {
    auto it = canvas->GOCache().find(id);
    if (it == canvas->GOCache().end() || !it->second) return {};
    Dialog* d = it->second->getComponent<Dialog>();
    return d ? engine::Ref<Dialog>(*d) : engine::Ref<Dialog>();
  }
  // `name` must be a child of the layout's Panel, as the result of find is dereferenced directly.
  static engine::SceneObject& button(Dialog& d, const char* name) {
    return d.transform().find(std::string("Panel/") + name)->object();
  }
};

TEST_F(DialogTest, OneButtonCallbackRunsAtTheClickOrAfterTheClose) {
  struct Case {
    // The tap reaches the button at frame 2 and the close ends at frame 20. With
    // `callbackOnClosed` the action moves to frame 20 too, but still comes before the closed
    // listener.
    const char* name;
    bool callbackOnClosed;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"at the click", false, {"action@2", "closed@20"}},
      {"after the close", true, {"action@20", "closed@20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorded events outlive a pass of the loop, so the first case's entries would show up in
    // the second.
    events().clear();
    canvas->showDialogOneButton("Title", "Content", "Fine")
        ->setActionOnButtonClick([] { record("action"); })
        .setIsCallbackOnClosed(c.callbackOnClosed)
        .setClosedListener([] { record("closed"); });
    engine::Ref<Dialog> d = dialog(Texts::dialogOneButtonId);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->textTitle->text(), "Title");
    EXPECT_EQ(d->textContent->text(), "Content");
    EXPECT_EQ(d->textButtonLeft->text(), "Fine");
    stepFrames(20);
    mark();
    ASSERT_TRUE(input().tap(button(*d, "ButtonLeft")));
    stepFrames(25);
    EXPECT_EQ(relative(), c.expected);
    EXPECT_FALSE(d->object().activeSelf()) << "hidden, kept for the next showing";
  }
}

TEST_F(DialogTest, AButtonCallbackRunsOncePerListener) {
  for (bool onClosed : {false, true}) {
    SCOPED_TRACE(onClosed ? "after the close" : "at the click");
    // The listeners hold these by reference; each pass steps the close to its end before they go
    // out of scope.
    int left = 0, right = 0, closed = 0;
    canvas->showDialogTwoButton("T", "C", "No", "Yes")
        ->setActionOnLeftButtonClick([&] { ++left; })
        .setActionOnRightButtonClick([&] { ++right; })
        .setIsCallbackOnClosed(onClosed)
        .setClosedListener([&] { ++closed; });
    engine::Ref<Dialog> d = dialog(Texts::dialogTwoButtonId);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->textButtonRight->text(), "Yes");
    stepFrames(20);
    d->onClickButtonRight();
    stepFrames(5);
    // Five frames after the first press the dialog is still closing. Calling the handler directly
    // makes sure the second press arrives, whatever input does during a close.
    d->onClickButtonRight();  // pressed again while the close runs
    stepFrames(25);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(DialogTest, AButtonCallbackThatShowsTheSameLayoutAgainLeavesTheNewShowingOpen) {
  int secondClosed = 0;
  // The callback shows the same layout while the first click is still being handled, so both
  // showings share one Dialog object and the click's close must not hit the new one.
  canvas->showDialogOneButton("Buy?", "100 coins", "Buy")->setActionOnButtonClick([&] {
    canvas->showDialogOneButton("Done", "Bought", "OK")->setClosedListener([&] { ++secondClosed; });
  });
  engine::Ref<Dialog> d = dialog(Texts::dialogOneButtonId);
  ASSERT_TRUE(d);
  stepFrames(20);
  d->onClickButtonLeft();
  stepFrames(25);
  EXPECT_TRUE(d->object().activeSelf()) << "the second showing is not closed by the first one's click";
  EXPECT_FALSE(d->isAnimating());
  EXPECT_EQ(d->textContent->text(), "Bought");
  // The second showing must still close by its own button, and its listener runs once.
  d->onClickButtonLeft();
  stepFrames(25);
  EXPECT_FALSE(d->object().activeSelf());
  EXPECT_EQ(secondClosed, 1);
}

TEST_F(DialogTest, AnEmptyTitleIsGoneForLaterShowingsToo) {
  canvas->showDialogOneButton("", "First", "OK");
  engine::Ref<Dialog> d = dialog(Texts::dialogOneButtonId);
  ASSERT_TRUE(d);
  engine::SceneObject* title = d->transform().find("Panel/Title") ? &d->transform().find("Panel/Title")->object()
                                                                   : nullptr;
  EXPECT_EQ(title, nullptr);
  // Closed and hidden first, so that the next call is a fresh showing of the cached object. The
  // title was removed from it for good, and "Back again" has nowhere to appear.
  d->Close();
  stepFrames(20);
  canvas->showDialogOneButton("Back again", "Second", "OK");
  EXPECT_EQ(dialog(Texts::dialogOneButtonId), d) << "the same cached dialog";
  EXPECT_FALSE(d->textTitle);
  EXPECT_EQ(d->transform().find("Panel/Title"), nullptr);
  EXPECT_EQ(d->textContent->text(), "Second");
}

class ToastTest : public UiFixture {
 protected:
  static constexpr float kDt = 0.125f;  // exact in binary: the fades land on whole frames
  void SetUp() override {
    UiFixture::SetUp();
    // The alpha is already 0.25 right after showToast, which is one kDt of the 0.5 s fade-in, so a
    // frame of that length has to come first.
    step(kDt);
    toast = canvas->toast;
    ASSERT_TRUE(toast);
  }
  float alpha() const { return toast->group->alpha(); }
  bool shown() const { return toast->object().activeSelf(); }
  engine::Ref<game::Toast> toast;
};

TEST_F(ToastTest, FadesInHoldsAndFadesOut) {
  canvas->showToast("Hello", 1.f);
  EXPECT_TRUE(shown());
  EXPECT_EQ(toast->textMessage->text(), "Hello");
  // Entry i is the alpha at (i + 1) * 0.125 s. The fade-in ends at 0.5 s and the 1 s hold at 1.5
  // s; at 1.625 s the 0.3 s fade-out has 0.175 s left. At 0 the toast is still active and hides
  // one frame later.
  const float expected[] = {0.25f, 0.5f, 0.75f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.175f / 0.3f, 0.05f / 0.3f, 0};
  for (float a : expected) {
    EXPECT_NEAR(alpha(), a, 1e-5f);
    EXPECT_TRUE(shown());
    step(kDt);
  }
  EXPECT_FALSE(shown());
}

TEST_F(ToastTest, LifetimeZeroHoldsAboutOneFrameAndANewShowRestarts) {
  canvas->showToast("Short", 0.f);
  stepFrames(4, kDt);
  EXPECT_FLOAT_EQ(alpha(), 1);
  step(kDt);
  EXPECT_LT(alpha(), 1) << "fading out the frame after";
  step(kDt);
  // Shown while the first toast is fading out: the alpha must start over and not go on from its
  // present value.
  canvas->showToast("Second", 2.f);
  EXPECT_NEAR(alpha(), 0.25f, 1e-5f) << "from 0 again";
  EXPECT_EQ(toast->textMessage->text(), "Second");
  stepFrames(3, kDt);
  EXPECT_FLOAT_EQ(alpha(), 1);
  stepFrames(16, kDt);  // the hold of 2 s
  EXPECT_FLOAT_EQ(alpha(), 1);
  stepFrames(4, kDt);
  EXPECT_FALSE(shown());
}

TEST_F(ToastTest, TouchReceiverRunsOnlyWhileInteractable) {
  engine::RectTransform& area = engine::ui::fill(*engine::rectOf(*blocker->transform().parent()), "Area");
  auto& image = area.object().addComponent<engine::Image>();
  auto& touch = area.object().addComponent<game::TouchDownOneTime>();
  touch.image = engine::Ref<engine::Image>(image);
  int touches = 0;
  touch.onTouchDown = [&] { ++touches; };
  input().tap(engine::Vector2{500, 500});
  // Two frames let the tap's press and release go through before the next one.
  stepFrames(2);
  input().tap(engine::Vector2{500, 500});
  stepFrames(2);
  EXPECT_EQ(touches, 2) << "not cleared after use";
  touch.setInteractable(false);
  input().tap(engine::Vector2{500, 500});
  stepFrames(2);
  EXPECT_EQ(touches, 2);
}

}  // namespace
}  // namespace uitest
