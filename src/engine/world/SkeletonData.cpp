/*
 * Parses skeleton descriptions into slots, skins and animation clips, and finds them by name. The
 * reader fills a fresh object section by section, each section being optional, and one bad value
 * rejects the whole description with a logged error and a null result. The finders scan in order
 * and return pointers into the object's own lists, so those pointers must not outlive it.
 */
#include "engine/world/SkeletonData.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/JsonNumbers.h"

namespace engine {

const SkeletonAttachment* SkeletonSlot::find(std::string_view attachment) const {
  for (const auto& a : attachments)
    if (a.name == attachment) return &a;
  return nullptr;
}

const SkeletonSlot* SkeletonData::findSlot(std::string_view n) const {
  int i = slotIndex(n);
  return i < 0 ? nullptr : &slots_[static_cast<std::size_t>(i)];
}

// With duplicate names the first slot wins; -1 means not found, which findSlot turns into null.
int SkeletonData::slotIndex(std::string_view n) const {
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].name == n) return static_cast<int>(i);
  return -1;
}

const SkeletonClip* SkeletonData::findAnimation(std::string_view n) const {
  for (const auto& a : animations_)
    if (a.name == n) return &a;
  return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::fromJson(std::string_view text, std::string name) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<SkeletonData> {
    log::error("SkeletonData '" + name + "': " + why);
    return nullptr;
  };
  // Syntax errors give a discarded value here instead of an exception; wrong types further down do
  // throw and reach the catch.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
  auto d = std::make_shared<SkeletonData>();
  d->name_ = name;
  try {
    if (j.contains("bounds")) {
      auto& b = j["bounds"];
      // Missing numbers become 0, but a number given as text throws.
      d->bounds_ = Rect(b.value("x", 0.f), b.value("y", 0.f), b.value("width", 0.f), b.value("height", 0.f));
    }
    if (j.contains("slots"))
      for (auto& s : j["slots"]) {
        SkeletonSlot slot;
        // The name is required, since at() throws without it, while a missing setup attachment is
        // just left empty.
        slot.name = s.at("name").get<std::string>();
        slot.setupAttachment = s.value("attachment", std::string());
        if (s.contains("attachments"))
          for (auto& [k, a] : s["attachments"].items())
            slot.attachments.push_back({k, a.value("image", std::string()), a.value("x", 0.f), a.value("y", 0.f),
                                        a.value("width", 0.f), a.value("height", 0.f)});
        d->slots_.push_back(std::move(slot));
      }
    if (j.contains("skins"))
      for (auto& [skin, overrides] : j["skins"].items()) {
        auto& m = d->skins_[skin];
        for (auto& [slot, att] : overrides.items()) m[slot] = att.get<std::string>();
      }
    if (j.contains("animations"))
      for (auto& [n, a] : j["animations"].items()) {
        // Requires a number above 0 after conversion to float, so 0, negative values and ones too
        // small for a float are refused. One such animation fails the whole load.
        if (!a.contains("duration") || !a["duration"].is_number() || !(a["duration"].get<float>() > 0))
          return fail("animation '" + n + "' has no duration");
        SkeletonClip clip{n, a["duration"].get<float>(), {}};
        if (a.contains("events"))
          for (auto& e : a["events"])
            clip.events.push_back({e.at("name").get<std::string>(), e.value("time", 0.f),
                                   e.contains("int") ? jsonIntOr(e["int"], 0, "event int", name) : 0,
                                   e.value("float", 0.f), e.value("string", std::string())});
        // Events may be listed in any order in the text. The stable sort keeps those with equal
        // times in their written order: a at 0.3, b at 0.1, c at 0.3 becomes b, a, c.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
        // The library's default object type iterates keys in sorted order, so clips end up by
        // name, whereas slots come from an array and keep their written order.
        d->animations_.push_back(std::move(clip));
      }
  } catch (const nlohmann::json::exception& e) {
    return fail(std::string("bad value: ") + e.what());
  }
  return d;
}

std::shared_ptr<SkeletonData> SkeletonData::fromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log::error("SkeletonData: cannot read '" + path + "'");
    return nullptr;
  }
  // Reads the file byte for byte, and the path serves as the name in later messages.
  std::string text((std::istreambuf_iterator<char>(in)), {});
  return fromJson(text, path);
}

}  // namespace engine
