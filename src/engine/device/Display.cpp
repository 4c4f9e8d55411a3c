/*
 * Opens an SDL window with an OpenGL ES 3 context, translates SDL's events for the rest of the
 * engine, and shows or saves each finished frame. `Input` calls `PumpEvents` from its own poll,
 * and what `InputOf` makes of an event goes back into the queue of `Input`; `Present` runs later,
 * in the flush phase. The size is known before there is a window, and the methods that need a
 * window check `mWindow` and otherwise do nothing or give a substitute. SDL counts pixels from the
 * top and the engine from the bottom, so heights are turned over wherever a position crosses
 * between them.
 */
#include "engine/device/Display.h"

#include "engine/device/Application.h"
#include "engine/device/Input.h"
#include "engine/scene/World.h"

#include <cstdlib>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr int kUsualRefreshRate = 60;

// The message is put together before the throw unwinds, so SDL's error text is read before the
// destructor of a half-opened `Window` makes further SDL calls.
[[noreturn]] void ThrowSdlError(std::string_view what)
{
    throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
}

// With Ctrl held only the second table counts: Ctrl+A gives `SelectAll` and not `A`, and Ctrl+Left
// gives nothing. A key in neither table is dropped.
std::optional<Key> KeyOf(const SDL_Keysym& pressed)
{
    static const std::map<SDL_Keycode, Key> plain = {{SDLK_ESCAPE, Key::Escape},
                                                     {SDLK_AC_BACK, Key::Escape},
                                                     {SDLK_RETURN, Key::Enter},
                                                     {SDLK_KP_ENTER, Key::Enter},
                                                     {SDLK_TAB, Key::Tab},
                                                     {SDLK_BACKSPACE, Key::Backspace},
                                                     {SDLK_DELETE, Key::Delete},
                                                     {SDLK_LEFT, Key::Left},
                                                     {SDLK_RIGHT, Key::Right},
                                                     {SDLK_UP, Key::Up},
                                                     {SDLK_DOWN, Key::Down},
                                                     {SDLK_HOME, Key::Home},
                                                     {SDLK_END, Key::End},
                                                     {SDLK_a, Key::A},
                                                     {SDLK_d, Key::D}};
    static const std::map<SDL_Keycode, Key> withControl = {
        {SDLK_a, Key::SelectAll}, {SDLK_c, Key::Copy}, {SDLK_x, Key::Cut}, {SDLK_v, Key::Paste}};
    const auto& keys = pressed.mod & KMOD_CTRL ? withControl : plain;
    const auto found = keys.find(pressed.sym);
    return found != keys.end() ? std::optional(found->second) : std::nullopt;
}

/// The first finger arrives as the mouse, so touch needs nothing of its own.
std::optional<InputEvent> InputOf(const SDL_Event& event, int windowHeight)
{
    using Kind = InputEvent::Kind;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        // In a window 720 pixels high, SDL's top row 0 becomes 719 and its bottom row 719 becomes
        // 0.
        return InputEvent{Kind::PointerMove, Vec2(event.motion.x, windowHeight - 1 - event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                          Vec2(event.button.x, windowHeight - 1 - event.button.y)};
    case SDL_MOUSEWHEEL:
        return InputEvent{Kind::Wheel, Vec2(event.wheel.preciseX, event.wheel.preciseY)};
    case SDL_KEYDOWN:
        // A key that is held down keeps sending events, so Backspace goes on deleting. Escape,
        // which is also the back key, counts once for each press.
        if (const auto key = KeyOf(event.key.keysym); key && !(event.key.repeat && key == Key::Escape))
            return InputEvent{.kind = Kind::Key, .key = *key};
        return std::nullopt;
    case SDL_TEXTINPUT:
        return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_TEXTEDITING:
        return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
    default:
        return std::nullopt;
    }
}

