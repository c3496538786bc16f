#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "core/CommonTexts.h"
#include "core/CommonUtils.h"
#include "core/InitScript.h"
#include "core/RunnerQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Fixture.h"

namespace {
namespace CU = game::CommonUtils;
using game::BigNumber;
using game::FaceDirection;
using game::IClosable;
using engine::LogLevel;
using CommonUtils = engine::testing::Fixture;

enum class Unnamed : std::int32_t { A = 0, B = 1 };

TEST_F(CommonUtils, GetStringAndFormatString) {
  const char* absent = nullptr;
  const std::optional<int> none;
  const int* nothing = nullptr;
  const int seven = 7;
  EXPECT_EQ(CU::GetString("a", absent, 3), "a3");
  EXPECT_EQ(CU::GetString(none, "b", nothing, std::optional<int>(4), &seven), "b47");
  EXPECT_EQ(CU::GetString(FaceDirection::Left, 1.5f, ' ', true, -2.25), "Left1.5 True-2.25");
  EXPECT_EQ(CU::GetString(BigNumber(12.5f, 2), std::string("!")), "12.5M!");
  EXPECT_EQ(CU::GetString(), "");

  EXPECT_EQ(CU::FormatString("{0} of {1:N0}", 1.5, 1234567), "1.5 of 1,234,567");
  // Each call builds in its own buffer, so nested formatting leaves the outer call whole.
  EXPECT_EQ(CU::FormatString("[{0}|{1}]", CU::FormatString("{0}{1}", "a", CU::GetString("b", 1)), "c"), "[ab1|c]");
  EXPECT_EQ(CU::FormatString("{1}-{0}", std::vector<std::string>{"x", "y"}), "y-x");
  EXPECT_EQ(CU::FormatString("plain", std::vector<std::string>{}), "plain");
  // A placeholder without an argument is logged and stays as written.
  EXPECT_EQ(CU::FormatString("{0} {1}", std::vector<std::string>{"x"}), "x {1}");
  EXPECT_EQ(log().expect(LogLevel::Error, "bad placeholder"), 1);
}

TEST_F(CommonUtils, TextsCutAndEscaped) {
  struct Case {
    std::string text;
    int maxlength;
    std::string result;
  };
  const Case cases[] = {
      {"0123456789", 10, "0123456789"},
      {"0123456789", 8, "01234..."},
      {"0123456789", 3, "..."},
      {"", 0, ""},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 4, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},  // counts characters, not bytes
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 4, "\xC3\xA9..."},
  };
  for (const Case& c : cases) EXPECT_EQ(CU::CutString(c.text, c.maxlength), c.result) << c.text << " " << c.maxlength;
  EXPECT_EQ(CU::CutString("0123456789", 2), "0123456789") << "refused, nothing lost";
  EXPECT_EQ(log().expect(LogLevel::Error, "CutString"), 1);

  EXPECT_EQ(CU::escapeStringToUrl("a b+c/\xC3\xA9~"), "a%20b%2Bc%2F%C3%A9~");
}

