#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Value.h"

#include <map>
#include <variant>

namespace engine {

class World;

/// Texts, integers and floats by key, kept in one file. A value read as another type than it was set as is absent.
class Preferences final : public Tracked {
public:
    /// Opens "preferences.json" in the application's data folder. Without such a folder it keeps values in memory only.
    explicit Preferences(World& world);
    /// A damaged file is renamed out of the way and the store starts empty.
    explicit Preferences(std::filesystem::path file);

    static Preferences& Get();

    bool Has(std::string_view key) const { return mValues.contains(key); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;

    void SetString(std::string_view key, std::string_view text);
    void SetInt(std::string_view key, int number);
    void SetFloat(std::string_view key, float number);
    void Delete(std::string_view key);

    /// Writes the changes in one step: a kill leaves the old values or the new ones. A failure is logged, and the next
    /// call tries again.
    void Save();

private:
    using Entry = std::variant<std::string, int, float>;

    void Load();
    void SetAside();
    void Set(std::string_view key, Entry entry);
    template <class T>
    const T* Find(std::string_view key) const;

    std::filesystem::path mFile;
    std::map<std::string, Entry, std::less<>> mValues;
    bool mChanged = false;
};

} // namespace engine
