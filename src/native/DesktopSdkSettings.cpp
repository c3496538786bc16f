/*
 * Turns two texts into settings: a JSON configuration, of which only the part under one key is
 * read, and a comma-separated outcome list from the launcher. Both look names up in one table,
 * which also serves the way back from outcome to name. They treat bad input differently: the
 * configuration reader notes each problem and goes on with defaults, while the list parser stops
 * at the first unknown name and returns nothing.
 */
#include "native/DesktopSdkSettings.h"

#include <nlohmann/json.hpp>

namespace native {

namespace {
using Json = nlohmann::json;

constexpr std::pair<AdOutcome, std::string_view> outcomeNames[] = {
    {AdOutcome::complete, "complete"}, {AdOutcome::close, "close"}, {AdOutcome::rewardAfterClose, "rewardAfterClose"},
    {AdOutcome::playFail, "playFail"}, {AdOutcome::loadFail, "loadFail"},
    {AdOutcome::overlay, "overlay"},
};
// The desktop settings sit under this key of the configuration text, beside the native side's keys.
constexpr const char* desktopKey = "desktop";
constexpr int maxDepth = 64;

// True when brackets outside strings nest deeper than limit; such a text is refused unparsed, as
// writing it back would recurse that deep.
bool nestedPast(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so an escaped quote does not end the string and a bracket
      // after it stays uncounted.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      // With a limit of 64, the 64th open level passes and the 65th refuses the text.
      if (++depth > limit) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}
}  // namespace

std::string_view outcomeName(AdOutcome outcome) {
  for (const auto& [o, name] : outcomeNames)
    if (o == outcome) return name;
  return "?";
}

std::optional<AdOutcome> outcomeFromName(std::string_view name) {
  for (const auto& [o, n] : outcomeNames)
    if (n == name) return o;
  return std::nullopt;
}

DesktopSdkSettings readDesktopSdkSettings(std::string_view text, std::vector<std::string>& problems) {
  DesktopSdkSettings s;
  // The false turns exceptions off: malformed text gives a discarded value, the same one used for
  // text nested too deep, so one check covers both.
  Json root = nestedPast(text, maxDepth) ? Json(Json::value_t::discarded) : Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    problems.push_back("the configuration text is no JSON object; desktop defaults used");
    return s;
  }
  auto it = root.find(desktopKey);
  if (it == root.end()) return s;
  if (!it->is_object()) {
    problems.push_back(std::string("'") + desktopKey + "' is no object; desktop defaults used");
    return s;
  }
  const Json& d = *it;
  if (auto f = d.find("fill"); f != d.end()) {
    if (f->is_boolean())
      s.fill = f->get<bool>();
    else
      problems.push_back("'fill' is no flag");
  }
  if (auto o = d.find("outcome"); o != d.end()) {
    std::optional<AdOutcome> read = o->is_string() ? outcomeFromName(o->get_ref<const std::string&>()) : std::nullopt;
    if (read)
      s.outcome = *read;
    else
      problems.push_back("'outcome' is no known outcome");
  }
  if (auto r = d.find("remoteConfig"); r != d.end()) {
    if (!r->is_array()) {
      problems.push_back("'remoteConfig' is no list");
    } else {
      for (const Json& pair : *r) {
        auto k = pair.is_object() ? pair.find("key") : pair.end();
        auto v = pair.is_object() ? pair.find("value") : pair.end();
        if (!pair.is_object() || k == pair.end() || v == pair.end() || !k->is_string() || !v->is_string()) {
          problems.push_back("a 'remoteConfig' entry is no pair of texts; left out");
          continue;
        }
        s.remoteConfig.emplace_back(k->get<std::string>(), v->get<std::string>());
      }
    }
  }
  // An object is written back as compact JSON with its keys sorted, while a text is taken over
  // unquoted, as it stands. A null counts as absent and adds no problem.
  if (auto a = d.find("attribution"); a != d.end() && !a->is_null()) {
    if (a->is_object())
      s.attribution = a->dump(-1, ' ', false, Json::error_handler_t::replace);
    else if (a->is_string())
      s.attribution = a->get<std::string>();
    else
      problems.push_back("'attribution' is neither an object nor a text");
  }
  return s;
}

// Empty names are skipped and nothing is trimmed: "close,,nofill" gives the outcome close with
// nofill set, while " close" is unknown because of its space. Order and duplicates are kept, and
// an empty list succeeds with no outcomes. why is written only on failure.
std::optional<OutcomeList> parseOutcomeList(std::string_view list, std::string& why) {
  OutcomeList out;
  while (!list.empty()) {
    std::size_t comma = list.find(',');
    std::string_view name = list.substr(0, comma);
    list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    if (name.empty()) continue;
    if (name == "nofill") {
      out.nofill = true;
    } else if (auto o = outcomeFromName(name)) {
      out.outcomes.push_back(*o);
    } else {
      why = "unknown ad outcome '" + std::string(name) + "' (complete, close, rewardAfterClose, playFail, loadFail, overlay, nofill)";
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace native
