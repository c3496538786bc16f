/*
 * Checks how game::PrefsArrayStore keeps typed arrays and single values as entries of
 * engine::Prefs, by writing through its setters, inspecting the raw entry and reading back through
 * its getters. Good texts are pinned character by character, and damaged ones are planted straight
 * into Prefs to see what the getters return and log. The two table tests reuse the key "k", so
 * each row clears Prefs before it starts. Later tests cover missing keys, defaults, size limits,
 * bools, longs and the logged type names.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/PrefsArrayStore.h"
#include "engine/io/Prefs.h"
#include "engine/testing/Fixture.h"

namespace {
namespace Store = game::PrefsArrayStore;
using engine::Color;
using engine::LogLevel;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using PrefsArray = engine::testing::Fixture;

// The saved text of every type code, byte for byte, and the array it reads back as.
TEST_F(PrefsArray, SavedTextsPerTypeCode) {
  // A row writes under "k", compares the raw entry with text, then reads it through the typed
  // getter. The lambdas capture the arrays below by reference, so those arrays must outlive the
  // loop that calls them.
  struct Case {
    const char* what;
    std::function<bool()> write;
    const char* text;
    std::function<bool()> readsBack;
  };
  // 1 and 256 differ only in which byte holds the set bit, so a swapped byte order changes the
  // saved text.
  const std::vector<std::int32_t> ints = {1, 256};
  // A negative value and both limits use the sign bit and all four bytes, which small positive
  // numbers would leave untested.
  const std::vector<std::int32_t> intEnds = {-1, std::numeric_limits<std::int32_t>::max(),
                                             std::numeric_limits<std::int32_t>::min()};
  // Both values are exact in binary, so the saved bytes are fixed and the read-back can be
  // compared with ==.
  const std::vector<float> floats = {-0.25f, 3.f};
  const std::vector<Vector2> v2 = {{1, -2}};
  const std::vector<Vector3> v3 = {{0.5f, 2, 3}};
  const std::vector<Quaternion> quats = {Quaternion::identity()};
  const std::vector<Color> colors = {{1, 0.5f, 0, 1}};
  const std::vector<bool> bools = {true, false, true};
  // Nine flags need nine bits, one more than a byte holds, and the single true one is the ninth. A
  // writer or reader that stops after the first byte loses it.
  const std::vector<bool> nineBools = {false, false, false, false, false, false, false, false, true};
  // The empty second text adds nothing after the separator, so its length in the head is the one
  // trace of it. The reader must still return two elements.
  const std::vector<std::string> texts = {"ab", ""};
  // These take 2 and 4 bytes in UTF-8 but 1 and 2 units in UTF-16. The reader therefore has to
  // turn 3 units back into 6 bytes to cut the joined text in the right place.
  const std::vector<std::string> wide = {"\xC3\xA9", "\xF0\x9F\x98\x80"};  // e-acute, one astral emoji
  const Case cases[] = {
      {"Int32", [&] { return Store::SetIntArray("k", ints); }, "AQEAAAAAAQAA",
       [&] { return Store::GetIntArray("k") == ints; }},
      {"Int32 empty", [] { return Store::SetIntArray("k", {}); }, "AQ==",
       [] { return Store::GetIntArray("k").empty(); }},
      {"Int32 ends", [&] { return Store::SetIntArray("k", intEnds); }, "Af////////9/AAAAgA==",
       [&] { return Store::GetIntArray("k") == intEnds; }},
      {"Float", [] { return Store::SetFloatArray("k", {1.5f}); }, "AAAAwD8=",
       [] { return Store::GetFloatArray("k") == std::vector<float>{1.5f}; }},
      {"Float two", [&] { return Store::SetFloatArray("k", floats); }, "AAAAgL4AAEBA",
       [&] { return Store::GetFloatArray("k") == floats; }},
      {"Vector2", [&] { return Store::SetVector2Array("k", v2); }, "BAAAgD8AAADA",
       [&] { return Store::GetVector2Array("k") == v2; }},
      {"Vector3", [&] { return Store::SetVector3Array("k", v3); }, "BQAAAD8AAABAAABAQA==",
       [&] { return Store::GetVector3Array("k") == v3; }},
      {"Quaternion", [&] { return Store::SetQuaternionArray("k", quats); }, "BgAAAAAAAAAAAAAAAAAAgD8=",
       [&] { return Store::GetQuaternionArray("k") == quats; }},
      {"Color", [&] { return Store::SetColorArray("k", colors); }, "BwAAgD8AAAA/AAAAAAAAgD8=",
       [&] { return Store::GetColorArray("k") == colors; }},
      {"Bool", [&] { return Store::SetBoolArray("k", bools); }, "AgMAAAAF",
       [&] { return Store::GetBoolArray("k") == bools; }},
      {"Bool empty", [] { return Store::SetBoolArray("k", {}); }, "AgAAAAA=",
       [] { return Store::GetBoolArray("k").empty(); }},
      {"Bool into a second byte", [&] { return Store::SetBoolArray("k", nineBools); }, "AgkAAAAAAQ==",
       [&] { return Store::GetBoolArray("k") == nineBools; }},
      {"String", [&] { return Store::SetStringArray("k", texts); }, "AwIA|ab",
       [&] { return Store::GetStringArray("k") == texts; }},
      {"String lengths in UTF-16 units", [&] { return Store::SetStringArray("k", wide); },
       "AwEC|\xC3\xA9\xF0\x9F\x98\x80", [&] { return Store::GetStringArray("k") == wide; }},
      {"String empty", [] { return Store::SetStringArray("k", {}); }, "Aw==|",
       [] { return Store::GetStringArray("k").empty(); }},
      {"Vector3 value as a Float array", [] { return Store::SetVector3("k", {1, 2, 3}); }, "AAAAgD8AAABAAABAQA==",
       [] { return Store::GetVector3("k") == Vector3(1, 2, 3); }},
      {"Quaternion value", [] { return Store::SetQuaternion("k", {0, 0, 0, 1}); }, "AAAAAAAAAAAAAAAAAAAAgD8=",
       [] { return Store::GetQuaternion("k") == Quaternion::identity(); }},
  };
  for (const Case& c : cases) {
    // Without this, a setter that stored nothing could be judged by the text the previous row left
    // under the same key.
    engine::Prefs::deleteAll();
    EXPECT_TRUE(c.write()) << c.what;
    // The raw comparison matters as well as the round trip: if setter and getter changed format
    // together they would still agree, while entries saved earlier would no longer read.
    EXPECT_EQ(engine::Prefs::getString("k"), c.text) << c.what;
    EXPECT_TRUE(c.readsBack()) << c.what;
  }
}

// Damaged or foreign texts: logged with the key, read as empty (or as the default of the
// overloads that take one), and left as they were.
TEST_F(PrefsArray, UnreadableTextsReadEmptyAndStayUntouched) {
  // A row plants text under "k" without going through a setter. readsEmpty holds the expected
  // fallback, which in the rows with a default is that default and not an empty array.
  struct Case {
    const char* what;
    const char* text;
    std::function<bool()> readsEmpty;
    // A fragment of the expected error, which tells which check refused the text.
    const char* logged;
  };
  // Some rows also fix the order of checks. The 12-character text that the first test saves for
  // two ints is 9 bytes, a type byte and 8 of data. Read as colours it fails on length, since a
  // colour takes 16 bytes; read by GetVector2 the length fits two floats, so the type is reported.
  // Likewise a float block read as strings is refused for its missing separator before its type
  // matters.
  const Case cases[] = {
      {"not Base64", "@@@@", [] { return Store::GetIntArray("k").empty(); }, "not Base64 text under key k"},
      {"no text at all", "", [] { return Store::GetIntArray("k").empty(); }, "wrong block length under key k"},
      {"Float block as ints", "AAAAgD8=", [] { return Store::GetIntArray("k").empty(); },
       "wrong array type under key k, expected Int32"},
      {"Vector3 block as floats", "BQAAgD8AAABAAABAQA==", [] { return Store::GetFloatArray("k").empty(); },
       "wrong array type under key k, expected Float"},
      {"Vector2 block as Vector3s", "BAAAgD8AAABA", [] { return Store::GetVector3Array("k").empty(); },
       "wrong block length"},
      {"ints as colours", "AQEAAAAAAQAA", [] { return Store::GetColorArray("k").empty(); }, "wrong block length"},
      {"bool head too short", "AgAA", [] { return Store::GetBoolArray("k").empty(); }, "wrong block length"},
      {"int block as bools", "AQAAAAA=", [] { return Store::GetBoolArray("k").empty(); }, "expected Bool"},
      {"bool count past the block", "AgkAAAA=", [] { return Store::GetBoolArray("k").empty(); },
       "wrong block length"},
      {"bool block not Base64", "Ag*AAAA=", [] { return Store::GetBoolArray("k").empty(); }, "not Base64"},
      {"texts without separator", "AwIAab", [] { return Store::GetStringArray("k").empty(); }, "no text array head"},
      {"separator too early", "Aw|ab", [] { return Store::GetStringArray("k").empty(); }, "no text array head"},
      {"text head not Base64", "A*IA|ab", [] { return Store::GetStringArray("k").empty(); }, "not Base64"},
      {"int head as texts", "AQIA|ab", [] { return Store::GetStringArray("k").empty(); }, "expected String"},
      {"texts shorter than the head", "AwIC|abc", [] { return Store::GetStringArray("k").empty(); },
       "texts shorter than their lengths under key k"},
      {"a text past the end", "A/8=|ab", [] { return Store::GetStringArray("k").empty(); }, "texts shorter"},
      {"defaults replace damage", "@@@@",
       [] { return Store::GetIntArray("k", 7, 3) == std::vector<std::int32_t>{7, 7, 7}; }, "not Base64"},
      {"defaults replace a wrong type", "AAAAgD8=",
       [] { return Store::GetStringArray("k", "x", 2) == std::vector<std::string>{"x", "x"}; }, "no text array head"},
      {"vector default replaces damage", "AQEAAAAAAQAA",
       [] { return Store::GetVector2("k", {4, 5}) == Vector2(4, 5); }, "expected Float"},
      {"vector from damage is zero", "@@@@", [] { return Store::GetVector3("k") == Vector3::zero(); }, "not Base64"},
  };
  for (const Case& c : cases) {
    engine::Prefs::deleteAll();
    engine::Prefs::setString("k", c.text);
    EXPECT_TRUE(c.readsEmpty()) << c.what;
    // Exactly one matching line is required, so an overload with a default must not report the
    // same damage twice.
    EXPECT_EQ(log().expect(LogLevel::Error, c.logged), 1) << c.what;
    EXPECT_EQ(engine::Prefs::getString("k"), c.text) << c.what << ": nothing written back";
    // Several rows expect the same fragment, such as "not Base64"; lines kept from an earlier row
    // would push the count above 1.
    log().clear();
  }
  // A key holding an int, not a text, reads as an empty (damaged) block.
  engine::Prefs::setInt("n", 3);
  EXPECT_TRUE(Store::GetFloatArray("n").empty());
  // The key exists, so this is reported as damage, unlike a key that is absent.
  EXPECT_EQ(log().expect(LogLevel::Error, "wrong block length under key n"), 1);
}

TEST_F(PrefsArray, MissingKeysAndDefaults) {
  EXPECT_TRUE(Store::GetIntArray("absent").empty());
  EXPECT_TRUE(Store::GetStringArray("absent").empty());
  EXPECT_EQ(Store::GetIntArray("absent", 7, 3), (std::vector<std::int32_t>{7, 7, 7}));
  EXPECT_EQ(Store::GetBoolArray("absent", true, 2), (std::vector<bool>{true, true}));
  EXPECT_EQ(Store::GetColorArray("absent", Color::red(), 1), (std::vector<Color>{Color::red()}));
  // A negative size must give an empty array. Converted unchecked to an unsigned size, -2 would
  // become an enormous element count.
  EXPECT_TRUE(Store::GetFloatArray("absent", 1.f, -2).empty());
  // A saved array wins over the default even when it is empty or shorter than the default size.
  Store::SetIntArray("empty", {});
  EXPECT_TRUE(Store::GetIntArray("empty", 7, 3).empty());
  Store::SetIntArray("one", {9});
  EXPECT_EQ(Store::GetIntArray("one", 7, 3), (std::vector<std::int32_t>{9}));

  // Rows for the single-value getters, which read their components from a saved float array.
  struct Shorter {
    const char* what;
    std::function<bool()> check;
  };
  // Two floats fill a Vector2 but fall short of the 3 a Vector3 needs and the 4 of a Quaternion or
  // Color. A readable array that is too short gives the type's neutral value even when the caller
  // passes a default: GetVector3 with {7, 7, 7} still returns zero. Unreadable text differs, as
  // the damage table shows GetVector2 returning its default there.
  Store::SetFloatArray("two", {1, 2});
  const Shorter shorter[] = {
      {"Vector2 of two", [] { return Store::GetVector2("two") == Vector2(1, 2); }},
      {"Vector3 of two is zero", [] { return Store::GetVector3("two") == Vector3::zero(); }},
      {"Quaternion of two is identity", [] { return Store::GetQuaternion("two") == Quaternion::identity(); }},
      {"Color of two is clear", [] { return Store::GetColor("two") == Color(0, 0, 0, 0); }},
      {"default only for a missing key", [] { return Store::GetVector3("two", {7, 7, 7}) == Vector3::zero(); }},
      {"missing key gives the default", [] { return Store::GetColor("none", Color::blue()) == Color::blue(); }},
      {"missing key without default", [] { return Store::GetQuaternion("none") == Quaternion::identity(); }},
  };
  for (const Shorter& s : shorter) EXPECT_TRUE(s.check()) << s.what;
}

TEST_F(PrefsArray, TextLengthLimit) {
  // 255 is the largest length that fits. The head of a two-text array is 4 Base64 characters, or 3
  // bytes: the type and one length byte per text.
  const std::string longest(255, 'x');
  // The short text after the longest one shows that reading resumes at the right offset; a length
  // byte taken as signed would turn 255 into -1.
  EXPECT_TRUE(Store::SetStringArray("t", {longest, "y"}));
  EXPECT_EQ(Store::GetStringArray("t"), (std::vector<std::string>{longest, "y"}));
  // The oversized text comes second, so the whole array has to be refused, not saved up to the
  // valid "a".
  EXPECT_FALSE(Store::SetStringArray("t", {"a", std::string(256, 'x')}));
  EXPECT_EQ(log().expect(LogLevel::Error, "a text of 256 or more characters for key t"), 1);
  EXPECT_EQ(Store::GetStringArray("t"), (std::vector<std::string>{longest, "y"})) << "the old value stays";
  // The next check looks for "256 or more", which the line logged above also contains.
  log().clear();
  // The limit counts UTF-16 units: 128 astral characters are 256 units.
  std::string astral;
  // The string is 128 code points but 256 units, so a limit that counted code points would wrongly
  // accept it.
  for (int i = 0; i < 128; ++i) astral += "\xF0\x9F\x98\x80";
  EXPECT_FALSE(Store::SetStringArray("t", {astral}));
  EXPECT_EQ(log().expect(LogLevel::Error, "256 or more"), 1);
}

TEST_F(PrefsArray, BoolsAndLongs) {
  EXPECT_TRUE(Store::SetBool("b", true));
  // A bool is kept as a plain int entry, not as a one-element bool array.
  EXPECT_EQ(engine::Prefs::getInt("b"), 1);
  EXPECT_TRUE(Store::GetBool("b"));
  Store::SetBool("b", false);
  // The default is true here, so a stored false must be told apart from a missing key.
  EXPECT_FALSE(Store::GetBool("b", true));
  engine::Prefs::setInt("b", 2);
  EXPECT_FALSE(Store::GetBool("b")) << "only 1 reads as true";
  EXPECT_FALSE(Store::GetBool("none"));
  EXPECT_TRUE(Store::GetBool("none", true));

  // The values stress the split into two 32-bit halves. 1 << 32 has an empty low half, and
  // 0xFFFFFFFF has a full low half under an empty high one: sign-extending the low half while
  // joining would turn it into -1. The low half of 0x123456789ABCDEF0, 0x9ABCDEF0, has its top bit
  // set for the same reason.
  const std::int64_t values[] = {0,
                                 -1,
                                 std::int64_t{1} << 32,
                                 0x123456789ABCDEF0,
                                 -0x123456789ABCDEF0,
                                 std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max(),
                                 0xFFFFFFFF};
  for (std::int64_t v : values) {
    Store::SetLong("l", v);
    EXPECT_EQ(Store::GetLong("l"), v);
    // A stored value wins over the default 5, even when it is 0.
    EXPECT_EQ(Store::GetLong("l", 5), v);
    EXPECT_EQ(Store::GetLong("absent", v), v) << "the default's two halves";
  }
  EXPECT_EQ(Store::GetLong("absent"), 0);
}

TEST_F(PrefsArray, ShowArrayTypeLogsTheTypeName) {
  Store::SetIntArray("i", {1});
  Store::SetStringArray("s", {"a"});
  // Single vectors are saved as float arrays, so the type logged for this key is Float, not
  // Vector2.
  Store::SetVector2("v", {1, 2});
  Store::ShowArrayType("i");
  Store::ShowArrayType("s");
  Store::ShowArrayType("v");
  // A missing key still gets an Info line, with "unreadable" in place of a type name.
  Store::ShowArrayType("none");
  EXPECT_EQ(log().count(LogLevel::Info, "array type under key i is Int32"), 1);
  EXPECT_EQ(log().count(LogLevel::Info, "array type under key s is String"), 1);
  EXPECT_EQ(log().count(LogLevel::Info, "array type under key v is Float"), 1);
  EXPECT_EQ(log().count(LogLevel::Info, "array type under key none is unreadable"), 1);
}

}  // namespace
