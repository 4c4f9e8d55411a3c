#pragma once

#include "engine/net/shared/NetworkComponent.h"

namespace engine {

/// State of a shared component that the host writes and every peer reads. Its changes keep their order among the
/// remote calls. The values that come with a spawn raise no event.
class Replicated {
public:
    Replicated(const Replicated&) = delete;
    Replicated& operator=(const Replicated&) = delete;

protected:
    explicit Replicated(NetworkComponent& component);
    ~Replicated() = default;

    /// Sends a change to the clients. On a client it logs an error and returns false.
    bool Publish(std::string change) const;

private:
    friend class NetworkComponent;
    friend class NetworkManager;

    virtual void Save(WireWriter& writer) const = 0;
    virtual void Load(WireReader& reader) = 0;
    virtual void Receive(std::string_view change) = 0;
    virtual void Reset() = 0;

    NetworkComponent& mComponent;
    std::uint8_t mIndex;
};

/// NetworkVariable<std::uint8_t> timeLeftCounter{this};
template <class T>
class NetworkVariable final : public Replicated {
public:
    explicit NetworkVariable(NetworkComponent* component) : Replicated(*component) {}

    const T& Get() const { return mValue; }
    /// Setting the value that it has does nothing.
    void Set(T value)
    {
        if (value != mValue && Publish(ToWire(value)))
            Apply(std::move(value));
    }

    /// The previous and the new value, on every peer.
    Event<T, T> OnChange;

private:
    void Apply(T value) { OnChange.Raise(std::exchange(mValue, value), value); }

    void Save(WireWriter& writer) const override { writer.Write(mValue); }
    void Load(WireReader& reader) override { mValue = reader.Read<T>(); }
    void Receive(std::string_view change) override { Apply(FromWire<T>(change)); }
    void Reset() override { mValue = T{}; }

    T mValue{};
};

enum class ListChange : std::uint8_t { Add, Remove, Value, Clear };

template <class T>
struct NetworkListEvent {
    ListChange kind = ListChange::Clear;
    /// Both mean nothing for `Clear`. For `Remove`, they are what was removed.
    int index = 0;
    T value{};
};

template <class T>
class NetworkList final : public Replicated {
public:
    explicit NetworkList(NetworkComponent* component) : Replicated(*component) {}

    int Count() const { return int(mItems.size()); }
    const T& operator[](int index) const { return mItems.at(index); }
    const std::vector<T>& Items() const { return mItems; }
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

    void Add(T item) { Change({ListChange::Add, Count(), std::move(item)}); }
    void Set(int index, T item) { Change({ListChange::Value, index, std::move(item)}); }
    void RemoveAt(int index) { Change({ListChange::Remove, index, mItems.at(index)}); }

    /// After each change, on every peer. `Clear` comes when the network starts anew.
    Event<const NetworkListEvent<T>&> OnChange;

private:
    void Change(const NetworkListEvent<T>& change)
    {
        if (Publish(ToWire(change.kind, change.index, change.value)))
            Apply(change);
    }

    void Apply(const NetworkListEvent<T>& change)
    {
        const bool held = change.index >= 0 && change.index < Count();
        if (change.kind == ListChange::Add && change.index == Count())
            mItems.push_back(change.value);
        else if (change.kind == ListChange::Value && held)
            mItems[change.index] = change.value;
        else if (change.kind == ListChange::Remove && held)
            mItems.erase(mItems.begin() + change.index);
        else
            throw DataError("the change does not fit the list");
        OnChange.Raise(change);
    }

    void Save(WireWriter& writer) const override { writer.Write(mItems); }
    void Load(WireReader& reader) override { mItems = reader.Read<std::vector<T>>(); }
    void Receive(std::string_view bytes) override
    {
        WireReader reader(bytes);
        const NetworkListEvent<T> change{reader.Read<ListChange>(), reader.Read<int>(), reader.Read<T>()};
        reader.ExpectEnd();
        Apply(change);
    }
    void Reset() override
    {
        mItems.clear();
        OnChange.Raise({});
    }

    std::vector<T> mItems;
};

} // namespace engine
