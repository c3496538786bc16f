/*
 * Forwards each preference call to the PrefsStore of the current engine, looked up afresh every
 * time so no pointer outlives an engine switch. Setters reach the store's memory, and save() asks
 * it to commit. When no store is found, one error line names the call, and the caller gets its own
 * default, false or Unavailable, while deletes and reopen do nothing.
 */
#include "engine/io/Prefs.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/PrefsStore.h"

namespace engine::Prefs {

namespace {
PrefsStore* store(const char* call) {
  Engine* e = Engine::currentOrNull();
  PrefsStore* s = e ? e->findModule<PrefsStore>() : nullptr;
  // Tells an engine that has no store from no engine at all.
  if (!s) log::error(std::string("Prefs::") + call + (e ? ": no preference store is installed" : " without an engine"));
  return s;
}
}  // namespace

int getInt(std::string_view key, int def) {
  auto* s = store("getInt");
  return s ? s->getInt(key, def) : def;
}
float getFloat(std::string_view key, float def) {
  auto* s = store("getFloat");
  return s ? s->getFloat(key, def) : def;
}
std::string getString(std::string_view key, std::string_view def) {
  auto* s = store("getString");
  return s ? s->getString(key, def) : std::string(def);
}
bool setInt(std::string_view key, int value) {
  auto* s = store("setInt");
  // False means either no store or a value the store refused.
  return s && s->setInt(key, value);
}
bool setFloat(std::string_view key, float value) {
  auto* s = store("setFloat");
  return s && s->setFloat(key, value);
}
bool setString(std::string_view key, std::string_view value) {
  auto* s = store("setString");
  return s && s->setString(key, value);
}
bool hasKey(std::string_view key) {
  auto* s = store("hasKey");
  return s && s->hasKey(key);
}
void deleteKey(std::string_view key) {
  if (auto* s = store("deleteKey")) s->deleteKey(key);
}
void deleteAll() {
  if (auto* s = store("deleteAll")) s->deleteAll();
}
bool save() {
  auto* s = store("save");
  // Without a store this is false, though with a store that has nothing pending it is true.
  return s && s->commit();
}
PrefsStatus openStatus() {
  auto* s = store("openStatus");
  return s ? s->status() : PrefsStatus::Unavailable;
}
void reopen() {
  if (auto* s = store("reopen")) s->reopen();
}

}  // namespace engine::Prefs
