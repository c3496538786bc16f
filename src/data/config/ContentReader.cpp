/*
 * Checks JSON values against the type the caller wants and copies them out, or records why they do
 * not fit. Control runs inward: a readValue overload asks expect() for the kind, tests range or
 * format, and reads containers through ObjectReader, which calls enter() and leave() around its
 * life. The pointer, the depth and the error live in one ContentReader that every step shares, and
 * after the first failure expect() and field() do nothing more. Some overloads still assign a
 * default to out on failure, so a caller must look at failed() before using a result.
 */
#include "data/config/ContentReader.h"

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "battle/Stat.h"
#include "core/BigNumber.h"
#include "engine/core/Math.h"
#include "engine/io/Resources.h"

namespace game {

namespace {

std::string_view kindName(Json::value_t kind) {
  switch (kind) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "a list";
    case Json::value_t::string: return "a text";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "a whole number";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::binary:
    case Json::value_t::discarded: break;
  }
  return "something else";
}

/// The pointer escapes of one reference token: '~' as "~0", '/' as "~1".
void appendToken(std::string& pointer, std::string_view token) {
  pointer += '/';
  for (char c : token) {
    if (c == '~')
      pointer += "~0";
    else if (c == '/')
      pointer += "~1";
    else
      pointer += c;
  }
}

// Gives 0 to 15, or -1 for a character that is no hex digit. Letters count in both cases: 'f' and
// 'F' are 15.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// ---- ContentReader -------------------------------------------------------------------------------

void ContentReader::fail(std::string reason) {
  if (!error_) error_ = ContentFinding{file_, pointer_, std::move(reason)};
}

std::optional<Json> ContentReader::parse(std::string_view text) {
  // A key written twice in one object would keep only one of its values without a word, so the
  // parse watches the keys of every open object.
  std::vector<std::set<std::string>> openObjects;
  std::optional<std::string> repeated;
  const auto watch = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) {
      openObjects.emplace_back();
    } else if (event == Json::parse_event_t::object_end) {
      if (!openObjects.empty()) openObjects.pop_back();
    } else if (event == Json::parse_event_t::key && !openObjects.empty() && !repeated &&
               !openObjects.back().insert(parsed.get<std::string>()).second) {
      // Only noted here and refused after the parse. Once one repeat is noted, the test above
      // stops before the insert, so the finding names the first repeat in the text.
      repeated = parsed.get<std::string>();
    }
    // True tells the parser to keep the element; false would drop it from the document.
    return true;
  };
  try {
    // Malformed text makes the parse throw; the catch below turns that into a finding, so callers
    // see a failed reader and no exception.
    Json doc = Json::parse(text, watch);
    if (repeated) {
      fail("the key \"" + *repeated + "\" appears twice in one object");
      return std::nullopt;
    }
    return doc;
  } catch (const Json::exception& e) {
    fail(std::string("not JSON: ") + e.what());
    return std::nullopt;
  }
}

// length_ is taken before the token is added, so the destructor can cut the pointer back to it.
// From "/3", the key "a/b" gives "/3/a~1b" and then "/3" again. Scopes must end in the reverse
// order of their creation, as nested blocks do.
ContentReader::Scope::Scope(ContentReader& r, std::string_view key) : r_(r), length_(r.pointer_.size()) {
  appendToken(r.pointer_, key);
}

ContentReader::Scope::Scope(ContentReader& r, std::size_t index) : r_(r), length_(r.pointer_.size()) {
  appendToken(r.pointer_, std::to_string(index));
}

ContentReader::Scope::~Scope() {
  // A failure keeps the pointer where it happened: the finding has copied it already.
  r_.pointer_.resize(length_);
}

// A wanted float also takes whole numbers, so 5 may stand for 5.0. A wanted integer takes signed
// and unsigned storage alike but refuses 5.0, which the parser stores as a float.
bool ContentReader::expect(const Json& j, Json::value_t kind, std::string_view what) {
  if (failed()) return false;
  const bool fits = j.type() == kind || (kind == Json::value_t::number_float && j.is_number()) ||
                    (kind == Json::value_t::number_integer && j.is_number_integer());
  if (!fits) fail("expected " + std::string(what) + ", found " + std::string(kindName(j.type())));
  return fits;
}

// Each true result must be matched by one leave(); a false one has not raised the depth. With
// maxDepth at 48, the 49th container inside another is refused.
bool ContentReader::enter(const Json& j, Json::value_t kind, std::string_view what) {
  if (!expect(j, kind, what)) return false;
  if (depth_ >= maxDepth) {
    fail("nested deeper than " + std::to_string(maxDepth) + " levels");
    return false;
  }
  ++depth_;
  return true;
}

// ---- ObjectReader --------------------------------------------------------------------------------

ObjectReader::ObjectReader(ContentReader& r, const Json& j)
    : r_(r), j_(&j), ok_(r.enter(j, Json::value_t::object, "an object")) {}

