#pragma once

#include "game/social/season/SeasonPassRows.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

struct Cosmetic;

/// Null for an amount, and for an item that the catalogues lack.
const Cosmetic* CosmeticOfAward(SeasonPassAwardType type, int bitPos);

/// An award in small: its picture or, for a title, the word for one.
void ShowAwardPicture(SeasonPassAwardType type, int bitPos, Image& image, Text& titleText);

/// Flies coins or gems from that point to the wallet, and does nothing for any other award.
void StreamAward(SeasonPassAwardType type, const Vec3& from);

/// After a claim, since the player may own something new.
void ForgetWhatIsOwned();

} // namespace game
