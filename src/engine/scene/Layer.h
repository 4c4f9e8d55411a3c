#pragma once

#include "engine/core/Reflect.h"

namespace engine {

/// One of up to 32 named groups of objects, by which cameras and physics choose. A name gets its index at first use.
struct Layer {
    static constexpr int kCount = 32;

    /// 0 is "Default".
    std::uint8_t index = 0;

    static Layer Named(std::string_view name);
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;
};

/// A set of layers. In content: a list of names, or "all".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(Layer layer) const { return bits >> layer.index & 1; }
    LayerMask With(Layer layer) const { return {bits | 1u << layer.index}; }
    LayerMask Without(Layer layer) const { return {bits & ~(1u << layer.index)}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct Codec<Layer> {
    static void Read(const Value& value, Layer& layer, ReadContext&) { layer = Layer::Named(value.AsText()); }
};

template <>
struct Codec<LayerMask> {
    static void Read(const Value& value, LayerMask& mask, ReadContext&);
};

} // namespace engine
