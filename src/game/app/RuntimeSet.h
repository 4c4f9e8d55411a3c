#pragma once

#include "game/Prelude.h"

namespace game {

/// A shared asset that live objects join and leave, so that others can see them without references to each.
/// It is the one kind of asset that changes after loading; its file holds nothing but its `type`.
template <class T>
struct RuntimeSet {
    mutable std::vector<Ref<T>> Items;

    void Add(T* thing) const
    {
        if (std::ranges::find(Items, thing, &Ref<T>::Get) == Items.end())
            Items.emplace_back(thing);
    }

    void Remove(T* thing) const
    {
        if (const auto found = std::ranges::find(Items, thing, &Ref<T>::Get); found != Items.end())
            Items.erase(found);
    }

    void Load(const AssetData&, ReadContext&) {}
};

} // namespace game