// Tests ok_, the result of enter(), and not ok(): a field that failed meanwhile must not keep the
// depth from coming down.
ObjectReader::~ObjectReader() {
  if (ok_) r_.leave();
}

// Asks without consuming, so a key seen only through has() is still unknown to finish().
bool ObjectReader::has(std::string_view key) const { return ok_ && j_->contains(key); }

bool ObjectReader::takeKey(std::string_view key) {
  if (!ok()) return false;
  used_.emplace(key);
  return j_->contains(key);
}

void ObjectReader::finish() {
  // After a failure takeKey() stops recording keys, so the used set is incomplete and must not be
  // compared.
  if (!ok()) return;
  for (const auto& [key, value] : j_->items()) {
    if (used_.contains(key)) continue;
    // Steps into the key so that the finding points at the stray entry and not at the object
    // around it.
    ContentReader::Scope at(r_, key);
    r_.fail("unknown key \"" + key + "\"");
    return;
  }
}

// ---- Values --------------------------------------------------------------------------------------

void readValue(ContentReader& r, const Json& j, bool& out) {
  if (r.expect(j, Json::value_t::boolean, "true or false")) out = j.get<bool>();
}

// 2147483647 and -2147483648 are the last values that pass. 2147483648 falls to the unsigned
// check, -2147483649 to the signed one.
void readValue(ContentReader& r, const Json& j, std::int32_t& out) {
  if (!r.expect(j, Json::value_t::number_integer, "a whole number")) return;
  // Unsigned values above the int64 range read as negative through get<int64>, so check both.
  if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
    r.fail("a whole number beyond the int range");
    return;
  }
  const auto v = j.get<std::int64_t>();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
    r.fail("a whole number beyond the int range");
    return;
  }
  out = static_cast<std::int32_t>(v);
}

void readValue(ContentReader& r, const Json& j, float& out) {
  if (!r.expect(j, Json::value_t::number_float, "a number")) return;
  // Read as a double first, so that 1e39 is refused here instead of overflowing in the cast to
  // float.
  const auto v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
    r.fail("a number beyond the float range");
    return;
  }
  out = static_cast<float>(v);
}

void readValue(ContentReader& r, const Json& j, std::string& out) {
  if (r.expect(j, Json::value_t::string, "a text")) out = j.get<std::string>();
}

void readValue(ContentReader& r, const Json& j, engine::Color& out) {
  if (!r.expect(j, Json::value_t::string, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"")) return;
  const auto& text = j.get_ref<const std::string&>();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
    r.fail("\"" + text + "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return;
  }
  // Alpha starts at 1, so a colour without its last two digits is opaque.
  float channels[4] = {1, 1, 1, 1};
  // Seven characters give three rounds and nine give four. "#FF8000" becomes 1, 128 / 255 (about
  // 0.502) and 0.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int hi = hexDigit(text[1 + i * 2]);
    const int lo = hexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) {
      r.fail("\"" + text + "\" is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
      return;
    }
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

void readValue(ContentReader& r, const Json& j, BigNumber& out) {
  // A plain number, or {"num": mantissa, "unitIndex": unit} for amounts beyond the float range.
  if (j.is_number()) {
    float v = 0;
    readValue(r, j, v);
    out = BigNumber(v);
    return;
  }
  float num = 0;
  std::int32_t unitIndex = 0;
  // A value that is not an object fails in this constructor, and the field calls then do nothing.
  // An absent key keeps its 0.
  ObjectReader o(r, j);
  o.field("num", num).field("unitIndex", unitIndex).finish();
  if (!r.failed() && (unitIndex < 0 || unitIndex > BigNumber::maxUnitIndex)) {
    ContentReader::Scope at(r, "unitIndex");
    r.fail("a unit index outside 0 to " + std::to_string(BigNumber::maxUnitIndex));
    return;
  }
  if (!r.failed()) out = BigNumber(num, unitIndex);
}

// A stat in a configuration asset is its base value: the buff parts are the battle's.
void readValue(ContentReader& r, const Json& j, StatInt& out) {
  std::int32_t base = 0;
  readValue(r, j, base);
  out = StatInt(base);
}

void readValue(ContentReader& r, const Json& j, StatFloat& out) {
  float base = 0;
  readValue(r, j, base);
  out = StatFloat(base);
}

void readValue(ContentReader& r, const Json& j, StatBigNumber& out) {
  BigNumber base;
  readValue(r, j, base);
  out = StatBigNumber(base);
}

void readResourcePath(ContentReader& r, const Json& j, std::string& out) {
  if (!r.expect(j, Json::value_t::string, "a resource path")) return;
  const auto& text = j.get_ref<const std::string&>();
  // A NUL would cut the path short on its way to the file system.
  if (!text.empty() && (!engine::Resources::isValidPath(text) || text.find('\0') != std::string::npos)) {
    r.fail("\"" + text + "\" is not a resource path");
    return;
  }
  out = text;
}

}  // namespace game
