/*
 * Declares a component that holds the widgets of a loading panel for other code to fill, and
 * writes to just one of them itself.
 */
#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// The labels and bars of the start-up loading panel.
class LoadingCanvasController final : public Component {
public:
    // May be unset, like the other widgets here, so test before use.
    OptionalRef<Text> ProgressText;
    OptionalRef<Text> MarketingText;
    OptionalRef<Text> ItemText;
    OptionalRef<Slider> TotalProgressSlider;
    OptionalRef<Slider> ItemProgressSlider;
    OptionalRef<Text> LicenseText;
    OptionalRef<Text> DownloadShortName;
    /// Shows the game's version.
    OptionalRef<Text> PlayerId;

private:
    void OnStart() override;
};
// Reflection sees just the members listed here.
BOOST_DESCRIBE_STRUCT(LoadingCanvasController, (Component),
                      (ProgressText, MarketingText, ItemText, TotalProgressSlider, ItemProgressSlider, LicenseText,
                       DownloadShortName, PlayerId))

} // namespace game