std::string GlText(GLenum name)
{
    const GLubyte* text = glGetString(name);
    // `glGetString` gives null when it fails, for instance without a current context, and a
    // `std::string` must not be built from null.
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

struct Display::Window {
    // Also runs when `Open` throws halfway, hence the null checks. The context goes before its
    // window, and the video subsystem last, since both depend on it. An instance may be made only
    // after `SDL_InitSubSystem` has succeeded, because the quit here is its counterpart.
    ~Window()
    {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Surface surface = Surface::Window;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Display::Display(World& world) : mWorld(world)
{
    world.On(FramePhase::Flush).Add(this, &Display::Present);
}

// Defined here, where `Window` is a complete type; `std::unique_ptr` could not delete it from the
// header.
Display::~Display() = default;

Display& Display::Get()
{
    return World::Current().Get<Display>();
}

// Looks only at whether the X11 or Wayland variable is set and not empty. It does not connect, so
// `Open` can still fail afterwards.
bool Display::IsAvailable()
{
    const auto isSet = [](const char* name) { return std::getenv(name) && *std::getenv(name); };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

void Display::Open(Surface surface, const std::string& title)
{
    // SDL picks its driver during initialisation, so the hint has to come first. The override
    // priority makes it win over the environment variable for the same setting.
    if (surface == Surface::Offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The click that brings the window to the front also reaches the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        ThrowSdlError("use the display");
    // From here on, leaving by an exception undoes the initialisation through the destructor of
    // `Window`.
    auto opened = std::make_unique<Window>();
    // SDL falls back on drawing off screen when no display answers, which is of use to a script alone.
    opened->surface = SDL_GetCurrentVideoDriver() == std::string_view("offscreen") ? Surface::Offscreen : surface;
    if (opened->surface != surface && !mWorld.Get<Application>().IsScripted())
        throw std::runtime_error("there is no display to open a window on");
    // SDL reads these attributes when it creates the window and the context, so they must all be
    // set before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    opened->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, mSize.x, mSize.y,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!opened->window)
        ThrowSdlError("open a window");
    SDL_SetWindowMinimumSize(opened->window, kSmallestWidth, kSmallestHeight);
    opened->context = SDL_GL_CreateContext(opened->window);
    if (!opened->context)
        ThrowSdlError("start OpenGL ES 3");
    // SDL 2 can start with text input switched on. Stopping it keeps text events away until
    // `BeginTextEntry` asks for them.
    SDL_StopTextInput();
    // Stored only once everything has worked: after a failure `mWindow` is still null and
    // `CanDraw` stays false.
    mWindow = std::move(opened);
}

// Only one request is kept. It waits in these two members until `Present` reaches a frame that is
// really drawn.
void Display::Capture(std::filesystem::path file, Callback<bool> done)
{
    mCaptureFile = std::move(file);
    mCaptureDone = std::move(done);
}

void Display::Resize(int width, int height)
{
    if (mWindow && mWindow->surface == Surface::Offscreen) {
        // An off-screen surface keeps the size that it was made with, so the context moves to a new one.
        SDL_Window* resized = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
        if (!resized)
            ThrowSdlError("resize the picture");
        // The context is bound to the new window before the old one is destroyed, so it keeps its
        // textures and buffers and is not left on a surface that is gone.
        SDL_GL_MakeCurrent(resized, mWindow->context);
        SDL_DestroyWindow(std::exchange(mWindow->window, resized));
    } else if (mWindow) {
        SDL_SetWindowSize(mWindow->window, width, height);
    }
    // Takes effect at once, with or without a window. If SDL later reports the same size as an
    // event, `TakeSize` sees no change and raises nothing.
    TakeSize({width, height});
}

void Display::TakeSize(glm::ivec2 size)
{
    // At least one pixel each way, so that `Aspect` never divides by zero: 0 by 600 becomes 1 by
    // 600. The new size is stored before `OnResized` is raised, so listeners already read it.
    size = glm::max(size, 1);
    if (std::exchange(mSize, size) != size)
        OnResized.Raise();
}

ScreenOrientation Display::Orientation() const
{
    // A square counts as landscape.
    return mSize.x >= mSize.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

Rect Display::SafeArea() const
{
    // `mSafeMargins` holds the left margin in x and the right one in y. At a width of 1280,
    // margins of 40 and 20 give an area that starts at 40 and is 1220 wide.
    return {{mSafeMargins.x, 0}, Size() - Vec2(mSafeMargins.x + mSafeMargins.y, 0)};
}

int Display::RefreshRate() const
{
    // Zeroed, so that a missing window, a failed query or a rate that SDL does not know all end in
    // the usual rate below.
    SDL_DisplayMode mode{};
    if (mWindow)
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(mWindow->window), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

float Display::DotsPerInch() const
{
    if (mDotsPerInch > 0)
        return mDotsPerInch;
    float diagonal = 0;
    if (mWindow)
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(mWindow->window), &diagonal, nullptr, nullptr);
    return diagonal;
}

std::string Display::GraphicsName() const
{
    return mWindow ? GlText(GL_RENDERER) : "None";
}

std::string Display::GraphicsVersion() const
{
    return mWindow ? GlText(GL_VERSION) : "None";
}

void Display::KeepAwake(bool awake)
{
    if (mWindow)
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Display::BeginTextEntry(const Rect& field)
{
    if (!mWindow)
        return;
    // SDL wants the upper edge, measured from the top. In a window 720 high, a field from 100 to
    // 140 gets y = 720 - 140 = 580 and a height of 40.
    SDL_Rect area{int(field.min.x), mSize.y - int(field.Max().y), int(field.size.x), int(field.size.y)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Display::EndTextEntry()
{
    if (mWindow)
        SDL_StopTextInput();
}

std::string Display::Clipboard() const
{
    if (!mWindow)
        return mClipboard;
    // SDL allocates this text and leaves it to the caller to free with `SDL_free`. With a window
    // the system's clipboard is read, so text copied in other programs is found too.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Display::SetClipboard(const std::string& text)
{
    mClipboard = text;
    if (mWindow)
        SDL_SetClipboardText(text.c_str());
}

void Display::PumpEvents()
{
    for (SDL_Event event; mWindow && SDL_PollEvent(&event);) {
        Application& application = mWorld.Get<Application>();
        // Uses the height as it stands when this event's turn comes, so a resize earlier in the
        // same queue already counts.
        if (std::optional<InputEvent> input = InputOf(event, mSize.y))
            mWorld.Get<Input>().Post(std::move(*input));
        if (event.type == SDL_QUIT)
            application.Quit();
        if (event.type == SDL_APP_LOWMEMORY)
            application.OnLowMemory.Raise();
        if (event.type != SDL_WINDOWEVENT)
            continue;
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            TakeSize({event.window.data1, event.window.data2});
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            // Maximising and restoring both end the pause. While the flag is set, `IsDrawing` is
            // false and `Present` does nothing.
            mMinimised = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
            application.SetPaused(mMinimised);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            application.OnFocus.Raise(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        }
    }
}

void Display::Present()
{
    if (!IsDrawing())
        return;
    // Comes before the swap, after which the contents of the back buffer are undefined. The path
    // is emptied as it is handed over, so the next frame is not saved again.
    if (!mCaptureFile.empty())
        mCaptureDone(SaveFrame(std::exchange(mCaptureFile, {})));
    SDL_GL_SwapWindow(mWindow->window);
}

bool Display::SaveFrame(const std::filesystem::path& file) const
{
    // Four bytes a pixel keep each row a multiple of four, which is OpenGL's default row
    // alignment, so the rows lie without gaps.
    std::vector<std::uint32_t> pixels(std::size_t(mSize.x) * mSize.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, mSize.x, mSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL delivers the bottom row first and an image file starts at the top. With 720 rows, 0
    // is swapped with 719 and finally 359 with 360; with an odd number the middle row stays in
    // place.
    for (int row = 0; row < mSize.y / 2; ++row) {
        const auto lower = pixels.begin() + row * mSize.x;
        std::swap_ranges(lower, lower + mSize.x, pixels.begin() + (mSize.y - 1 - row) * mSize.x);
    }
    using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // The surface borrows the memory of `pixels`, which therefore has to outlive it. The format
    // names its channels from the highest byte down, which on a little-endian machine matches the
    // R, G, B, A bytes that were read. Its X leaves alpha out, so the picture is opaque.
    const SurfacePointer frame(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), mSize.x, mSize.y, 32, mSize.x * 4, SDL_PIXELFORMAT_XBGR8888),
        &SDL_FreeSurface);
    std::error_code error;
    // An error here is not reported by itself: if the folder is missing, saving the PNG fails and
    // the result is false.
    std::filesystem::create_directories(file.parent_path(), error);
    return frame && IMG_SavePNG(frame.get(), file.c_str()) == 0;
}

} // namespace engine
