#include "engine/backend/RunOptions.h"

#include <charconv>
#include <string_view>

namespace engine {

namespace {
template <class T>
bool parseNumber(std::string_view s, T& out) {
  if (s.empty()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    try {
      std::size_t used = 0;
      double v = std::stod(std::string(s), &used);
      if (used != s.size()) return false;
      out = static_cast<T>(v);
      return true;
    } catch (...) {
      return false;
    }
  } else {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
  }
}
}  // namespace

std::string runOptionsHelp() {
  return "usage: game [options]\n"
         "  --headless            run without a window\n"
         "  --hidden              window backend without a display\n"
         "  --frames N            stop after N frames\n"
         "  --seconds S           stop when unscaled time reaches S\n"
         "  --dt S                fixed delta per frame\n"
         "  --data-dir DIR        persistent data folder\n"
         "  --assets DIR          resources root\n"
         "  --seed N              random seed\n"
         "  --log FILE            log to FILE\n"
         "  --trace FILE          structured trace as JSON lines\n"
         "  --fail-on-error       exit code 3 when an error was logged\n"
         "  --help                this text\n";
}

std::optional<RunOptions> parseRunOptions(int argc, char** argv, std::string& error) {
  RunOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--hidden") {
      o.hidden = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--fail-on-error") {
      o.failOnError = true;
    } else if (a == "--frames") {
      std::int64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, n) || n < 0) {
        error = "--frames needs a whole number >= 0, got '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--seconds") {
      double s = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, s) || s < 0) {
        error = "--seconds needs a number >= 0, got '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--dt") {
      float s = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, s) || !(s > 0)) {
        error = "--dt needs a number > 0, got '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.dt = s;
    } else if (a == "--seed") {
      std::uint32_t s = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, s)) {
        error = "--seed needs a whole number, got '" + std::string(v) + "'";
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.dataDir = v;
    } else if (a == "--assets") {
      if (!value(v)) return std::nullopt;
      o.assetsDir = v;
    } else if (a == "--log") {
      if (!value(v)) return std::nullopt;
      o.logFile = v;
    } else if (a == "--trace") {
      if (!value(v)) return std::nullopt;
      o.traceFile = v;
    } else {
      error = "unknown option '" + std::string(a) + "' (see --help)";
      return std::nullopt;
    }
  }
  if (o.headless && o.hidden) {
    error = "--headless and --hidden exclude each other";
    return std::nullopt;
  }
  return o;
}

}  // namespace engine
