/*
 * Turns the command line into a RunOptions value, or into one message about the first thing that
 * is wrong. A single loop walks the arguments; an option that takes a value pulls the next
 * argument through a shared cursor, checks it and stores it. Options left out keep their defaults
 * or stay empty, so later code can tell "not given" from a given value. Creating the data folder
 * is a separate step that parsing does not trigger.
 */
#include "engine/backend/RunOptions.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string_view>

#include "engine/text/Parse.h"

namespace engine {

namespace {
// The whole text has to be a number: "12x" and an empty string are refused, not read in part. This
// is also what rejects the empty parts splitOn keeps.
template <class T>
bool parseNumber(std::string_view s, T& out) {
  if (s.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    // The fixed-culture reader: no locale, no hex, no spaces, no infinities.
    auto v = parseDouble(s);
    if (!v || std::fabs(*v) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    // The range was checked as a double first, so narrowing to float cannot overflow.
    out = static_cast<T>(*v);
    return true;
  } else {
    // A value too large for T comes back as an error code, and an unsigned T takes no minus sign,
    // so "-1" is refused as a seed.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
  }
}

// "a<sep>b<sep>c" into parts; empty parts kept so the caller can reject them.
std::vector<std::string_view> splitOn(std::string_view s, char sep) {
  // "1,,2" gives three parts with an empty one in the middle, and an empty input gives one empty
  // part, so the result has at least one element. The parts are views into s and must not outlive
  // it.
  std::vector<std::string_view> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = s.find(sep, start);
    out.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return out;
}

// The cursor and error text shared by the option branches. fail and bad return false, so a check
// can end in `|| p.bad(...)` and yield both the message and the result. error refers to the
// caller's string.
struct Parser {
  int argc;
  char** argv;
  int i = 1;
  std::string& error;

  bool fail(std::string text) {
    error = std::move(text);
    return false;
  }
  // The value of option `a`: the next argument.
  bool value(std::string_view a, std::string_view& out) {
    // Moves the cursor onto the value, and the loop's own step then passes it. The next argument
    // is taken whatever it looks like: `--log --offline` logs to a file named "--offline".
    if (i + 1 >= argc) return fail(std::string(a) + " needs a value");
    out = argv[++i];
    return true;
  }
  bool bad(std::string_view a, std::string_view what, std::string_view v) {
    return fail(std::string(a) + " needs " + std::string(what) + ", got '" + std::string(v) + "'");
  }
};

// Names match exactly, in lower case. On an unknown name out keeps its old value.
bool parsePlatform(std::string_view v, Platform& out) {
  if (v == "desktop") out = Platform::Desktop;
  else if (v == "android") out = Platform::Android;
  else if (v == "iphone") out = Platform::IPhone;
  else return false;
  return true;
}

bool parseLevel(std::string_view v, LogLevel& out) {
  if (v == "info") out = LogLevel::Info;
  else if (v == "warning") out = LogLevel::Warning;
  else if (v == "error") out = LogLevel::Error;
  else if (v == "exception") out = LogLevel::Exception;
  else return false;
  return true;
}
}  // namespace

std::string runOptionsHelp() {
  return "usage: game [options]\n"
         "  --headless                  run without a window\n"
         "  --hidden                    window backend without a display (offscreen video, dummy audio)\n"
         "  --scene NAME                first scene (default: the game's first scene)\n"
         "  --frames N                  stop after N frames\n"
         "  --seconds S                 stop when unscaled time reaches S\n"
         "  --dt S                      fixed delta per frame (also runs the wall clock by hand)\n"
         "  --data-dir DIR              persistent data folder (created when missing)\n"
         "  --assets DIR                resources root (default: assets beside the executable)\n"
         "  --input-script FILE         scripted input, one command per line\n"
         "  --screenshot FILE[@N]       PNG of frame N (default: the last frame); window backend only\n"
         "  --dump-tree[=FILE]          object tree at exit (to FILE, else stdout)\n"
         "  --dump-tree-at N[,N...]     object tree after those frames\n"
         "  --seed N                    random seed\n"
         "  --wall-clock \"yyyy-MM-dd HH:mm:ss\"  manual wall clock from that local time\n"
         "  --screen WxH                virtual screen size in pixels (portrait)\n"
         "  --safe-area X,Y,W,H         safe area in screen pixels\n"
         "  --dpi N                     screen dpi\n"
         "  --platform desktop|android|iphone  the platform the game believes it runs on\n"
         "  --offline                   every web request fails as a connection error\n"
         "  --log FILE                  log to FILE\n"
         "  --log-level info|warning|error|exception  lowest level written\n"
         "  --fail-on-error             exit code 3 when an error was logged\n"
         "  --trace FILE                structured trace as JSON lines\n"
         "  --help                      this text\n"
         "exit codes: 0 normal end, 2 bad options or failed start-up, 3 errors under --fail-on-error\n";
}

bool prepareDataDir(const std::string& dir, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Follows symbolic links, so a link to a folder counts as a folder.
  auto st = fs::status(dir, ec);
  if (fs::exists(st) && !fs::is_directory(st)) {
    error = "--data-dir: " + dir + " is not a folder";
    return false;
  }
  // create_directories also returns false when there was nothing to create, so false counts as a
  // failure only together with an error code.
  if (!fs::exists(st) && !fs::create_directories(dir, ec) && ec) {
    error = "--data-dir: cannot create " + dir + ": " + ec.message();
    return false;
  }
  return true;
}

std::optional<RunOptions> parseRunOptions(int argc, char** argv, std::string& error) {
  RunOptions o;
  Parser p{argc, argv, 1, error};
  for (; p.i < argc; ++p.i) {
    std::string_view a = argv[p.i];
    std::string_view v;
    bool ok = true;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--hidden") {
      o.hidden = true;
    } else if (a == "--help" || a == "-h") {
      // Only sets the flag. Parsing goes on, so a bad option after --help is still an error.
      o.help = true;
    } else if (a == "--fail-on-error") {
      o.failOnError = true;
    } else if (a == "--offline") {
      o.offline = true;
    } else if (a == "--dump-tree") {
      o.dumpTree = true;
    } else if (a.starts_with("--dump-tree=")) {
      o.dumpTree = true;
      // 12 is the length of "--dump-tree=".
      o.dumpTreeFile = a.substr(12);
      if (o.dumpTreeFile.empty()) ok = p.fail("--dump-tree= needs a file name");
    } else if (a == "--frames") {
      std::int64_t n = 0;
      // The chain stops at the first failure: no value, then not a number or negative. The
      // assignment after it may store a meaningless 0, but the check at the end of the loop then
      // drops the whole result.
      ok = p.value(a, v) && ((parseNumber(v, n) && n >= 0) || p.bad(a, "a whole number >= 0", v));
      o.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      ok = p.value(a, v) && ((parseNumber(v, s) && s >= 0) || p.bad(a, "a number >= 0", v));
      o.seconds = s;
    } else if (a == "--dt") {
      float s = 0;
      // Below 0.1 ms a run of frames would take for ever to reach any time.
      ok = p.value(a, v) && ((parseNumber(v, s) && s >= 1e-4f) || p.bad(a, "a number >= 0.0001", v));
      o.dt = s;
    } else if (a == "--seed") {
      std::uint32_t s = 0;
      ok = p.value(a, v) && (parseNumber(v, s) || p.bad(a, "a whole number", v));
      o.seed = s;
    } else if (a == "--dpi") {
      float d = 0;
      ok = p.value(a, v) && ((parseNumber(v, d) && d > 0) || p.bad(a, "a number > 0", v));
      o.dpi = d;
    } else if (a == "--wall-clock") {
      ok = p.value(a, v);
      if (ok) {
        o.wallClock = DateTime::parse(v);
        if (!o.wallClock) ok = p.bad(a, "a local time \"yyyy-MM-dd HH:mm:ss\"", v);
      }
    } else if (a == "--screen") {
      ok = p.value(a, v);
      if (ok) {
        auto parts = splitOn(v, 'x');
        RunOptions::ScreenSize s;
        // The count is tested first, so parts[1] is not read when there is no "x". "1080x1920"
        // gives 1080 and 1920; "1080x" fails on its empty second part.
        if (parts.size() != 2 || !parseNumber(parts[0], s.width) || !parseNumber(parts[1], s.height) ||
            s.width <= 0 || s.height <= 0)
          ok = p.bad(a, "WIDTHxHEIGHT in pixels (e.g. 1080x1920)", v);
        o.screen = s;
      }
    } else if (a == "--safe-area") {
      ok = p.value(a, v);
      if (ok) {
        auto parts = splitOn(v, ',');
        float f[4] = {};
        bool good = parts.size() == 4;
        // Skipped when there are not four parts, which keeps the index in range, and stopped at
        // the first bad one. X and Y may be negative; W and H may not.
        for (std::size_t k = 0; good && k < 4; ++k) good = parseNumber(parts[k], f[k]);
        if (!good || f[2] < 0 || f[3] < 0) ok = p.bad(a, "X,Y,W,H in pixels", v);
        o.safeArea = Rect(f[0], f[1], f[2], f[3]);
      }
    } else if (a == "--platform") {
      Platform pl = Platform::Desktop;
      ok = p.value(a, v) && (parsePlatform(v, pl) || p.bad(a, "desktop, android or iphone", v));
      o.platform = pl;
    } else if (a == "--log-level") {
      LogLevel l = LogLevel::Info;
      ok = p.value(a, v) && (parseLevel(v, l) || p.bad(a, "info, warning, error or exception", v));
      o.logLevel = l;
    } else if (a == "--screenshot") {
      ok = p.value(a, v);
      if (ok) {
        RunOptions::Screenshot s;
        std::size_t at = v.rfind('@');
        s.path = v.substr(0, at);
        if (at != std::string_view::npos) {
          std::int64_t n = 0;
          if (!parseNumber(v.substr(at + 1), n) || n < 1) ok = p.bad(a, "FILE or FILE@FRAME (frame >= 1)", v);
          s.frame = n;
        }
        // Tested only while ok holds, so an earlier message about the frame is not overwritten.
        if (ok && s.path.empty()) ok = p.bad(a, "a file name", v);
        o.screenshots.push_back(std::move(s));
      }
    } else if (a == "--dump-tree-at") {
      ok = p.value(a, v);
      if (ok) {
        // Numbers add up when the option is repeated, and keep the order given.
        for (std::string_view part : splitOn(v, ',')) {
          std::int64_t n = 0;
          if (!parseNumber(part, n) || n < 1) {
            ok = p.bad(a, "frame numbers >= 1 separated by commas", v);
            break;
          }
          o.dumpTreeAt.push_back(n);
        }
      }
    } else if (a == "--data-dir" || a == "--assets" || a == "--log" || a == "--trace" || a == "--input-script" ||
               a == "--scene") {
      ok = p.value(a, v);
      if (ok && v.empty()) ok = p.bad(a, "a non-empty value", v);
      // The six options differ only in their target. The last branch is --input-script, so an
      // option added to the condition above needs its own case here. When one is repeated, the
      // last value wins.
      std::string& field = a == "--data-dir"   ? o.dataDir
                           : a == "--assets"   ? o.assetsDir
                           : a == "--log"      ? o.logFile
                           : a == "--trace"    ? o.traceFile
                           : a == "--scene"    ? o.scene
                                               : o.inputScript;
      field = v;
    } else {
      ok = p.fail("unknown option '" + std::string(a) + "' (see --help)");
    }
    if (!ok) return std::nullopt;
  }
  // Checked after the loop, because the two options can come in either order.
  if (o.headless && o.hidden) {
    error = "--headless and --hidden exclude each other";
    return std::nullopt;
  }
  return o;
}

}  // namespace engine