TEST_F(CommonUtils, Timers) {
  struct Case {
    std::int64_t seconds;
    std::string timer, hours, mins;
  };
  const std::string negative(game::CommonTexts::timerNegative);
  const Case cases[] = {
      {0, "00:00", "0:0:0", "0:0"},
      {59, "00:59", "0:0:59", "0:59"},
      {61, "01:01", "0:1:1", "1:1"},
      {3599, "59:59", "0:59:59", "59:59"},
      {3600, "1h 0m", "1:0:0", "60:0"},
      {3725, "1h 2m", "1:2:5", "62:5"},
      {86399, "23h 59m", "23:59:59", "1439:59"},
      {86400, "1d 0h", "24:0:0", "1440:0"},
      {90061, "1d 1h", "25:1:1", "1501:1"},
      {-1, negative, "0:0:0", "0:0"},
      {-5, negative, "0:0:0", "0:0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CU::formatTimer(c.seconds), c.timer) << c.seconds;
    EXPECT_EQ(CU::formatTimerHours(c.seconds, "{0}:{1}:{2}"), c.hours) << c.seconds;
    EXPECT_EQ(CU::formatTimerMins(c.seconds, "{0}:{1}"), c.mins) << c.seconds;
  }
}

TEST_F(CommonUtils, AmountsAndDecimals) {
  struct Case {
    std::int64_t amount, threshold;
    const char* text;
  };
  const Case cases[] = {
      {999, 0, "999"},
      {1000, 0, "1K"},
      {1500, 0, "1.5K"},
      {1500, 10000, "1500"},
      {12500, 10000, "12.5K"},
      {2500000, 0, "2.5M"},
      {2500000, 3000000, "2500000"},
      {2500000000, 0, "2.5B"},
      {2500000000, 2000000000, "2.5B"},
      {-5000, 0, "-5000"},
  };
  for (const Case& c : cases) EXPECT_EQ(CU::shortenAmount(c.amount, c.threshold, "0.#"), c.text) << c.amount;

  struct Cut {
    float (*fn)(float);
    float value, result;
  };
  const Cut cuts[] = {
      {CU::GetFloat2, 1.239f, 1.23f}, {CU::GetFloat2, -1.239f, -1.23f}, {CU::GetFloat1, 2.99f, 2.9f},
      {CU::GetFloat3, 0.12345f, 0.123f}, {CU::GetFloat1, 0.05f, 0.f},   {CU::GetFloat1, 3e9f, 3e9f},
      {CU::GetFloat3, -1e8f, -1e8f},
  };
  for (const Cut& c : cuts) EXPECT_FLOAT_EQ(c.fn(c.value), c.result) << c.value;
  EXPECT_TRUE(std::isnan(CU::GetFloat2(std::numeric_limits<float>::quiet_NaN())));

  EXPECT_EQ(CU::getFaceDirection(0.f), FaceDirection::Neutral);
  EXPECT_EQ(CU::getFaceDirection(-0.f), FaceDirection::Neutral);
  EXPECT_EQ(CU::getFaceDirection(0.1f), FaceDirection::Right);
  EXPECT_EQ(CU::getFaceDirection(-3.f), FaceDirection::Left);
}

TEST_F(CommonUtils, RandomEnumDrawsEveryMember) {
  std::set<FaceDirection> seen;
  for (int i = 0; i < 200; ++i) seen.insert(CU::getRandomEnum<FaceDirection>());
  EXPECT_EQ(seen, (std::set<FaceDirection>{FaceDirection::Neutral, FaceDirection::Left, FaceDirection::Right}));
  EXPECT_EQ(CU::getRandomEnum<Unnamed>(), Unnamed::A);
  EXPECT_EQ(log().expect(LogLevel::Error, "getRandomEnum"), 1);
}

TEST_F(CommonUtils, Bytes) {
  const std::vector<std::uint8_t> bytes = {0x00, 0xAB, 0x0F, 0xFF};
  EXPECT_EQ(CU::ToHexString(bytes), "00AB0FFF");
  EXPECT_EQ(CU::ToHexString(nullptr), "");
  EXPECT_EQ(CU::ToHexString(&bytes), "00AB0FFF");

  struct Case {
    const char* hex;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"ABC", {171, 12}},  // read as AB0C
      {"ab cd", {0xAB, 0xCD}},
      {"F", {0x0F}},
      {"", {}},
      {"00AB0FFF", bytes},
  };
  for (const Case& c : cases) EXPECT_EQ(CU::strToHexByte(c.hex), c.bytes) << c.hex;
  EXPECT_EQ(log().count(LogLevel::Info, "strToHexByte cleaned: AB0C bytes: AB0C"), 1);
  EXPECT_EQ(CU::strToHexByte("0G"), std::nullopt);
  EXPECT_EQ(log().expect(LogLevel::Error, "not a hexadecimal byte: 0G"), 1);

  EXPECT_EQ(CU::UlongToByte(1), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(CU::UlongToByte(0x0102030405060708), (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(CommonUtils, SavedBigNumbersUseTheBigNumberForm) {
  const BigNumber fallback(7, 1);
  EXPECT_EQ(CU::getPrefBigNumber("gold", fallback), fallback);
  CU::setPrefBigNumber("gold", BigNumber(12.5f, 3));
  EXPECT_FLOAT_EQ(engine::Prefs::getFloat("gold" + std::string(BigNumber::mantissaKeySuffix())), 12.5f);
  EXPECT_EQ(engine::Prefs::getInt("gold" + std::string(BigNumber::unitKeySuffix())), 3);
  const BigNumber read = CU::getPrefBigNumber("gold", fallback);
  EXPECT_FLOAT_EQ(read.num, 12.5f);
  EXPECT_EQ(read.unitIndex, 3);
}

TEST_F(CommonUtils, ScheduledCallbackRunsOnTheStartupHostAcrossScenes) {
  game::InitScript::overrideStartupTable({});
  engine::SceneManager::registerScene("Other", [](engine::Scene&) {});
  int runs = 0;
  CU::scheduledCallback(0.5f, [&] { ++runs; });
  CU::scheduledCallback(0.f, nullptr);  // nothing
  int nextFrame = 0;
  CU::scheduledCallback(0.f, [&] { ++nextFrame; });
  EXPECT_EQ(nextFrame, 0);
  step();
  EXPECT_EQ(nextFrame, 1);
  engine::SceneManager::loadScene("Other");
  stepSeconds(0.4f);
  EXPECT_EQ(runs, 0);
  stepSeconds(0.15f);
  EXPECT_EQ(runs, 1);
  stepSeconds(1.f);
  EXPECT_EQ(runs, 1);
}

struct FakeClosable : IClosable {
  void setClosedListener(game::TzCallback<> listener) override { closed = std::move(listener); }
  void close() {
    if (auto c = std::move(closed)) c();
  }
  game::TzCallback<> closed;
};

TEST_F(CommonUtils, AsyncRunnerCompletesWhenTheOpenedObjectCloses) {
  FakeClosable first, second;
  std::vector<std::string> calls;
  game::RunnerQueue queue;
  queue.enqueue(CU::getAsyncRunner([&]() -> IClosable* {
    calls.push_back("first");
    return &first;
  }));
  queue.enqueue(CU::getAsyncRunner(
      [&]() -> IClosable* {
        calls.push_back("skipped");
        return &second;
      },
      [] { return false; }));
  queue.enqueue(CU::getAsyncRunner([&]() -> IClosable* {
    calls.push_back("second");
    return &second;
  }));
  queue.enqueue(CU::getAsyncRunner([&]() -> IClosable* {
    calls.push_back("nothing opened");
    return nullptr;
  }));
  int done = 0;
  queue.setOnComplete([&] { ++done; }, false);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  first.close();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(done, 0);
  second.close();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "nothing opened"}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(log().expect(LogLevel::Error, "opened nothing"), 1);
}

struct FakePopup : engine::Behaviour, FakeClosable {};

// Opens popups the way the popup canvas does: a handle to the popup component.
struct FakeCanvas {
  static FakeCanvas* instance() { return current; }
  template <class T>
  engine::Ref<T> showPopup() {
    ++opened;
    return popup ? engine::Ref<T>(*popup) : engine::Ref<T>();
  }
  static inline FakeCanvas* current = nullptr;
  FakePopup* popup = nullptr;
  int opened = 0;
};

TEST_F(CommonUtils, PopupRunnerOpensThroughTheCanvas) {
  FakePopup& popup = engine::SceneObject::create("popup")->addComponent<FakePopup>();
  FakeCanvas canvas;
  canvas.popup = &popup;
  FakeCanvas::current = &canvas;
  int completed = 0;
  auto runner = CU::getPopupRunner<FakePopup, FakeCanvas>();
  runner->start([&] { ++completed; });
  EXPECT_EQ(canvas.opened, 1);
  EXPECT_EQ(completed, 0);
  popup.close();
  EXPECT_EQ(completed, 1);

  CU::getPopupRunner<FakePopup, FakeCanvas>([] { return false; })->start([&] { ++completed; });
  EXPECT_EQ(canvas.opened, 1) << "the predicate skips the popup";
  EXPECT_EQ(completed, 2);

  canvas.popup = nullptr;  // the canvas could not open it: the step does not hold its queue
  CU::getPopupRunner<FakePopup, FakeCanvas>()->start([&] { ++completed; });
  EXPECT_EQ(completed, 3);
  EXPECT_EQ(log().expect(LogLevel::Error, "opened nothing"), 1);
  FakeCanvas::current = nullptr;
}

}  // namespace
