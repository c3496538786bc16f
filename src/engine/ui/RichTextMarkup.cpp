#include "engine/ui/RichTextMarkup.h"

#include <charconv>

namespace engine::markup {

namespace {
int hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
bool starts(std::string_view s, std::size_t i, std::string_view p) { return s.substr(i, p.size()) == p; }
}  // namespace

std::optional<Color> parseColor(std::string_view v) {
  struct Named { std::string_view name; Color c; };
  static const Named names[] = {
      {"black", {0, 0, 0, 1}},       {"white", {1, 1, 1, 1}},        {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},    {"blue", {0, 0, 1, 1}},         {"yellow", {1, 1, 0, 1}},
      {"cyan", {0, 1, 1, 1}},        {"magenta", {1, 0, 1, 1}},      {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"orange", {1, 0.647f, 0, 1}},
  };
  for (const Named& n : names)
    if (v == n.name) return n.c;
  if (v.size() != 7 && v.size() != 9) return std::nullopt;
  if (v[0] != '#') return std::nullopt;
  float ch[4] = {1, 1, 1, 1};
  for (std::size_t k = 0; k * 2 + 1 < v.size(); ++k) {
    int hi = hex(v[1 + k * 2]), lo = hex(v[2 + k * 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    ch[k] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  return Color{ch[0], ch[1], ch[2], ch[3]};
}

std::vector<Span> parse(std::string_view s) {
  std::vector<Span> out;
  std::vector<Color> colors;
  std::vector<std::pair<int, int>> sizes;  // (absolute, percent), one of them set
  int bold = 0;
  bool noparse = false;
  auto emit = [&](std::string_view piece) {
    Span style;
    if (!colors.empty()) style.color = colors.back();
    style.size = sizes.empty() ? 0 : sizes.back().first;
    style.sizePercent = sizes.empty() ? 0 : sizes.back().second;
    style.bold = bold > 0;
    if (!out.empty() && out.back().color == style.color && out.back().size == style.size &&
        out.back().sizePercent == style.sizePercent && out.back().bold == style.bold) {
      out.back().text += piece;
      return;
    }
    style.text = std::string(piece);
    out.push_back(std::move(style));
  };
  std::size_t i = 0;
  while (i < s.size()) {
    if (noparse) {
      if (starts(s, i, "</noparse>")) {
        noparse = false;
        i += 10;
      } else {
        emit(s.substr(i, 1));
        ++i;
      }
      continue;
    }
    if (s[i] != '<') {
      std::size_t j = s.find('<', i);
      if (j == std::string_view::npos) j = s.size();
      emit(s.substr(i, j - i));
      i = j;
      continue;
    }
    std::size_t close = s.find('>', i);
    std::size_t nextOpen = s.find('<', i + 1);
    bool handled = false;
    if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
      std::string_view tag = s.substr(i + 1, close - i - 1);
      if (tag == "b") {
        ++bold;
        handled = true;
      } else if (tag == "/b" && bold > 0) {
        --bold;
        handled = true;
      } else if (tag == "noparse") {
        noparse = true;
        handled = true;
      } else if (tag == "/color" && !colors.empty()) {
        colors.pop_back();
        handled = true;
      } else if (tag == "/size" && !sizes.empty()) {
        sizes.pop_back();
        handled = true;
      } else if (tag.starts_with("color=")) {
        if (auto c = parseColor(tag.substr(6))) {
          colors.push_back(*c);
          handled = true;
        }
      } else if (tag.starts_with("size=")) {
        std::string_view n = tag.substr(5);
        bool percent = !n.empty() && n.back() == '%';
        if (percent) n.remove_suffix(1);
        int v = 0;
        auto r = std::from_chars(n.data(), n.data() + n.size(), v);
        if (r.ec == std::errc() && r.ptr == n.data() + n.size() && v > 0) {
          sizes.push_back(percent ? std::pair{0, v} : std::pair{v, 0});
          handled = true;
        }
      }
    }
    if (handled) {
      i = close + 1;
    } else {
      emit(s.substr(i, 1));
      ++i;
    }
  }
  return out;
}

std::string strip(std::string_view s) {
  std::string out;
  for (const Span& sp : parse(s)) out += sp.text;
  return out;
}

std::string escape(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '<')
      out += "<noparse><</noparse>";
    else
      out += c;
  }
  return out;
}

int codePointCount(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::size_t codePointPrefix(std::string_view s, int n) {
  if (n <= 0) return 0;
  int seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (seen == n) return i;
      ++seen;
    }
  }
  return s.size();
}

int utf16Length(std::string_view s) {
  int n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) == 0x80) continue;
    n += c >= 0xF0 ? 2 : 1;  // four-byte sequences need a surrogate pair
  }
  return n;
}

}  // namespace engine::markup
