// Preference writes: a set in memory, a set plus save to a file store, and, as the floor to beat,
// the same change written the way a phone keeps its preferences: the whole file rewritten.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "BenchPrefs.h"
#include "engine/core/Engine.h"
#include "engine/io/Prefs.h"

namespace {
using namespace engine;

using bench::TempDir;
using bench::configFor;

// Each benchmark fills a store with 2000 entries of mixed types and then times repeated changes:
// one set, a set with a save, ten sets under one save, or a rewrite of the whole text file. All of
// them take their key names from makeKeys and choose an entry's type by its index modulo 3, so the
// stores start with the same data. The Prefs benchmarks write from a growing counter, so a set
// never repeats the value its key already holds.
std::vector<std::string> makeKeys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("settings.entry." + std::to_string(i));
  return keys;
}

// The index decides type and value: entry 3 becomes the int 3, entry 4 the float 2.0 and entry 5 a
// string. The closing save keeps these writes out of the first timed save.
void fill(const std::vector<std::string>& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i % 3 == 0) Prefs::setInt(keys[i], static_cast<int>(i));
    if (i % 3 == 1) Prefs::setFloat(keys[i], static_cast<float>(i) * 0.5f);
    if (i % 3 == 2) Prefs::setString(keys[i], "value of entry " + std::to_string(i));
  }
  Prefs::save();
}

void BM_PrefsSet(benchmark::State& state) {
  // The empty folder selects the in-memory store, so no file work enters the timing.
  Engine engine(configFor({}));
  auto keys = makeKeys(static_cast<int>(state.range(0)));
  fill(keys);
  int v = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Prefs::setInt(keys[i], ++v));
    // Wraps round so that the sets visit every key in turn instead of hitting one entry
    // repeatedly.
    if (++i == keys.size()) i = 0;
  }
}
BENCHMARK(BM_PrefsSet)->Arg(2000);

void BM_PrefsSetSave(benchmark::State& state) {
  // Declared before the engine and so destroyed after it: the folder is removed only once the
  // engine that uses it is gone.
  TempDir dir;
  Engine engine(configFor(dir.path));
  auto keys = makeKeys(static_cast<int>(state.range(0)));
  fill(keys);
  int v = 0;
  for (auto _ : state) {
    Prefs::setInt(keys[17], ++v);
    benchmark::DoNotOptimize(Prefs::save());
  }
}
BENCHMARK(BM_PrefsSetSave)->Arg(2000);

void BM_PrefsCommit10(benchmark::State& state) {
  TempDir dir;
  Engine engine(configFor(dir.path));
  auto keys = makeKeys(static_cast<int>(state.range(0)));
  fill(keys);
  int v = 0;
  for (auto _ : state) {
    ++v;
    // Spreads the ten changes over the key list, at indices 0, 97, 194 and so on up to 873, so the
    // argument must be at least 874.
    for (int k = 0; k < 10; ++k) Prefs::setInt(keys[static_cast<std::size_t>(k * 97)], v + k);
    benchmark::DoNotOptimize(Prefs::save());
  }
}
BENCHMARK(BM_PrefsCommit10)->Arg(2000);

// The phone way: every entry serialised as XML-ish text into a temporary file renamed over the
// old one (no fsync, to be generous to it).
struct XmlPrefs {
  // Tells write() which one of the three value fields to print; the other two are ignored.
  enum class Kind { Int, Float, String };
  struct Value {
    Kind kind;
    int i = 0;
    float f = 0;
    std::string s;
  };
  std::map<std::string, Value> values;

  // Reads the input one character at a time and appends to a separate string, so the ampersand
  // that begins an inserted entity is never escaped again.
  static void escape(std::string& out, const std::string& in) {
    for (char c : in) {
      switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
      }
    }
  }
  bool write(const std::string& path) const {
    std::string text = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
    // Holds only the number and the fixed text around it, at most 11 characters of digits and sign
    // for an int. Keys and strings can be of any length and go straight into text.
    char num[64];
    for (const auto& [k, v] : values) {
      switch (v.kind) {
        case Kind::Int:
          text += "    <int name=\"";
          escape(text, k);
          std::snprintf(num, sizeof num, "\" value=\"%d\" />\n", v.i);
          text += num;
          break;
        case Kind::Float:
          text += "    <float name=\"";
          escape(text, k);
          // Nine significant digits are enough for any finite float to read back as exactly the
          // same value.
          std::snprintf(num, sizeof num, "\" value=\"%.9g\" />\n", static_cast<double>(v.f));
          text += num;
          break;
        case Kind::String:
          text += "    <string name=\"";
          escape(text, k);
          text += "\">";
          escape(text, v.s);
          text += "</string>\n";
          break;
      }
    }
    text += "</map>\n";
    // The new content goes to a neighbouring file first, so the old one stays whole until the
    // rename replaces it in a single step.
    std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // fclose stands first so that the file is closed even after a short write. Its result counts
    // too, because buffered data may fail to reach the file only at this point.
    ok = std::fclose(f) == 0 && ok;
    return ok && std::rename(tmp.c_str(), path.c_str()) == 0;
  }
};

void BM_WholeFileRewrite(benchmark::State& state) {
  TempDir dir;
  auto keys = makeKeys(static_cast<int>(state.range(0)));
  XmlPrefs prefs;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i % 3 == 0) prefs.values[keys[i]] = {XmlPrefs::Kind::Int, static_cast<int>(i), 0, {}};
    if (i % 3 == 1) prefs.values[keys[i]] = {XmlPrefs::Kind::Float, 0, static_cast<float>(i) * 0.5f, {}};
    if (i % 3 == 2) prefs.values[keys[i]] = {XmlPrefs::Kind::String, 0, 0, "value of entry " + std::to_string(i)};
  }
  std::string path = dir.path + "/prefs.xml";
  prefs.write(path);
  int v = 0;
  for (auto _ : state) {
    prefs.values[keys[17]].i = ++v;
    benchmark::DoNotOptimize(prefs.write(path));
  }
}
BENCHMARK(BM_WholeFileRewrite)->Arg(2000);

}  // namespace

