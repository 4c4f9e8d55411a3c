/*
 * Hands out layer indices from one table shared by the whole process and filled from the front, so
 * a name's index depends on the order in which names are first used.
 */
#include "engine/scene/Layer.h"

namespace engine {
namespace {

std::array<std::string, Layer::kCount>& Names()
{
    static std::array<std::string, Layer::kCount> names{"Default"};
    return names;
}

} // namespace

Layer Layer::Named(std::string_view name)
{
    for (std::uint8_t index = 0; index < kCount; ++index) {
        std::string& held = Names()[index];
        // An empty slot means that no earlier one matched: with only "Default" held, "Water" takes
        // index 1.
        if (held.empty())
            held = name;
        if (held == name)
            return {index};
    }
    throw DataError(fmt::format("no room for the layer '{}'", name));
}

const std::string& Layer::Name() const
{
    return Names()[index];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names)
{
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask.With(Layer::Named(name));
    return mask;
}

void Codec<LayerMask>::Read(const Value& value, LayerMask& mask, ReadContext&)
{
    if (value.IsText() && value.AsText() == "all") {
        mask = LayerMask::All();
        return;
    }
    // The list replaces what the mask held instead of adding to it.
    mask = {};
    for (const Value& name : value.Items())
        mask = mask.With(Layer::Named(name.AsText()));
}

} // namespace engine
