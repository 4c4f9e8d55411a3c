/*
 * Answers text lookups from tables that are loaded on demand. The queries go through EnsureLoaded,
 * which settles the list of languages and the selected one, and TablesOf loads a language's tables
 * at its first lookup. Reload only clears a flag, so the next query does the work again.
 */
#include "engine/content/Localization.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

REGISTER_ASSET(LocaleList)
REGISTER_ASSET(StringTable)

void StringTable::Load(const AssetData& data, ReadContext&)
{
    const std::vector<Value>& keysAndTexts = data.document.Items();
    // Keys and texts alternate in one flat list. A last key without a text is dropped, and of two
    // equal keys the later text wins.
    for (std::size_t i = 0; i + 1 < keysAndTexts.size(); i += 2)
        texts[keysAndTexts[i].AsText()] = keysAndTexts[i + 1].AsText();
}

Localization::Localization(World& world) : mAssets(world.Assets()) {}

Localization::~Localization()
{
    Culture::SetCurrent(Culture::Invariant().code);
}

const std::vector<Locale>& Localization::AvailableLocales()
{
    EnsureLoaded();
    return mLocales;
}

const Locale& Localization::SelectedLocale()
{
    EnsureLoaded();
    return mSelected;
}

bool Localization::SelectLocale(std::string_view code)
{
    EnsureLoaded();
    const auto locale = std::ranges::find(mLocales, code, &Locale::code);
    if (locale == mLocales.end())
        return false;
    // Set even when this locale is already selected, so that a later Reload keeps it instead of
    // asking the system again.
    mChosen = true;
    if (locale->code != mSelected.code) {
        mSelected = *locale;
        Culture::SetCurrent(mSelected.code);
        OnLocaleChanged.Raise(mSelected);
        OnTextsChanged.Raise();
    }
    return true;
}

const std::string* Localization::Find(std::string_view key)
{
    return Find(key, SelectedLocale().code);
}

const std::string* Localization::Find(std::string_view key, std::string_view localeCode)
{
    EnsureLoaded();
    const auto locale = std::ranges::find(mLocales, localeCode, &Locale::code);
    const std::string wanted(key);
    for (const Asset<StringTable>& table : TablesOf(locale != mLocales.end() ? locale->code : mSelected.code)) {
        if (const auto found = table->texts.find(wanted); found != table->texts.end())
            return &found->second;
    }
    return nullptr;
}

std::string Localization::Get(std::string_view key)
{
    const std::string* text = Find(key);
    return text ? *text : std::string(key);
}

void Localization::Reload()
{
    // Cleared before the event, since handlers look their texts up at once. The old tables go at
    // the next query, so a pointer from Find must not be kept beyond this.
    mLoaded = false;
    OnTextsChanged.Raise();
}

void Localization::EnsureLoaded()
{
    if (std::exchange(mLoaded, true))
        return;
    mLocales.clear();
    Guarded("the list of languages", [this] {
        if (mAssets.Has(LocaleList::kKey))
            mLocales = mAssets.Load<LocaleList>(LocaleList::kKey)->locales;
    });
    if (mLocales.empty())
        mLocales.push_back({"en", "English"});

    const std::string system = Culture::SystemCode();
    // "de-AT" is looked for as "de". Without a hyphen, find gives npos and the code is taken
    // whole.
    const std::string wanted = mChosen ? mSelected.code : system.substr(0, system.find('-'));
    const auto offered = std::ranges::find(mLocales, wanted, &Locale::code);
    mSelected = offered != mLocales.end() ? *offered : mLocales.front();
    Culture::SetCurrent(mSelected.code);
    mTables.clear();
}

const std::vector<Asset<StringTable>>& Localization::TablesOf(const std::string& localeCode)
{
    const auto [entry, isNew] = mTables.try_emplace(localeCode);
    std::vector<Asset<StringTable>>& tables = entry->second;
    // A language without tables keeps its empty entry, so it is not looked for again until
    // EnsureLoaded clears the map.
    if (!isNew)
        return tables;
    // Find takes the first match, so a downloaded text goes before the built-in one.
    for (const std::string& key : {StringTable::DownloadedKey(localeCode), StringTable::BuiltInKey(localeCode)}) {
        Guarded(key, [&] {
            if (mAssets.Has(key))
                tables.push_back(mAssets.Load<StringTable>(key));
        });
    }
    return tables;
}

} // namespace engine
