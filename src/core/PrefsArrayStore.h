#pragma once
// Typed values and arrays kept in the saved preferences, which hold only ints, floats and texts.
// An array is packed into a little-endian byte block that starts with a one-byte type code and is
// saved as its Base64 text; text arrays save a Base64 head of lengths, a separator and the texts.
// Booleans are saved as ints, 64-bit integers as two ints. Players' saved texts must keep reading
// back, so the format never changes.
//
// Saved text that cannot be read (not Base64, a block of the wrong length or type, texts shorter
// than their head says) is logged with its key and reads as empty, or as the default of the
// overloads that take one; nothing is written back. No setter saves to disk: call Save() after a
// batch of changes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/EnumNames.h"

namespace game::PrefsArrayStore {

/// The type code in the first byte of every block.
enum class ArrayType : std::uint8_t {
  Float = 0,
  Int32 = 1,
  Bool = 2,
  String = 3,
  Vector2 = 4,
  Vector3 = 5,
  Quaternion = 6,
  Color = 7,
};

/// Setters of arrays answer true when the text was handed to the store.
bool SetIntArray(std::string_view key, const std::vector<std::int32_t>& intArray);
bool SetFloatArray(std::string_view key, const std::vector<float>& floatArray);
bool SetVector2Array(std::string_view key, const std::vector<engine::Vector2>& vector2Array);
bool SetVector3Array(std::string_view key, const std::vector<engine::Vector3>& vector3Array);
bool SetQuaternionArray(std::string_view key, const std::vector<engine::Quaternion>& quaternionArray);
bool SetColorArray(std::string_view key, const std::vector<engine::Color>& colorArray);
bool SetBoolArray(std::string_view key, const std::vector<bool>& boolArray);
/// Each text at most 255 UTF-16 units long; a longer one is refused with an error line and the
/// previous value stays.
bool SetStringArray(std::string_view key, const std::vector<std::string>& stringArray);

/// Empty when the key is missing or its text unreadable.
std::vector<std::int32_t> GetIntArray(std::string_view key);
std::vector<float> GetFloatArray(std::string_view key);
std::vector<engine::Vector2> GetVector2Array(std::string_view key);
std::vector<engine::Vector3> GetVector3Array(std::string_view key);
std::vector<engine::Quaternion> GetQuaternionArray(std::string_view key);
std::vector<engine::Color> GetColorArray(std::string_view key);
std::vector<bool> GetBoolArray(std::string_view key);
std::vector<std::string> GetStringArray(std::string_view key);

/// The saved array whenever the key holds a readable one (even empty or shorter than
/// defaultSize); otherwise defaultSize copies of defaultValue.
std::vector<std::int32_t> GetIntArray(std::string_view key, std::int32_t defaultValue, int defaultSize);
std::vector<float> GetFloatArray(std::string_view key, float defaultValue, int defaultSize);
std::vector<engine::Vector2> GetVector2Array(std::string_view key, engine::Vector2 defaultValue, int defaultSize);
std::vector<engine::Vector3> GetVector3Array(std::string_view key, engine::Vector3 defaultValue, int defaultSize);
std::vector<engine::Quaternion> GetQuaternionArray(std::string_view key, engine::Quaternion defaultValue,
                                                   int defaultSize);
std::vector<engine::Color> GetColorArray(std::string_view key, engine::Color defaultValue, int defaultSize);
std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);
std::vector<std::string> GetStringArray(std::string_view key, std::string_view defaultValue, int defaultSize);

/// 1 for true, 0 for false under the key itself; true reads back only from 1.
bool SetBool(std::string_view name, bool value);
bool GetBool(std::string_view name);
bool GetBool(std::string_view name, bool defaultValue);

/// The low 32 bits under key + the low suffix, the high 32 bits under key + the high suffix.
void SetLong(std::string_view key, std::int64_t value);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);

/// Saved as Float arrays of 2, 3, 4 and 4 elements.
bool SetVector2(std::string_view key, engine::Vector2 vector);
bool SetVector3(std::string_view key, engine::Vector3 vector);
bool SetQuaternion(std::string_view key, engine::Quaternion vector);
bool SetColor(std::string_view key, engine::Color color);
/// The first elements of the saved Float array; when it is shorter: the zero vector, the identity
/// rotation, the colour (0, 0, 0, 0).
engine::Vector2 GetVector2(std::string_view key);
engine::Vector3 GetVector3(std::string_view key);
engine::Quaternion GetQuaternion(std::string_view key);
engine::Color GetColor(std::string_view key);
/// defaultValue when the key is missing or unreadable.
engine::Vector2 GetVector2(std::string_view key, engine::Vector2 defaultValue);
engine::Vector3 GetVector3(std::string_view key, engine::Vector3 defaultValue);
engine::Quaternion GetQuaternion(std::string_view key, engine::Quaternion defaultValue);
engine::Color GetColor(std::string_view key, engine::Color defaultValue);

/// Writes the type name of the block saved under key to the log.
void ShowArrayType(std::string_view key);
/// Asks the preferences store to write to disk.
void Save();

}  // namespace game::PrefsArrayStore

ENGINE_ENUM_NAMES(game::PrefsArrayStore::ArrayType, Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color);
