/*
 * Turns typed arrays and values into preference entries and back. Number arrays go through one
 * shared writer and reader, with the per-type layout supplied by Packing; booleans and texts have
 * their own layouts and so their own readers. The array getters pass a reader to orEmpty or
 * orDefault, which check that the key exists and choose what to return when reading fails. Single
 * vectors, rotations and colours travel as Float arrays, while bools and 64-bit integers bypass
 * the blocks and use plain ints. No state is held here between calls: everything lives in
 * engine::Prefs.
 */
#include "core/PrefsArrayStore.h"

#include <array>
#include <bit>
#include <optional>

#include "core/CommonTexts.h"
#include "core/CommonUtils.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "engine/text/Base64.h"
#include "engine/text/Utf.h"

namespace game::PrefsArrayStore {

namespace {

using Block = std::vector<std::uint8_t>;

// How each element type packs: its code, its number of 4-byte components, and the components as
// 32-bit patterns in saved order.
template <class T>
struct Packing;

// In every Packing, bits and make must stay exact inverses with the components in the same order,
// since the saved block holds nothing but the type code to describe its layout. Here the unsigned
// cast keeps the pattern: -1 is stored as 0xFFFFFFFF and reads back as -1.
template <>
struct Packing<std::int32_t> {
  static constexpr ArrayType code = ArrayType::Int32;
  static constexpr std::size_t components = 1;
  static std::array<std::uint32_t, 1> bits(std::int32_t v) { return {static_cast<std::uint32_t>(v)}; }
  static std::int32_t make(const std::uint32_t* b) { return static_cast<std::int32_t>(b[0]); }
};
// The float's bit pattern is stored rather than a converted number, so the value reads back bit
// for bit, with no rounding through decimal text.
template <>
struct Packing<float> {
  static constexpr ArrayType code = ArrayType::Float;
  static constexpr std::size_t components = 1;
  static std::array<std::uint32_t, 1> bits(float v) { return {std::bit_cast<std::uint32_t>(v)}; }
  static float make(const std::uint32_t* b) { return std::bit_cast<float>(b[0]); }
};

// fbits and fval undo each other and serve the multi-component packings below; changing one
// without the other would garble saved vectors and colours.
std::uint32_t fbits(float f) { return std::bit_cast<std::uint32_t>(f); }
float fval(std::uint32_t b) { return std::bit_cast<float>(b); }

template <>
struct Packing<engine::Vector2> {
  static constexpr ArrayType code = ArrayType::Vector2;
  static constexpr std::size_t components = 2;
  static std::array<std::uint32_t, 2> bits(engine::Vector2 v) { return {fbits(v.x), fbits(v.y)}; }
  static engine::Vector2 make(const std::uint32_t* b) { return {fval(b[0]), fval(b[1])}; }
};
template <>
struct Packing<engine::Vector3> {
  static constexpr ArrayType code = ArrayType::Vector3;
  static constexpr std::size_t components = 3;
  static std::array<std::uint32_t, 3> bits(engine::Vector3 v) { return {fbits(v.x), fbits(v.y), fbits(v.z)}; }
  static engine::Vector3 make(const std::uint32_t* b) { return {fval(b[0]), fval(b[1]), fval(b[2])}; }
};
template <>
struct Packing<engine::Quaternion> {
  static constexpr ArrayType code = ArrayType::Quaternion;
  static constexpr std::size_t components = 4;
  static std::array<std::uint32_t, 4> bits(engine::Quaternion q) {
    return {fbits(q.x), fbits(q.y), fbits(q.z), fbits(q.w)};
  }
  static engine::Quaternion make(const std::uint32_t* b) { return {fval(b[0]), fval(b[1]), fval(b[2]), fval(b[3])}; }
};
// A colour takes 16 bytes per element, exactly like a quaternion, so the length check cannot tell
// the two apart; only the type code in the first byte does.
template <>
struct Packing<engine::Color> {
  static constexpr ArrayType code = ArrayType::Color;
  static constexpr std::size_t components = 4;
  static std::array<std::uint32_t, 4> bits(engine::Color c) {
    return {fbits(c.r), fbits(c.g), fbits(c.b), fbits(c.a)};
  }
  static engine::Color make(const std::uint32_t* b) { return {fval(b[0]), fval(b[1]), fval(b[2]), fval(b[3])}; }
};

// Writes the lowest byte first by shifting, so the result does not depend on the byte order of the
// machine: 0x01020304 becomes 04 03 02 01. The block must already reach to at + 3, because
// indexing neither grows nor checks it.
void putU32(Block& block, std::size_t at, std::uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) block[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t getU32(const Block& block, std::size_t at) {
  std::uint32_t v = 0;
  // The cast comes before the shift because a bare byte would be promoted to a signed int, and
  // shifting it by 24 could run into the sign bit.
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(block[at + i]) << (8 * i);
  return v;
}

void refuse(std::string_view message, std::string_view key) { engine::log::error(CommonUtils::GetString(message, key)); }

// The answer of Prefs::setString is passed up unchanged and becomes the result of the array
// setters.
bool store(std::string_view key, const Block& block) { return engine::Prefs::setString(key, engine::toBase64(block)); }

/// The block under key, or nullopt (logged) when its text is not Base64.
std::optional<Block> decode(std::string_view key, std::string_view text) {
  auto block = engine::fromBase64(text);
  if (!block) refuse(CommonTexts::arrayNotBase64, key);
  return block;
}

// The block is sized once up front and then filled by a cursor that starts after the code byte.
// Two Vector3 values need 1 + 2 * 3 * 4 = 25 bytes, with the second element starting at byte 13.
// An empty array still gives a one-byte block, which reads back as a valid empty array.
template <class T>
bool writeNumbers(std::string_view key, const std::vector<T>& values) {
  using P = Packing<T>;
  Block block(1 + values.size() * P::components * 4);
  block[0] = static_cast<std::uint8_t>(P::code);
  std::size_t cursor = 1;
  for (const T& v : values)
    for (std::uint32_t b : P::bits(v)) {
      putU32(block, cursor, b);
      cursor += 4;
    }
  return store(key, block);
}

/// The array under an existing key; nullopt (logged) when it cannot be read.
template <class T>
std::optional<std::vector<T>> readNumbers(std::string_view key) {
  using P = Packing<T>;
  auto block = decode(key, engine::Prefs::getString(key));
  if (!block) return std::nullopt;
  constexpr std::size_t elementBytes = P::components * 4;
  // The empty test must come first: size() is unsigned, so size() - 1 on an empty block would wrap
  // to a huge number. The rest after the code byte must be whole elements; 25 bytes read as
  // Vector3 leave 24 % 12 = 0 and give a count of 2.
  if (block->empty() || (block->size() - 1) % elementBytes != 0) {
    refuse(CommonTexts::arrayWrongLength, key);
    return std::nullopt;
  }
  // Because the length is tested before the type, the logged reason depends on both types. Three
  // saved ints make 13 bytes: read as Float they pass the length test (12 % 4 = 0) and are refused
  // here, but read as Vector2 they already fail above (12 % 8 = 4).
  if ((*block)[0] != static_cast<std::uint8_t>(P::code)) {
    engine::log::error(
        CommonUtils::GetString(CommonTexts::arrayWrongType, key, CommonTexts::arrayExpected, P::code));
    return std::nullopt;
  }
  const std::size_t count = (block->size() - 1) / elementBytes;
  std::vector<T> out;
  out.reserve(count);
  std::size_t cursor = 1;
  // A scratch buffer refilled for each element, in the order writeNumbers stored the components,
  // before make turns it back into a value.
  std::array<std::uint32_t, P::components> parts{};
  for (std::size_t i = 0; i < count; ++i) {
    for (auto& p : parts) {
      p = getU32(*block, cursor);
      cursor += 4;
    }
    out.push_back(P::make(parts.data()));
  }
  return out;
}

std::optional<std::vector<bool>> readBools(std::string_view key) {
  auto block = decode(key, engine::Prefs::getString(key));
  if (!block) return std::nullopt;
  // The smallest valid block is the code byte plus the four-byte count, which is what an empty
  // array saves. This test also guards the reads of byte 0 and bytes 1 to 4 below.
  if (block->size() < 5) {
    refuse(CommonTexts::arrayWrongLength, key);
    return std::nullopt;
  }
  if ((*block)[0] != static_cast<std::uint8_t>(ArrayType::Bool)) {
    engine::log::error(
        CommonUtils::GetString(CommonTexts::arrayWrongType, key, CommonTexts::arrayExpected, ArrayType::Bool));
    return std::nullopt;
  }
  const auto count = static_cast<std::int32_t>(getU32(*block, 1));
  // A count the block has no bits for never came from a write: a damaged block.
  if (count < 0 || static_cast<std::size_t>(count) > (block->size() - 5) * 8) {
    refuse(CommonTexts::arrayWrongLength, key);
    return std::nullopt;
  }
  std::vector<bool> out(static_cast<std::size_t>(count));
  // Bit i sits in byte 5 + i / 8 at position i % 8, lowest bit first, mirroring SetBoolArray:
  // element 9 is bit 1 of byte 6. Spare bits in the last byte are never looked at.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = ((*block)[5 + i / 8] >> (i % 8)) & 1;
  return out;
}

std::optional<std::vector<std::string>> readStrings(std::string_view key) {
  const std::string text = engine::Prefs::getString(key);
  // The first separator ends the head, so texts may contain the separator themselves: they come
  // after it, and their boundaries are found by length.
  const std::size_t at = text.find(CommonTexts::stringArraySeparator);
  // Even the head of an empty array holds one byte, the type code, and padded Base64 turns one
  // byte into four characters. A separator found earlier cannot follow a complete head.
  if (at == std::string::npos || at < 4) {
    refuse(CommonTexts::arrayNoSeparator, key);
    return std::nullopt;
  }
  auto head = decode(key, std::string_view(text).substr(0, at));
  if (!head) return std::nullopt;
  if (head->empty() || (*head)[0] != static_cast<std::uint8_t>(ArrayType::String)) {
    engine::log::error(
        CommonUtils::GetString(CommonTexts::arrayWrongType, key, CommonTexts::arrayExpected, ArrayType::String));
    return std::nullopt;
  }
  // The lengths in the head count UTF-16 units, so the joined texts are converted before being
  // cut. Cutting the UTF-8 bytes by these lengths would go wrong at the first non-ASCII character:
  // é is one unit but two bytes.
  const std::u16string chars = engine::toUtf16(std::string_view(text).substr(at + 1));
  std::vector<std::string> out;
  out.reserve(head->size() - 1);
  std::size_t pos = 0;
  for (std::size_t i = 1; i < head->size(); ++i) {
    const std::size_t length = (*head)[i];
    // pos never passes chars.size(), because it only advances after this test, so the subtraction
    // cannot wrap. Characters left over after the last length are ignored.
    if (chars.size() - pos < length) {
      refuse(CommonTexts::arrayTextTooShort, key);
      return std::nullopt;
    }
    out.push_back(engine::fromUtf16(std::u16string_view(chars).substr(pos, length)));
    pos += length;
  }
  return out;
}

// The key is checked before the reader runs, so a missing key gives an empty array without an
// error line; an error is logged only for an entry that exists but cannot be read.
template <class T>
std::vector<T> orEmpty(std::string_view key, std::optional<std::vector<T>> (*read)(std::string_view)) {
  if (!engine::Prefs::hasKey(key)) return {};
  return read(key).value_or(std::vector<T>{});
}

// D is separate from T so that a text default can arrive as a string_view and become a std::string
// only when it is needed. A readable entry wins even when it is empty.
template <class T, class D>
std::vector<T> orDefault(std::string_view key, std::optional<std::vector<T>> (*read)(std::string_view),
                         const D& defaultValue, int defaultSize) {
  if (engine::Prefs::hasKey(key))
    if (auto saved = read(key)) return std::move(*saved);
  // A negative defaultSize counts as 0; cast directly to size_t, -1 would ask for an enormous
  // vector.
  return std::vector<T>(static_cast<std::size_t>(defaultSize > 0 ? defaultSize : 0), T(defaultValue));
}

// Shared by GetFloatArray and by the vector, rotation and colour getters that take no default.
std::vector<float> floats(std::string_view key) { return orEmpty<float>(key, &readNumbers<float>); }

}  // namespace

// The element type of the vector selects the Packing, and with it the type code and layout, so
// these setters need no code of their own.
bool SetIntArray(std::string_view key, const std::vector<std::int32_t>& a) { return writeNumbers(key, a); }
bool SetFloatArray(std::string_view key, const std::vector<float>& a) { return writeNumbers(key, a); }
bool SetVector2Array(std::string_view key, const std::vector<engine::Vector2>& a) { return writeNumbers(key, a); }
bool SetVector3Array(std::string_view key, const std::vector<engine::Vector3>& a) { return writeNumbers(key, a); }
bool SetQuaternionArray(std::string_view key, const std::vector<engine::Quaternion>& a) { return writeNumbers(key, a); }
bool SetColorArray(std::string_view key, const std::vector<engine::Color>& a) { return writeNumbers(key, a); }

bool SetBoolArray(std::string_view key, const std::vector<bool>& boolArray) {
  // Adding 7 before dividing rounds up to whole bytes: 10 values need 5 + 17 / 8 = 7 bytes. The
  // block starts zeroed, so only true values have to set a bit below.
  Block block(5 + (boolArray.size() + 7) / 8);
  block[0] = static_cast<std::uint8_t>(ArrayType::Bool);
  for (std::size_t i = 0; i < boolArray.size(); ++i)
    if (boolArray[i]) block[5 + i / 8] = static_cast<std::uint8_t>(block[5 + i / 8] | (1u << (i % 8)));
  // The count has to be saved because the bytes alone cannot give it: 9 and 16 values both fill
  // two bytes.
  putU32(block, 1, static_cast<std::uint32_t>(boolArray.size()));
  return store(key, block);
}

// Every length is checked before anything is stored, which is why a refusal leaves the old entry
// untouched. For "ab" and "cde" the head is the bytes 3, 2, 3 (type code, then lengths), saved as
// AwID, the separator and abcde.
bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray) {
  Block head(stringArray.size() + 1);
  head[0] = static_cast<std::uint8_t>(ArrayType::String);
  std::size_t cursor = 1;
  for (const std::string& s : stringArray) {
    const std::size_t length = engine::utf16Length(s);
    // A length must fit in one byte of the head; 256 would be cut to 0 and shift every later text
    // on reading.
    if (length >= 256) {
      refuse(CommonTexts::arrayTextTooLong, key);
      return false;
    }
    head[cursor++] = static_cast<std::uint8_t>(length);
  }
  std::string text = engine::toBase64(head);
  text += CommonTexts::stringArraySeparator;
  for (const std::string& s : stringArray) text += s;
  return engine::Prefs::setString(key, text);
}

std::vector<std::int32_t> GetIntArray(std::string_view key) {
  return orEmpty<std::int32_t>(key, &readNumbers<std::int32_t>);
}
std::vector<float> GetFloatArray(std::string_view key) { return floats(key); }
std::vector<engine::Vector2> GetVector2Array(std::string_view key) {
  return orEmpty<engine::Vector2>(key, &readNumbers<engine::Vector2>);
}
std::vector<engine::Vector3> GetVector3Array(std::string_view key) {
  return orEmpty<engine::Vector3>(key, &readNumbers<engine::Vector3>);
}
std::vector<engine::Quaternion> GetQuaternionArray(std::string_view key) {
  return orEmpty<engine::Quaternion>(key, &readNumbers<engine::Quaternion>);
}
std::vector<engine::Color> GetColorArray(std::string_view key) {
  return orEmpty<engine::Color>(key, &readNumbers<engine::Color>);
}
std::vector<bool> GetBoolArray(std::string_view key) { return orEmpty<bool>(key, &readBools); }
std::vector<std::string> GetStringArray(std::string_view key) { return orEmpty<std::string>(key, &readStrings); }

std::vector<std::int32_t> GetIntArray(std::string_view key, std::int32_t d, int size) {
  return orDefault<std::int32_t>(key, &readNumbers<std::int32_t>, d, size);
}
std::vector<float> GetFloatArray(std::string_view key, float d, int size) {
  return orDefault<float>(key, &readNumbers<float>, d, size);
}
std::vector<engine::Vector2> GetVector2Array(std::string_view key, engine::Vector2 d, int size) {
  return orDefault<engine::Vector2>(key, &readNumbers<engine::Vector2>, d, size);
}
std::vector<engine::Vector3> GetVector3Array(std::string_view key, engine::Vector3 d, int size) {
  return orDefault<engine::Vector3>(key, &readNumbers<engine::Vector3>, d, size);
}
std::vector<engine::Quaternion> GetQuaternionArray(std::string_view key, engine::Quaternion d, int size) {
  return orDefault<engine::Quaternion>(key, &readNumbers<engine::Quaternion>, d, size);
}
std::vector<engine::Color> GetColorArray(std::string_view key, engine::Color d, int size) {
  return orDefault<engine::Color>(key, &readNumbers<engine::Color>, d, size);
}
std::vector<bool> GetBoolArray(std::string_view key, bool d, int size) {
  return orDefault<bool>(key, &readBools, d, size);
}
std::vector<std::string> GetStringArray(std::string_view key, std::string_view d, int size) {
  return orDefault<std::string>(key, &readStrings, d, size);
}

bool SetBool(std::string_view name, bool value) { return engine::Prefs::setInt(name, value ? 1 : 0); }
bool GetBool(std::string_view name) { return engine::Prefs::getInt(name, 0) == 1; }
bool GetBool(std::string_view name, bool defaultValue) {
  return engine::Prefs::getInt(name, defaultValue ? 1 : 0) == 1;
}

// The value is split as an unsigned pattern, so negative numbers need no special case: 4294967298
// saves low 2 and high 1, and -1 saves -1 in both halves.
void SetLong(std::string_view key, std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  engine::Prefs::setInt(CommonUtils::GetString(key, CommonTexts::longLowKeySuffix),
                        static_cast<std::int32_t>(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu)));
  engine::Prefs::setInt(CommonUtils::GetString(key, CommonTexts::longHighKeySuffix),
                        static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32)));
}

