/*
 * Builds a text picture of the live object tree by a depth-first walk. writeTreeDump calls
 * dumpTree, which runs dumpScene over the loaded scenes and then the kept one, and dumpObject
 * appends a line for an object before going into its children. Everything is appended to one
 * string, so nothing is written until the whole text is ready.
 */
#include "engine/backend/TreeDump.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/io/Resources.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/UiModule.h"
#include "engine/world/WorldText.h"

namespace engine {

namespace {
std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n') out += "\\n";
    else if (c == '"') out += "\\\"";
    else if (c == '\\') out += "\\\\";
    else out += c;
  }
  return out + "\"";
}

// Whole numbers as such, others with up to two decimals.
std::string num(float v) {
  // Rounding comes first so that the choice of decimals below sees the final value: 2.999 becomes
  // 3 and prints as "3", while 2.5 prints as "2.50" and is trimmed to "2.5".
  double r = std::round(static_cast<double>(v) * 100.0) / 100.0;
  if (r == 0) r = 0;  // no "-0"
  // to_chars never reads the process locale, so a dump reads the same on every machine.
  char buf[64];
  auto end = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, r == std::floor(r) ? 0 : 2).ptr;
  std::string s(buf, end);
  // Without the test for a point, "100" would lose its zeros.
  if (s.find('.') != std::string::npos)
    while (s.back() == '0') s.pop_back();
  return s;
}

void dumpObject(SceneObject& o, int depth, std::string& out) {
  // Returning before the recursion leaves out the whole subtree as well.
  if (!o.activeInHierarchy() || o.isPending()) return;
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += o.name();
  std::string comps;
  const std::string* shown = nullptr;
  // Owns the stripped markup, because shown is only a pointer and must stay valid until the line
  // is built.
  std::string worldShown;
  Selectable* selectable = nullptr;
  for (const auto& c : o.components()) {
    if (dynamic_cast<Transform*>(c.get())) continue;
    if (!comps.empty()) comps += ',';
    comps += detail::shortTypeName(typeid(*c));
    // The first component that carries text supplies the text of the line.
    if (!shown) {
      if (auto* field = dynamic_cast<InputField*>(c.get())) shown = &field->text();
      else if (auto* t = dynamic_cast<Text*>(c.get())) shown = &t->displayedText();
      else if (auto* w = dynamic_cast<WorldText*>(c.get())) shown = &(worldShown = markup::strip(w->text()));
    }
    if (!selectable) selectable = dynamic_cast<Selectable*>(c.get());
  }
  if (!comps.empty()) out += " {" + comps + "}";
  if (shown) out += " " + quoted(*shown);
  if (auto r = screenRectTopLeft(o))
    out += " @" + num(r->x) + "," + num(r->y) + " " + num(r->width) + "x" + num(r->height);
  if (selectable) out += selectable->isInteractable() ? " interactable" : " disabled";
  out += '\n';
  for (Transform* child : o.transform().children()) dumpObject(child->object(), depth + 1, out);
}

void dumpScene(const Scene& s, std::string& out) {
  out += "[" + s.name() + "]\n";
  for (SceneObject* root : s.roots()) dumpObject(*root, 1, out);
}
}  // namespace

std::string dumpTree() {
  Engine* e = Engine::currentOrNull();
  if (!e) {
    log::error("dumpTree: no engine");
    return {};
  }
  std::string out;
  for (const auto& s : e->scenes().loaded()) dumpScene(*s, out);
  dumpScene(e->scenes().kept(), out);
  return out;
}

bool writeTreeDump(const std::string& path) {
  std::string text = dumpTree();
  if (path.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return true;
  }
  // Binary mode keeps line ends as plain "\n" on every platform.
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f || !f.write(text.data(), static_cast<std::streamsize>(text.size()))) {
    log::error("cannot write the tree dump to " + path);
    return false;
  }
  return true;
}

}  // namespace engine
