/*
 * Compile-time colour constants written as 0xRRGGBB: buttonRed, 0xff0000, has its first byte, red,
 * at 255 and the other two at 0.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

/// The game's palette.
struct AppColors {
    /// By seat number less one.
    static constexpr std::array<Color, 4> mPlayerColors{Color::FromHex(0x289003), Color::FromHex(0xaf4c00),
                                                        Color::FromHex(0x6f32c4), Color::FromHex(0x9b008a)};
    static constexpr Color mSlowEffectColor = Color::FromHex(0x1a71ff);

    static constexpr Color buttonGreen = Color::FromHex(0x035e1a);
    static constexpr Color buttonRed = Color::FromHex(0xff0000);
    static constexpr Color buttonGrey = Color::FromHex(0xd3d3d3);
    static constexpr Color buttonYellow = Color::FromHex(0xf7cc23);
    static constexpr Color buttonOrange = Color::FromHex(0xff7512);

    static constexpr Color textBlue = Color::FromHex(0x0000ff);
    static constexpr Color textLightGreen = Color::FromHex(0x00db26);
    static constexpr Color textYellow = Color::FromHex(0xd6f900);
    // Equal to buttonGrey but a constant of its own, so changing one leaves the other as it was.
    static constexpr Color textGrey = Color::FromHex(0xd3d3d3);
    static constexpr Color textLightRed = Color::FromHex(0xef5839);

    static constexpr Color starOn = Color::FromHex(0xffffff);
    // An even grey, each channel at 0x96, or 150 of 255, against the full white of starOn.
    static constexpr Color starOff = Color::FromHex(0x969696);
};

} // namespace game
