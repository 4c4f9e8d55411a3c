#pragma once

#include "engine/net/messages/Wire.h"
#include "game/Prelude.h"

namespace game {

/// A position that travels in six bytes, as hundredths. The sender keeps the exact one. As a call's argument it is a
/// `Present<ShortVector3>`.
class ShortVector3 {
public:
    static constexpr float PRECISION = 100;

    ShortVector3() = default;
    explicit ShortVector3(const Vec3& aVector);

    const Vec3& Vector3() const { return mVector; }

    /// Halves go to the even neighbour. What is out of range is limited, with a warning.
    static std::int16_t FloatToShort(float value);
    static float ShortToFloat(std::int16_t steps) { return float(steps) / PRECISION; }

private:
    friend struct WireFormat<ShortVector3>;

    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;
    Vec3 mVector{};
};

} // namespace game

template <>
struct engine::WireFormat<game::ShortVector3> {
    static void Write(WireWriter& writer, const game::ShortVector3& position);
    static game::ShortVector3 Read(WireReader& reader);
};
