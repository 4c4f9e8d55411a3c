#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <filesystem>
#include <memory>

namespace engine {

class World;

enum class ScreenOrientation { Portrait, Landscape };
BOOST_DESCRIBE_ENUM(ScreenOrientation, Portrait, Landscape)

/// The window and its OpenGL ES context. Until it is opened the game runs unseen: there is a size, and nothing to draw
/// on.
class Display final : public Tracked {
public:
    enum class Surface { Window, Offscreen };

    explicit Display(World& world);
    ~Display() override;
    static Display& Get();

    /// Whether this machine can show a window.
    static bool IsAvailable();
    /// Before any system that draws is made. Throws `std::runtime_error` when it cannot.
    void Open(Surface surface, const std::string& title);

    /// There is a context. Once true, it stays true for the life of the world.
    bool CanDraw() const { return mWindow != nullptr; }
    /// This frame will be looked at. It is not while the window is minimised, or while a script hurries on.
    bool IsDrawing() const { return CanDraw() && !mSkipDrawing && !mMinimised; }
    void SkipDrawing(bool skip) { mSkipDrawing = skip; }
    /// Saves the next frame that is drawn as a PNG, and then says whether that worked.
    void Capture(std::filesystem::path file, Callback<bool> done);

    /// In pixels.
    int Width() const { return mSize.x; }
    int Height() const { return mSize.y; }
    Vec2 Size() const { return mSize; }
    float Aspect() const { return float(mSize.x) / float(mSize.y); }
    void Resize(int width, int height);
    Event<> OnResized;

    ScreenOrientation Orientation() const;
    /// The part that no notch covers; on a desktop, all of it.
    Rect SafeArea() const;
    /// The margins that a phone's notch would take from the left and right, in pixels.
    void SetSafeMargins(float left, float right) { mSafeMargins = {left, right}; }
    int RefreshRate() const;
    /// 0 when it is unknown.
    float DotsPerInch() const;
    /// What a screen of that density would report, in place of the platform's own word; 0 goes back to that.
    void SetDotsPerInch(float dots) { mDotsPerInch = dots; }
    /// The graphics driver's own words, or "None".
    std::string GraphicsName() const;
    std::string GraphicsVersion() const;
    void KeepAwake(bool awake);

    /// Lets the keyboard and the input method send text; the candidates appear by the given rectangle, in pixels.
    void BeginTextEntry(const Rect& field);
    void EndTextEntry();
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    /// Hands the window's events to `Input` and `Application`.
    void PumpEvents();

private:
    struct Window;

    void Present();
    bool SaveFrame(const std::filesystem::path& file) const;
    void TakeSize(glm::ivec2 size);

    World& mWorld;
    std::unique_ptr<Window> mWindow;
    glm::ivec2 mSize{1280, 720};
    Vec2 mSafeMargins{};
    float mDotsPerInch = 0;
    bool mSkipDrawing = false;
    bool mMinimised = false;
    std::string mClipboard;
    std::filesystem::path mCaptureFile;
    Callback<bool> mCaptureDone;
};

} // namespace engine
