#pragma once

#include "engine/content/Localization.h"
#include "tools/pack/Faults.h"

namespace tools {

/// Gathers the files under strings/ into two tables a language: one that ships with the app, and one that does not.
class StringCatalogue {
public:
    static constexpr std::string_view kFolder = "strings/";
    static constexpr std::string_view kSourceType = "StringSource";

    explicit StringCatalogue(std::vector<engine::Locale> locales) : mLocales(std::move(locales)) {}

    /// Refuses a key that is taken, that lacks a language, or that has one which is not on offer.
    void Add(const engine::AssetData& file, Faults& faults);
    bool Has(const std::string& key) const { return mEntries.contains(key); }
    void ShipWithApp(const std::string& key);

    enum class Delivery { BuiltIn, Downloaded };
    std::vector<engine::AssetData> Tables(Delivery delivery) const;

private:
    struct Entry {
        std::string place;
        Delivery delivery;
        std::map<std::string, std::string> texts;
    };

    std::map<std::string, std::string> ReadTexts(const engine::Value& texts) const;

    std::vector<engine::Locale> mLocales;
    std::map<std::string, Entry> mEntries;
};

} // namespace tools
