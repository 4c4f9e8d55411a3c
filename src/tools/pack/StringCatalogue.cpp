/*
 * Gathers translated texts by key and deals them out as one table for each language and delivery.
 * Files come in through `Add`, which reports a bad string and goes on with the next one.
 * `ShipWithApp` may then move a key to the built-in side. `Tables` reads the outcome, so it has to
 * come after both.
 */
#include "tools/pack/StringCatalogue.h"

namespace tools {

using engine::AssetData;
using engine::DataError;
using engine::Locale;
using engine::Value;

void StringCatalogue::Add(const AssetData& file, Faults& faults)
{
    // A null document is not refused here, so a file may be empty.
    if (!file.document.IsMap() && !file.document.IsNull()) {
        faults.Add(file.file, "expected a map of string keys");
        return;
    }
    const Delivery delivery = file.file.ends_with(".builtin.yaml") ? Delivery::BuiltIn : Delivery::Downloaded;
    for (const auto& [key, texts] : file.document.Members()) {
        const std::string place = fmt::format("{}:{}", file.file, texts.Line());
        try {
            // An existing entry is left untouched, so the first definition stays and the message
            // can name its place.
            const auto [entry, isNew] = mEntries.try_emplace(key, Entry{place, delivery});
            if (!isNew)
                throw DataError("it is already defined at " + entry->second.place);
            entry->second.texts = ReadTexts(texts);
        } catch (const DataError& error) {
            faults.Add(place, fmt::format("the string '{}': {}", key, error.what()));
        }
    }
}

std::map<std::string, std::string> StringCatalogue::ReadTexts(const Value& texts) const
{
    std::map<std::string, std::string> byLocale;
    for (const auto& [code, text] : texts.Members()) {
        // In a YAML flow map, `{en: Hello, world}` makes `world` a key of its own, which ends up
        // here as an unknown language.
        if (std::ranges::count(mLocales, code, &Locale::code) == 0)
            throw DataError(fmt::format("'{}' is no language (a text with a comma needs quotes)", code));
        byLocale[code] = text.AsText();
    }
    for (const Locale& locale : mLocales) {
        if (!byLocale.contains(locale.code))
            throw DataError(fmt::format("it has no text in '{}'", locale.code));
    }
    return byLocale;
}

void StringCatalogue::ShipWithApp(const std::string& key)
{
    if (const auto entry = mEntries.find(key); entry != mEntries.end())
        entry->second.delivery = Delivery::BuiltIn;
}

std::vector<AssetData> StringCatalogue::Tables(Delivery delivery) const
{
    std::vector<AssetData> tables;
    // Each language gets its table, even when no string has this delivery.
    for (const Locale& locale : mLocales) {
        const std::string key = delivery == Delivery::BuiltIn ? engine::StringTable::BuiltInKey(locale.code)
                                                              : engine::StringTable::DownloadedKey(locale.code);
        AssetData& table = tables.emplace_back(AssetData{key, key, "StringTable", Value::List()});
        for (const auto& [name, entry] : mEntries) {
            if (entry.delivery == delivery) {
                // Names and texts alternate in one flat list. `at` relies on `ReadTexts` having
                // accepted the entry, as a refused one holds no texts.
                table.document.Append(name);
                table.document.Append(entry.texts.at(locale.code));
            }
        }
    }
    return tables;
}

} // namespace tools
