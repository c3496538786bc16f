/*
 * Runs the engine in an SDL window. open builds the window, renderer, screen texture, text and
 * audio; then pollEvents turns SDL events into queued engine input, render draws a frame, pace
 * waits for the next one, and close takes it all down. The world and the UI are drawn into a
 * texture of the virtual screen's size, which is then copied letterboxed to the window and also
 * serves screenshots. The state these calls share sits in Impl, whose pointers and flags record
 * what has been set up.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/Letterbox.h"
#include "engine/backend/WindowState.h"
#include "engine/backend/sdl/MixerAudioDevice.h"
#include "engine/backend/sdl/SdlDraw.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {
KeyCode keyFromSdl(SDL_Keycode k) {
  // Letters and digits are cast by value, so KeyCode must give them the same numbers as SDL does.
  if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return static_cast<KeyCode>(k);
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    default: return KeyCode::None;
  }
}

// The real font's metric for text layout while the window is open.
float sdlTextWidth(std::string_view, int size, std::string_view utf8) {
  // With no active SdlText the width is an estimate of half the size per byte: size 20 and 5 bytes
  // give 50.
  SdlText* t = SdlText::active();
  return t ? t->width(size, false, utf8) : 0.5f * static_cast<float>(size) * static_cast<float>(utf8.size());
}
float sdlLineHeight(std::string_view, int size) {
  SdlText* t = SdlText::active();
  return t ? t->lineHeight(size) : 1.2f * static_cast<float>(size);
}

bool textFieldFocused() {
  UiModule* ui = UiModule::find();
  if (!ui) return false;
  SceneObject* o = ui->selected().get();
  if (!o) return false;
  auto* field = o->getComponent<InputField>();
  return field && field->isFocused();
}
}  // namespace

struct SdlBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* screen = nullptr;  // the virtual screen, drawn at its own size
  int screenW = 0, screenH = 0;
  SdlText text;
  std::unique_ptr<SdlDraw> draw;
  bool imageStarted = false;
  bool metricInstalled = false;
  TextMetric previousMetric{};
  bool mouseDown = false;
  WindowState windowState;
  bool textInput = false;
  bool rendered = false;
  Engine* engine = nullptr;
  bool mixer = false;
  Uint64 start = 0;
  // Like start, counted in performance counter ticks, not in seconds.
  Uint64 nextFrame = 0;

  // Fits the virtual screen into the renderer's output, then converts the result to window
  // coordinates, so that it can map mouse positions. render does its own fit, because it needs
  // output pixels.
  Letterbox letterbox() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    Letterbox b = Letterbox::fit(w, h, screenW, screenH);
    // Mouse positions arrive in window coordinates; the output may be larger on high-dpi screens.
    if (ww > 0 && w != ww) {
      // With a window 540 wide and an output 1080 wide, k is 0.5, so a bar of 100 output pixels
      // becomes 50 window units.
      float k = static_cast<float>(ww) / static_cast<float>(w);
      b.x *= k;
      b.y *= k;
      b.width *= k;
      b.height *= k;
      b.scale *= k;
    }
    return b;
  }

  // Makes the screen texture, or makes it again when the engine's screen size has changed. render
  // calls it before drawing, so a resize takes effect on the next drawn frame. After a failure
  // screen is null, and the next call tries again.
  bool ensureScreen() {
    int w = Screen::width(), h = Screen::height();
    if (screen && w == screenW && h == screenH) return true;
    if (screen) SDL_DestroyTexture(screen);
    screen = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    // Stored together with the texture, so that letterboxing and screenshots use the size it
    // really has, even if Screen changes in between.
    screenW = w;
    screenH = h;
    if (!screen) {
      log::error(std::string("cannot create the screen texture: ") + SDL_GetError());
      return false;
    }
    SDL_SetTextureScaleMode(screen, SDL_ScaleModeLinear);  // smooth when the window shrinks it
    return true;
  }
};

SdlBackend::SdlBackend(Options options) : options_(options), impl_(std::make_unique<Impl>()) {}
SdlBackend::~SdlBackend() { close(); }

bool SdlBackend::open(Engine& engine) {
  Impl& m = *impl_;
  m.engine = &engine;
  if (options_.hidden) {
    // The drivers must be chosen before SDL_InitSubSystem below, which is where SDL reads these
    // settings.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    // The window surface without a GL texture behind it: nothing loads EGL or Mesa.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    log::error(std::string("cannot start SDL video: ") + SDL_GetError() +
               " (no display? --hidden runs without one, --headless without SDL)");
    return false;
  }
  // Without a display SDL may settle for a driver that shows nothing: a window nobody sees is
  // not what was asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!options_.hidden && driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
    log::error(std::string("no display to open the window on (SDL video driver '") + driver +
               "'); --hidden runs without one, --headless without SDL");
    return false;
  }
  m.window = SDL_CreateWindow(Application::productName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options_.windowWidth, options_.windowHeight,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m.window) {
    log::error(std::string("cannot open the window: ") + SDL_GetError());
    return false;
  }
  // A hidden window goes straight to the software renderer. For a visible one, software is the
  // fallback when no accelerated renderer can be made.
  if (!options_.hidden) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!m.renderer) {
    log::error(std::string("cannot create a renderer: ") + SDL_GetError());
    return false;
  }
  // Only the PNG bit is tested: missing JPG support does not stop the start.
  if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) == 0) {
    log::error(std::string("cannot start SDL_image: ") + IMG_GetError());
    return false;
  }
  m.imageStarted = true;
  if (!m.ensureScreen()) return false;
  if (!m.text.open(m.renderer)) return false;
  // Saved before it is replaced, so that close can put the earlier metric back.
  m.previousMetric = Text::metric();
  Text::setMetric(TextMetric{&sdlTextWidth, &sdlLineHeight});
  m.metricInstalled = true;
  m.draw = std::make_unique<SdlDraw>(m.renderer, m.text);
  // SDL may begin with text input switched on. Stopping it makes the real state agree with
  // textInput, which pollEvents compares against.
  SDL_StopTextInput();
  m.textInput = false;
  if (Screen::sleepTimeout() == Screen::NeverSleep) SDL_DisableScreenSaver();
  openAudio();
  // The clock starts last, so the time spent opening is not part of clockSeconds.
  m.start = SDL_GetPerformanceCounter();
  m.nextFrame = m.start;
  return true;
}

// Queues what has arrived since the last call and returns false when the run should end, which is
// on a quit event or when there is no window. While the window is minimised the call does not
// return until it is restored or quit.
bool SdlBackend::pollEvents(Engine&) {
  Impl& m = *impl_;
  if (!m.window) return false;
  // Text input follows the focused field.
  bool wantText = textFieldFocused();
  if (wantText != m.textInput) {
    if (wantText) SDL_StartTextInput();
    else SDL_StopTextInput();
    m.textInput = wantText;
  }
  // The mouse acts as finger 0. The letterbox is worked out anew for each event, so positions stay
  // right while the window is being resized.
  auto pointer = [&](InputEvent::Kind kind, int x, int y) {
    InputEvent e;
    e.kind = kind;
    e.finger = 0;
    e.position = m.letterbox().toScreen(static_cast<float>(x), static_cast<float>(y));
    Input::queueEvent(std::move(e));
  };
  SDL_Event ev;
  for (;;) {
    // Read again on each pass, since the events handled below change it. After a restore the loop
    // goes back to polling and drains what is left.
    bool minimised = m.windowState.isMinimised();
    // Waiting up to 100 ms at a time keeps a minimised window from spinning the processor.
    bool got = minimised ? SDL_WaitEventTimeout(&ev, 100) == 1 : SDL_PollEvent(&ev) == 1;
    if (!got) {
      if (minimised) continue;  // no frames while minimised
      break;
    }
    switch (ev.type) {
      case SDL_QUIT: return false;
      case SDL_MOUSEBUTTONDOWN:
        // mouseDown pairs presses with releases: a release whose press was not seen here is
        // dropped, as is a second press without a release.
        if (ev.button.button == SDL_BUTTON_LEFT && !m.mouseDown) {
          m.mouseDown = true;
          pointer(InputEvent::Kind::PointerDown, ev.button.x, ev.button.y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT && m.mouseDown) {
          m.mouseDown = false;
          // The PointerUp event is given no position, so a move to the release point goes ahead of
          // it.
          pointer(InputEvent::Kind::PointerMove, ev.button.x, ev.button.y);
          InputEvent e;
          e.kind = InputEvent::Kind::PointerUp;
          Input::queueEvent(std::move(e));
        }
        break;
      case SDL_MOUSEMOTION:
        pointer(m.mouseDown ? InputEvent::Kind::PointerMove : InputEvent::Kind::Hover, ev.motion.x, ev.motion.y);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Repeats are dropped, so a held key gives a single KeyDown.
        if (ev.key.repeat) break;
        KeyCode k = keyFromSdl(ev.key.keysym.sym);
        if (k == KeyCode::None) break;
        InputEvent e;
        e.kind = ev.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        e.key = k;
        Input::queueEvent(std::move(e));
        break;
      }
      case SDL_TEXTINPUT: {
        InputEvent e;
        e.kind = InputEvent::Kind::Text;
        e.text = ev.text.text;
        Input::queueEvent(std::move(e));
        break;
      }
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN: m.windowState.minimised(); break;
          // Several of these may arrive for one return; restored() acts on the first and ignores
          // the others.
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_EXPOSED: m.windowState.restored(); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: m.windowState.focusLost(); break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: m.windowState.focusGained(); break;
          default: break;
        }
        break;
      default: break;
    }
  }
  return true;
}

double SdlBackend::clockSeconds() {
  if (!impl_->window) return -1.0;
  return static_cast<double>(SDL_GetPerformanceCounter() - impl_->start) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::render(Engine& engine) {
  Impl& m = *impl_;
  const bool wanted = drawWanted_;
  // The request is used up even when nothing gets drawn below, so drawThisFrame counts for one
  // render call only.
  drawWanted_ = false;
  if (options_.hidden && options_.fixedStep && !wanted) return;
  if (!m.renderer || !m.ensureScreen()) return;
  SDL_SetRenderTarget(m.renderer, m.screen);
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
  SDL_RenderClear(m.renderer);
  m.draw->beginFrame(m.screenW, m.screenH);
  m.draw->drawWorld(engine);
  if (UiModule* ui = UiModule::find()) m.draw->drawUi(ui->drawList());
  SDL_RenderSetClipRect(m.renderer, nullptr);
  // From here on the window is the target: it is cleared to dark grey, and the copy below covers
  // all but the letterbox bars.
  SDL_SetRenderTarget(m.renderer, nullptr);
  SDL_SetRenderDrawColor(m.renderer, 16, 16, 16, 255);
  SDL_RenderClear(m.renderer);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m.renderer, &w, &h);
  Letterbox b = Letterbox::fit(w, h, m.screenW, m.screenH);
  SDL_Rect dst{static_cast<int>(std::lround(b.x)), static_cast<int>(std::lround(b.y)),
               static_cast<int>(std::lround(b.width)), static_cast<int>(std::lround(b.height))};
  SDL_RenderCopy(m.renderer, m.screen, nullptr, &dst);
  SDL_RenderPresent(m.renderer);
  m.text.endFrame();
  m.rendered = true;
}

// Waits until the next frame is due. A hidden fixed-step run is not held back.
void SdlBackend::pace(Engine&) {
  Impl& m = *impl_;
  if (!m.window || (options_.hidden && options_.fixedStep)) return;
  int fps = Application::targetFrameRate();
  if (fps <= 0) fps = 60;
  Uint64 freq = SDL_GetPerformanceFrequency();
  Uint64 period = freq / static_cast<Uint64>(fps);
  Uint64 now = SDL_GetPerformanceCounter();
  // The due time moves on by a fixed period instead of being set from now, so a slightly late
  // frame is followed by a shorter wait and the average rate holds.
  m.nextFrame += period;
  if (m.nextFrame + period < now) m.nextFrame = now;  // fell behind: do not rush to catch up
  if (m.nextFrame > now) {
    double wait = static_cast<double>(m.nextFrame - now) / static_cast<double>(freq);
    // The wait is cut to whole milliseconds, so 16.6 becomes 16. The rest is not lost, because
    // nextFrame keeps the exact due time.
    SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }
}

// Reads the virtual screen's texture and not the window, so the picture has the virtual screen's
// size and no letterbox bars, whatever the window size.
bool SdlBackend::screenshot(const std::string& path) {
  Impl& m = *impl_;
  if (!m.renderer || !m.screen || !m.rendered) {
    log::error("screenshot " + path + ": no frame drawn yet");
    return false;
  }
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, m.screenW, m.screenH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surf) {
    log::error(std::string("screenshot: ") + SDL_GetError());
    return false;
  }
  SDL_SetRenderTarget(m.renderer, m.screen);
  int rc = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surf->pixels, surf->pitch);
  // The window becomes the target again whether or not the read succeeded.
  SDL_SetRenderTarget(m.renderer, nullptr);
  bool ok = rc == 0 && IMG_SavePNG(surf, path.c_str()) == 0;
  // A nonzero rc means that reading the pixels failed, which SDL reports; otherwise the PNG could
  // not be saved, which SDL_image reports.
  if (!ok) log::error("screenshot " + path + ": " + (rc ? SDL_GetError() : IMG_GetError()));
  SDL_FreeSurface(surf);
  return ok;
}

void SdlBackend::openAudio() {
  Impl& m = *impl_;
  auto* audio = m.engine->findModule<detail::AudioSystem>();
  if (!audio) return;
  // A machine without a sound device still runs, silent, on the dummy driver.
  bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // SDL can start audio and still list no output, so both cases lead to the dummy driver.
  if (!started || SDL_GetNumAudioDevices(0) == 0) {
    log::warning(std::string("no audio device") + (started ? "" : std::string(" (") + SDL_GetError() + ")") +
                 "; sound is off");
    // The subsystem has to stop before the driver is changed, since the choice is made when it
    // starts.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  }
  auto device = std::make_unique<MixerAudioDevice>();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);  // the device holds its own start of the subsystem
  // On failure the audio system keeps the device it already has.
  if (!device->isOpen()) return;
  audio->setDevice(std::move(device));
  m.mixer = true;
}

// Also runs from the destructor, possibly after an explicit close, so pointers and flags are
// cleared as their resources go.
void SdlBackend::close() {
  Impl& m = *impl_;
  // The mixer closes with the window; anything played after that goes nowhere.
  if (m.mixer && m.engine) {
    if (auto* audio = m.engine->findModule<detail::AudioSystem>())
      audio->setDevice(std::make_unique<testing::NullAudioDevice>());
    m.mixer = false;
  }
  if (m.metricInstalled) {
    Text::setMetric(m.previousMetric);
    m.metricInstalled = false;
  }
  // The order matters: SdlDraw holds a reference to text and frees textures that belong to the
  // renderer, so it goes before both, and the renderer goes before its window.
  m.draw.reset();
  m.text.close();
  if (m.screen) SDL_DestroyTexture(m.screen);
  m.screen = nullptr;
  if (m.renderer) SDL_DestroyRenderer(m.renderer);
  m.renderer = nullptr;
  if (m.window) {
    SDL_DestroyWindow(m.window);
    m.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
  }
  if (m.imageStarted) {
    IMG_Quit();
    m.imageStarted = false;
  }
}

}  // namespace engine
