/*
 * Plays an input script into a running engine and writes the screenshots and tree dumps that the
 * script or the launcher options ask for. At the Time phase the lines that have come due are
 * applied: most queue input or application events, while captures are only noted down. The
 * EndOfFrame phase then carries out the noted captures, so they show the finished frame. Captures
 * tied to the end of the run wait for quitting. Two cursors into sorted index lists only move
 * forward, so a line runs once.
 */
#include "engine/backend/ScriptedRun.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/backend/TreeDump.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiModule.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"

namespace engine {

namespace {
// The parser yields plain numbers that apply casts straight to KeyCode. These samples stop the
// build if the enum's numbering moves away from them.
static_assert(static_cast<int>(KeyCode::Escape) == 27 && static_cast<int>(KeyCode::UpArrow) == 273 &&
                  static_cast<int>(KeyCode::LeftArrow) == 276 && static_cast<int>(KeyCode::A) == 'a',
              "script key names follow the input key codes");

// Null when there is no current engine or it has no input module; apply then skips the input
// commands.
InputModule* input() {
  Engine* e = Engine::currentOrNull();
  return e ? e->findModule<InputModule>() : nullptr;
}

InputEvent event(InputEvent::Kind kind, Vector2 position = {}, KeyCode key = KeyCode::None) {
  InputEvent e;
  e.kind = kind;
  // Scripted pointer events built here share finger 0, so down, move and up belong to one touch.
  e.finger = 0;
  e.position = position;
  e.key = key;
  return e;
}

// Where a click on an object lands: the centre of its UI rect, else of its collider as the main
// camera sees it.
std::optional<Vector2> clickPoint(SceneObject& o) {
  if (auto r = screenRectOf(o)) return r->center();
  auto* collider = o.getComponent<Collider2D>();
  Camera* cam = Camera::main();
  if (!collider || !cam) return std::nullopt;
  Vector2 c = collider->worldShape().center;
  Vector3 s = cam->worldToScreenPoint(Vector3{c.x, c.y, 0});
  return Vector2{s.x, s.y};
}

}  // namespace

ScriptedRun::ScriptedRun(Engine& engine, RunOptions options, InputScript script)
    : engine_(engine), options_(std::move(options)), script_(std::move(script)) {
  // The lists hold indices into script_.lines, not copies, so sorting the indices later brings
  // back file order.
  for (std::size_t i = 0; i < script_.lines.size(); ++i) (script_.lines[i].atTime ? byTime_ : byFrame_).push_back(i);
  const auto& lines = script_.lines;
  std::stable_sort(byFrame_.begin(), byFrame_.end(),
                   [&](std::size_t a, std::size_t b) { return lines[a].frame < lines[b].frame; });
  std::stable_sort(byTime_.begin(), byTime_.end(),
                   [&](std::size_t a, std::size_t b) { return lines[a].seconds < lines[b].seconds; });
}

// The script is loaded before anything is installed, so a bad file leaves the engine as it was.
// Without a script the run is installed all the same, since it also serves the screenshot and dump
// options.
bool ScriptedRun::install(Engine& engine, const RunOptions& options, std::string& error) {
  InputScript script;
  if (!options.inputScript.empty()) {
    auto loaded = InputScript::load(options.inputScript, error);
    if (!loaded) return false;
    script = std::move(*loaded);
  }
  engine.install(std::make_unique<ScriptedRun>(engine, options, std::move(script)), {Phase::Time, Phase::EndOfFrame});
  return true;
}

Vector2 ScriptedRun::toScreen(Vector2 topLeft) {
  return {topLeft.x, static_cast<float>(Screen::height()) - topLeft.y};
}

void ScriptedRun::phase(Phase p) {
  if (p == Phase::Time) {
    const TimeState& t = engine_.timeState();
    due_.clear();
    // Uses >=, not ==, so a line whose frame has already passed still runs at the next chance.
    while (nextByFrame_ < byFrame_.size() && t.frameCount >= script_.lines[byFrame_[nextByFrame_]].frame)
      due_.push_back(byFrame_[nextByFrame_++]);
    // The same tolerance as timed waits, so "at 1" with a 0.02 s step is frame 50, not 51.
    while (nextByTime_ < byTime_.size() && t.unscaledTime >= script_.lines[byTime_[nextByTime_]].seconds - 1e-6)
      due_.push_back(byTime_[nextByTime_++]);
    // Needed because due_ was filled from two lists: with line index 4 due by frame and 2 due by
    // time it holds 4, 2, and 2 has to run first.
    std::sort(due_.begin(), due_.end());  // same-frame commands in file order
    for (std::size_t i : due_) apply(script_.lines[i]);
    // The frames captured at their end are drawn; a capture of the last frame needs every one.
    bool captured = !screenshotsDue_.empty();
    for (const auto& s : options_.screenshots) captured = captured || !s.frame || *s.frame == t.frameCount;
    if (captured) engine_.backend().drawThisFrame();
    return;
  }
  if (p != Phase::EndOfFrame) return;
  std::int64_t frame = engine_.frameCount();
  // Paths noted by apply in the Time phase. The list is cleared afterwards, or the same files
  // would be written again next frame.
  for (const std::string& path : screenshotsDue_) takeScreenshot(path);
  screenshotsDue_.clear();
  for (const std::string& path : dumpsDue_) writeTreeDump(path);
  dumpsDue_.clear();
  for (const auto& s : options_.screenshots)
    if (s.frame && *s.frame == frame) takeScreenshot(s.path);
  if (std::find(options_.dumpTreeAt.begin(), options_.dumpTreeAt.end(), frame) != options_.dumpTreeAt.end())
    writeDump("== frame " + std::to_string(frame) + "\n");
}

void ScriptedRun::quitting() {
  // Commands still due at the end (a screenshot on the quitting frame was taken already).
  for (const auto& s : options_.screenshots)
    if (!s.frame) takeScreenshot(s.path);
  // The "== exit" heading is written only when per-frame dumps were asked for too and the parts
  // need telling apart.
  if (options_.dumpTree) writeDump(options_.dumpTreeAt.empty() ? "" : "== exit\n");
}

void ScriptedRun::writeDump(const std::string& header) {
  std::string text = header + dumpTree();
  if (options_.dumpTreeFile.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    return;
  }
  // The first write replaces an old file and later ones append: with dumps at frames 5 and 10 and
  // at exit, one file holds all three.
  auto mode = std::ios::binary | (dumpFileStarted_ ? std::ios::app : std::ios::trunc);
  std::ofstream f(options_.dumpTreeFile, mode);
  if (!f || !f.write(text.data(), static_cast<std::streamsize>(text.size())))
    log::error("cannot write the tree dump to " + options_.dumpTreeFile);
  dumpFileStarted_ = true;
}

void ScriptedRun::takeScreenshot(const std::string& path) {
  // Compared as a string_view, because == on two char pointers would compare addresses. The
  // warning is given once per run, not for each capture.
  if (std::string_view(engine_.backend().name()) == "headless") {
    if (!warnedHeadless_) log::warning("screenshots need the window backend; " + path + " not written");
    warnedHeadless_ = true;
    return;
  }
  engine_.backend().screenshot(path);
}

void ScriptedRun::apply(const ScriptLine& l) {
  using K = ScriptCommand::Kind;
  const ScriptCommand& c = l.command;
  InputModule* in = input();
  std::string where = "input script line " + std::to_string(l.line) + ": ";
  switch (c.kind) {
    case K::Tap:
      if (in) in->tap(toScreen(c.from));
      break;
    case K::Down:
      if (in) in->queue(event(InputEvent::Kind::PointerDown, toScreen(c.from)));
      break;
    case K::Move:
      if (in) in->queue(event(InputEvent::Kind::PointerMove, toScreen(c.from)));
      break;
    case K::Up:
      if (in) in->queue(event(InputEvent::Kind::PointerUp));
      break;
    case K::Drag:
      if (in) in->drag(toScreen(c.from), toScreen(c.to), c.seconds);
      break;
    case K::Click: {
      SceneObject* o = findObject(c.text);
      // Stays empty for a missing object, so clickPoint is not handed a null. An inactive object
      // is reported like a missing one below.
      std::optional<Vector2> at = o ? clickPoint(*o) : std::nullopt;
      if (!o || !o->activeInHierarchy()) {
        log::error(where + "click: no live object '" + c.text + "'");
      } else if (!at) {
        log::error(where + "click: '" + c.text + "' has neither a screen rect nor a collider under the main camera");
      } else if (in) {
        // Passed on without toScreen: that flip is for script coordinates, which count from the
        // top.
        in->tap(*at);
      }
      break;
    }
    case K::Key:
      if (in) in->press(static_cast<KeyCode>(c.key));
      break;
    case K::Text:
      if (in) {
        InputEvent e = event(InputEvent::Kind::Text);
        e.text = c.text;
        in->queue(std::move(e));
      }
      break;
    case K::Pause:
      // Focus goes before the pause and comes back after the resume, so the two commands mirror
      // each other.
      Application::queueFocus(false);
      Application::queuePause(true);
      break;
    case K::Resume:
      Application::queuePause(false);
      Application::queueFocus(true);
      break;
    case K::Focus: Application::queueFocus(c.on); break;
    // An empty path is noted as well; it stands for a dump-tree command without a FILE.
    case K::DumpTree: dumpsDue_.push_back(c.text); break;
    case K::Screenshot: screenshotsDue_.push_back(c.text); break;
    // The loop in phase does not look at this, so lines due in the same frame after the quit are
    // still applied.
    case K::Quit: engine_.quit(); break;
  }
}

}  // namespace engine