// Each half falls back on its own to the matching half of defaultValue, so the default comes back
// whole only when both keys are missing.
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
  const auto bits = static_cast<std::uint64_t>(defaultValue);
  const auto low = static_cast<std::uint32_t>(
      engine::Prefs::getInt(CommonUtils::GetString(key, CommonTexts::longLowKeySuffix),
                            static_cast<std::int32_t>(static_cast<std::uint32_t>(bits & 0xFFFFFFFFu))));
  const auto high = static_cast<std::uint32_t>(
      engine::Prefs::getInt(CommonUtils::GetString(key, CommonTexts::longHighKeySuffix),
                            static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32))));
  // low was made unsigned before widening; a negative int widened directly would fill the upper 32
  // bits with ones and overwrite high.
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(high) << 32) | low);
}

// These four save under the Float code, not under Vector2, Vector3, Quaternion or Color. Such an
// entry is therefore read by the single-value getters or GetFloatArray, while GetVector2Array, for
// instance, refuses it.
bool SetVector2(std::string_view key, engine::Vector2 v) { return SetFloatArray(key, {v.x, v.y}); }
bool SetVector3(std::string_view key, engine::Vector3 v) { return SetFloatArray(key, {v.x, v.y, v.z}); }
bool SetQuaternion(std::string_view key, engine::Quaternion q) { return SetFloatArray(key, {q.x, q.y, q.z, q.w}); }
bool SetColor(std::string_view key, engine::Color c) { return SetFloatArray(key, {c.r, c.g, c.b, c.a}); }

