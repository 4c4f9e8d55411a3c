/*
 * Turns a position into three 16-bit counts of hundredths for the wire, and back into floats on
 * arrival. Only the counts travel, so a received position is rounded and lies between -327.68 and
 * 327.67 on each axis.
 */
#include "game/online/records/ShortVector3.h"

#include "game/app/BF_Logger.h"

namespace game {

ShortVector3::ShortVector3(const Vec3& aVector)
    : x(FloatToShort(aVector.x)), y(FloatToShort(aVector.y)), z(FloatToShort(aVector.z)), mVector(aVector)
{}

std::int16_t ShortVector3::FloatToShort(float value)
{
    using Limits = std::numeric_limits<std::int16_t>;
    const float steps = std::nearbyint(value * PRECISION);
    // Both limits are tested while the value is still a float, because casting one that is out of
    // range is undefined. NaN fails both tests and becomes 0 at the end.
    if (steps > Limits::max()) {
        BF_Logger::LogWarning("FloatToShort {} above max value", steps);
        return Limits::max();
    }
    if (steps < Limits::min()) {
        BF_Logger::LogWarning("FloatToShort {} below min value", steps);
        return Limits::min();
    }
    return std::isnan(steps) ? 0 : std::int16_t(steps);
}

} // namespace game

namespace engine {

using game::ShortVector3;

void WireFormat<ShortVector3>::Write(WireWriter& writer, const ShortVector3& position)
{
    writer.Write(position.x, position.y, position.z);
}

ShortVector3 WireFormat<ShortVector3>::Read(WireReader& reader)
{
    ShortVector3 position;
    position.x = reader.Read<std::int16_t>();
    position.y = reader.Read<std::int16_t>();
    position.z = reader.Read<std::int16_t>();
    // Vector3() reads only this member, so it has to be rebuilt from the counts.
    position.mVector = {ShortVector3::ShortToFloat(position.x), ShortVector3::ShortToFloat(position.y),
                        ShortVector3::ShortToFloat(position.z)};
    return position;
}

} // namespace engine
