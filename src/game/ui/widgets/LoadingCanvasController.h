#pragma once

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace game {

/// The labels and bars of the start-up loading panel.
class LoadingCanvasController final : public Component {
public:
    OptionalRef<Text> ProgressText;
    OptionalRef<Text> ItemText;
    OptionalRef<Slider> TotalProgressSlider;
    OptionalRef<Slider> ItemProgressSlider;
};
BOOST_DESCRIBE_STRUCT(LoadingCanvasController, (Component),
                      (ProgressText, ItemText, TotalProgressSlider, ItemProgressSlider))

} // namespace game