namespace {
engine::Vector2 toVector2(const std::vector<float>& f) {
  return f.size() >= 2 ? engine::Vector2(f[0], f[1]) : engine::Vector2::zero();
}
engine::Vector3 toVector3(const std::vector<float>& f) {
  return f.size() >= 3 ? engine::Vector3(f[0], f[1], f[2]) : engine::Vector3::zero();
}
engine::Quaternion toQuaternion(const std::vector<float>& f) {
  return f.size() >= 4 ? engine::Quaternion{f[0], f[1], f[2], f[3]} : engine::Quaternion::identity();
}
engine::Color toColor(const std::vector<float>& f) {
  return f.size() >= 4 ? engine::Color(f[0], f[1], f[2], f[3]) : engine::Color(0, 0, 0, 0);
}
/// The saved value, or defaultValue when the key is missing or unreadable.
template <class T>
T savedOr(std::string_view key, T defaultValue, T (*convert)(const std::vector<float>&)) {
  // Calls readNumbers directly instead of floats, which would make a missing or unreadable entry
  // look like an empty array. An entry that is readable but too short still goes to convert: two
  // floats read as a Vector3 give the zero vector, not defaultValue.
  if (!engine::Prefs::hasKey(key)) return defaultValue;
  auto saved = readNumbers<float>(key);
  return saved ? convert(*saved) : defaultValue;
}
}  // namespace

