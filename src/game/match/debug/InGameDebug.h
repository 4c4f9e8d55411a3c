#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "game/Prelude.h"

namespace game {

/// The match's debug panel: every seat's statistics, and on the host a way to hand out power-ups.
class InGameDebug final : public Component {
public:
    /// The numbers are those of `BFM_Enums::Powerup`.
    enum class SliderPowerups { Random = -1, BigShot = 0, Uzi = 2, IonCannon = 4, Eject = 8 };
    BOOST_DESCRIBE_NESTED_ENUM(SliderPowerups, Random, BigShot, Uzi, IonCannon, Eject)

    Ref<Dropdown> mDropdown;
    /// In the order of the drop-down's options.
    std::vector<Ref<SceneObject>> mSections;
    /// By seat. Those that are missing are copied from the first.
    std::vector<Ref<Text>> mPlayerStatText;
    Ref<Slider> mPowerupSlider;
    Ref<Text> mPowerupSliderText;
    Ref<Slider> mPlayerSlider;
    Ref<Text> mPlayerSliderText;

    void OnDropdownChange(int aNewSection);
    void OnSliderPowerup(float position);
    void OnSliderPlayerNumber(float seat);
    void OnButtonAssignPowerup();

private:
    void ShowStatistics();
    void ShowPowerups();
};
BOOST_DESCRIBE_STRUCT(InGameDebug, (Component),
                      (mDropdown, mSections, mPlayerStatText, mPowerupSlider, mPowerupSliderText, mPlayerSlider,
                       mPlayerSliderText, OnDropdownChange, OnSliderPowerup, OnSliderPlayerNumber,
                       OnButtonAssignPowerup))

} // namespace game
