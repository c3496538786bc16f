/*
 * Encodes bytes as padded Base64 and decodes it strictly. Decoding skips whitespace but requires
 * complete, correctly padded groups, and returns nullopt for anything else. Empty input gives
 * empty output both ways.
 */
#include "engine/text/Base64.h"

namespace engine {

namespace {
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

std::string toBase64(std::span<const std::uint8_t> b) {
  std::string out;
  // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
  out.reserve((b.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= b.size(); i += 3) {
    // "Man" packs to 0x4D616E, which splits into 19, 22, 5 and 46, giving "TWFu".
    std::uint32_t v = (b[i] << 16) | (b[i + 1] << 8) | b[i + 2];
    out += Alphabet[v >> 18];
    out += Alphabet[(v >> 12) & 63];
    out += Alphabet[(v >> 6) & 63];
    out += Alphabet[v & 63];
  }
  if (std::size_t rest = b.size() - i; rest > 0) {
    // A lone "M" becomes 0x4D0000, whose first two symbols are 19 and 16, giving "TQ==".
    std::uint32_t v = b[i] << 16;
    if (rest == 2) v |= b[i + 1] << 8;
    out += Alphabet[v >> 18];
    out += Alphabet[(v >> 12) & 63];
    out += rest == 2 ? Alphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string toBase64(std::string_view text) {
  return toBase64(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::optional<Bytes> fromBase64(std::string_view text) {
  Bytes out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t acc = 0;
  int n = 0;
  int pad = 0;
  for (char c : text) {
    if (isSpace(c)) continue;
    if (c == '=') {
      // Padding only closes the last group: after two or three symbols of it.
      if (n + pad < 2) return std::nullopt;
      ++pad;
      if (n + pad > 4) return std::nullopt;
      continue;
    }
    // Once padding has begun, only more padding or whitespace may follow.
    if (pad > 0) return std::nullopt;
    int v = valueOf(c);
    if (v < 0) return std::nullopt;
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    if (++n == 4) {
      out.push_back(static_cast<std::uint8_t>(acc >> 16));
      out.push_back(static_cast<std::uint8_t>(acc >> 8));
      out.push_back(static_cast<std::uint8_t>(acc));
      acc = 0;
      n = 0;
    }
  }
  if (pad > 0) {
    // Rejects short padding such as "TQ=", where two symbols and one sign make only three.
    if (n + pad != 4) return std::nullopt;
    if (n == 2) {
      if (acc & 0xF) return std::nullopt;  // bits past the last byte must be zero
      out.push_back(static_cast<std::uint8_t>(acc >> 4));
    } else {
      // Three symbols hold 18 bits, two of them spare: "TWE=" gives 79236, which yields bytes 77
      // and 97.
      if (acc & 0x3) return std::nullopt;
      out.push_back(static_cast<std::uint8_t>(acc >> 10));
      out.push_back(static_cast<std::uint8_t>(acc >> 2));
    }
  } else if (n != 0) {
    // Leftover symbols without padding are an error, so "TQ" is refused.
    return std::nullopt;
  }
  return out;
}

}  // namespace engine