engine::Vector2 GetVector2(std::string_view key) { return toVector2(floats(key)); }
engine::Vector3 GetVector3(std::string_view key) { return toVector3(floats(key)); }
engine::Quaternion GetQuaternion(std::string_view key) { return toQuaternion(floats(key)); }
engine::Color GetColor(std::string_view key) { return toColor(floats(key)); }
engine::Vector2 GetVector2(std::string_view key, engine::Vector2 d) { return savedOr(key, d, &toVector2); }
engine::Vector3 GetVector3(std::string_view key, engine::Vector3 d) { return savedOr(key, d, &toVector3); }
engine::Quaternion GetQuaternion(std::string_view key, engine::Quaternion d) {
  return savedOr(key, d, &toQuaternion);
}
engine::Color GetColor(std::string_view key, engine::Color d) { return savedOr(key, d, &toColor); }

void ShowArrayType(std::string_view key) {
  const std::string text = engine::Prefs::getString(key);
  const std::size_t at = text.find(CommonTexts::stringArraySeparator);
  // Without a separator, at is npos and substr takes the whole text, as number and bool arrays
  // need. For a text array only the head is decoded, since the texts after it are not Base64.
  auto block = engine::fromBase64(std::string_view(text).substr(0, at));
  if (!engine::Prefs::hasKey(key) || !block || block->empty()) {
    engine::log::info(
        CommonUtils::GetString(CommonTexts::arrayTypeOf, key, CommonTexts::arrayTypeIs, CommonTexts::arrayUnreadable));
    return;
  }
  engine::log::info(CommonUtils::GetString(CommonTexts::arrayTypeOf, key, CommonTexts::arrayTypeIs,
                                           static_cast<ArrayType>((*block)[0])));
}

void Save() { engine::Prefs::save(); }

}  // namespace game::PrefsArrayStore
