/*
 * Turns the text of an input script into a list of timed commands, or into one error message that
 * names the offending line. Each line is cut into words: the first two give the moment, the third
 * the command, and the rest its arguments. The first malformed line ends the parse, so a caller
 * gets a complete script or none. Nothing is run here, and no state outlives a call.
 */
#include "engine/backend/InputScript.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/text/Parse.h"

namespace engine {

namespace {
struct NamedKey {
  // Lower case in the table, because keyCodeFromName lowers the name it looks up before comparing.
  std::string_view name;
  int code;
};
// Key codes as the input facility numbers them (letters and digits by their ASCII code).
constexpr NamedKey kNamedKeys[] = {
    {"backspace", 8}, {"tab", 9},     {"return", 13},  {"enter", 13},   {"escape", 27}, {"back", 27},
    {"space", 32},    {"delete", 127}, {"up", 273},    {"down", 274},   {"right", 275}, {"left", 276},
};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Splits a line into words; a word starting with '"' runs to the closing quote (\" and \\ escaped).
bool tokenize(std::string_view s, std::vector<std::string>& out, std::vector<bool>& quoted, std::string& error) {
  std::size_t i = 0;
  while (i < s.size()) {
    if (std::isspace(static_cast<unsigned char>(s[i]))) {
      ++i;
      continue;
    }
    // A comment starts only where a word would begin: in `a#b` the # stays part of the word.
    if (s[i] == '#') break;
    std::string word;
    if (s[i] == '"') {
      ++i;
      bool closed = false;
      while (i < s.size()) {
        char c = s[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < s.size()) {
          char e = s[i++];
          // An escaped n becomes a line break; another escaped character stands for itself. A
          // backslash that ends the line is kept as it is, and the line then fails as unclosed.
          word += e == 'n' ? '\n' : e;
        } else {
          word += c;
        }
      }
      if (!closed) {
        error = "unclosed quote";
        return false;
      }
      // Pushed even when empty, so a pair of quotes with nothing between them still counts as one
      // argument.
      out.push_back(std::move(word));
      quoted.push_back(true);
      continue;
    }
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) word += s[i++];
    out.push_back(std::move(word));
    quoted.push_back(false);
  }
  return true;
}

// Script numbers are read in the fixed culture, and must fit a float: they become coordinates and times.
bool number(const std::string& s, double& out) {
  auto v = parseDouble(s);
  if (!v || std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  out = *v;
  return true;
}

bool wholeNumber(const std::string& s, std::int64_t& out) {
  auto v = parseInt64(s);
  if (!v) return false;
  out = *v;
  return true;
}
}  // namespace

int keyCodeFromName(std::string_view name) {
  std::string n = lower(name);
  for (const NamedKey& k : kNamedKeys)
    if (k.name == n) return k.code;
  // Both "A" and "a" give 97, and "7" gives 55. No key here has code 0, which leaves it free to
  // mean unknown.
  if (n.size() == 1 && ((n[0] >= 'a' && n[0] <= 'z') || (n[0] >= '0' && n[0] <= '9'))) return n[0];
  return 0;
}

std::optional<InputScript> InputScript::parse(std::string_view text, std::string& error) {
  InputScript script;
  int lineNo = 0;
  std::size_t pos = 0;
  // The bound is <= because the last line sets pos to size + 1 to end the loop. Text that ends in
  // a line break gives one more, empty line, which is skipped below.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    std::string_view raw = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    pos = end == std::string_view::npos ? text.size() + 1 : end + 1;
    // Counted before blank and comment lines are skipped, so the number matches what a text editor
    // shows.
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

    auto fail = [&](const std::string& why) {
      // Quoted in part: a line can be a whole file long.
      constexpr std::size_t quoted = 200;
      std::string shown(raw.substr(0, quoted));
      if (raw.size() > quoted) shown += "...";
      error = "line " + std::to_string(lineNo) + ": " + why + " in '" + shown + "'";
      return std::nullopt;
    };
    std::vector<std::string> w;
    // Runs parallel to w: quoted[k] tells whether w[k] was written in quotes.
    std::vector<bool> quoted;
    std::string why;
    if (!tokenize(raw, w, quoted, why)) return fail(why);
    if (w.empty()) continue;

    ScriptLine sl;
    sl.line = lineNo;
    // Also guards the reads of w[1] and w[2] below.
    if (w.size() < 3) return fail("expected 'at SECONDS COMMAND' or 'frame N COMMAND'");
    if (w[0] == "at") {
      sl.atTime = true;
      if (!number(w[1], sl.seconds) || sl.seconds < 0) return fail("bad time '" + w[1] + "'");
    } else if (w[0] == "frame") {
      if (!wholeNumber(w[1], sl.frame) || sl.frame < 1) return fail("bad frame number '" + w[1] + "'");
    } else {
      return fail("expected 'at' or 'frame', got '" + w[0] + "'");
    }

    ScriptCommand& c = sl.command;
    const std::string& cmd = w[2];
    // For `at 2 drag 10 20 30 40 0.5` there are 8 words, so argc is 5 and arg(0) is w[3], the
    // "10".
    std::size_t argc = w.size() - 3;
    auto arg = [&](std::size_t k) -> const std::string& { return w[3 + k]; };
    // Does not check how many words there are, so needArgs has to pass first; otherwise arg would
    // index past the end of w.
    auto coords = [&](std::size_t first, std::size_t count, double* out) {
      for (std::size_t k = 0; k < count; ++k)
        if (!number(arg(first + k), out[k])) return false;
      return true;
    };
    auto needArgs = [&](std::size_t n, const char* usage) -> bool {
      if (argc == n) return true;
      why = std::string("'") + cmd + "' takes " + usage;
      return false;
    };
    using K = ScriptCommand::Kind;
    if (cmd == "tap" || cmd == "down" || cmd == "move") {
      c.kind = cmd == "tap" ? K::Tap : cmd == "down" ? K::Down : K::Move;
      double v[2];
      if (!needArgs(2, "X Y")) return fail(why);
      if (!coords(0, 2, v)) return fail("bad coordinates");
      c.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
    } else if (cmd == "drag") {
      c.kind = K::Drag;
      double v[5];
      if (!needArgs(5, "X1 Y1 X2 Y2 SECONDS")) return fail(why);
      // A duration of 0 is accepted; a negative one is refused.
      if (!coords(0, 5, v) || v[4] < 0) return fail("bad coordinates or duration");
      c.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
      c.to = {static_cast<float>(v[2]), static_cast<float>(v[3])};
      c.seconds = static_cast<float>(v[4]);
    } else if (cmd == "up" || cmd == "pause" || cmd == "resume" || cmd == "quit") {
      c.kind = cmd == "up" ? K::Up : cmd == "pause" ? K::Pause : cmd == "resume" ? K::Resume : K::Quit;
      if (!needArgs(0, "no arguments")) return fail(why);
    } else if (cmd == "click") {
      c.kind = K::Click;
      if (!needArgs(1, "an object PATH")) return fail(why);
      // Kept as text: the object is looked up when the command runs, since it may not exist yet.
      c.text = arg(0);
    } else if (cmd == "key") {
      c.kind = K::Key;
      if (!needArgs(1, "a key NAME")) return fail(why);
      c.key = keyCodeFromName(arg(0));
      if (c.key == 0) return fail("unknown key '" + arg(0) + "'");
    } else if (cmd == "text") {
      c.kind = K::Text;
      if (!needArgs(1, "one \"quoted text\"")) return fail(why);
      // Index 3 is arg(0), after the three leading words. A single bare word is refused too,
      // although it would have passed the count.
      if (!quoted[3]) return fail("text must be quoted");
      c.text = arg(0);
    } else if (cmd == "focus") {
      c.kind = K::Focus;
      if (!needArgs(1, "on or off")) return fail(why);
      if (arg(0) != "on" && arg(0) != "off") return fail("focus takes on or off");
      c.on = arg(0) == "on";
    } else if (cmd == "dump-tree") {
      c.kind = K::DumpTree;
      if (argc > 1) return fail("'dump-tree' takes at most a FILE");
      if (argc == 1) c.text = arg(0);
    } else if (cmd == "screenshot") {
      c.kind = K::Screenshot;
      if (!needArgs(1, "a FILE")) return fail(why);
      c.text = arg(0);
    } else {
      return fail("unknown command '" + cmd + "'");
    }
    script.lines.push_back(std::move(sl));
  }
  return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  std::error_code ec;
  // On some platforms a folder opens as a stream that yields no data, which would pass for an
  // empty script. If the check itself fails, the result is false and the open below decides.
  if (std::filesystem::is_directory(path, ec)) {
    error = "input script " + path + " is a folder, not a file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read input script " + path;
    return std::nullopt;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  auto script = parse(ss.str(), error);
  if (!script) error = path + ": " + error;
  return script;
}

}  // namespace engine
