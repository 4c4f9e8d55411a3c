/*
 * Captures the screen if the display draws, then shows a sheet whose buttons save the text and
 * picture or cancel. Each step hands onClosed on to the next, and the button that is pressed calls
 * it with the result.
 */
#include "engine/device/ShareSheet.h"

#include "engine/content/Localization.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceSheet.h"
#include "engine/device/Display.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void Keep(const std::string& text, const std::string& picture, const ShareSheet::OnClosed& onClosed)
{
    const std::filesystem::path folder = Application::Get().DataFolder() / "shared";
    // UTC and the invariant culture keep the name independent of the player's time zone and
    // language.
    const std::string name = FormatDate(Time::Utc(), "yyyy-MM-dd-HHmmss", Culture::Invariant());
    try {
        WriteFileOrThrow(folder / (name + ".txt"), text);
        if (!picture.empty())
            WriteFileOrThrow(folder / (name + ".png"), picture);
    } catch (const std::exception& error) {
        // The success call stands outside the try block, so an exception thrown by that callback
        // is not reported as a failed write.
        return onClosed(ShareResult::Failed, error.what());
    }
    onClosed(ShareResult::Completed, "");
}

void Offer(const std::string& text, const std::string& picture, const ShareSheet::OnClosed& onClosed)
{
    Localization& texts = World::Current().Get<Localization>();
    // Captured by copy, since the sheet is answered after Offer has returned and its reference
    // parameters may be gone.
    const auto keep = [=] { Keep(text, picture, onClosed); };
    const auto cancel = [=] { onClosed(ShareResult::Cancelled, ""); };
    const Ref<DeviceSheet> sheet = DeviceSheet::Show(texts.Get("DeviceShareTitle"), text,
                                                     {{"Share", texts.Get("DeviceShareSave"), Unowned(keep)},
                                                      {"Cancel", texts.Get("ButtonCancel"), Unowned(cancel)}});
    sheet->Object().SetName("ShareSheet");
}

} // namespace

void ShareSheet::ShareScreenshot(std::string text, OnClosed onClosed)
{
    if (!Display::Get().IsDrawing())
        return Offer(text, {}, onClosed);
    const std::filesystem::path file = Application::Get().CacheFolder() / "screenshot.png";
    // A failed capture still offers the text, with an empty picture that Keep does not write.
    Display::Get().Capture(
        file, Unowned([=](bool saved) { Offer(text, saved ? ReadFile(file).value_or("") : "", onClosed); }));
}

} // namespace engine
