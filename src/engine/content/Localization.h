#pragma once

#include "engine/content/AssetLibrary.h"
#include "engine/core/TextFormat.h"

#include <unordered_map>

namespace engine {

struct Locale {
    /// "en", "de", "ja".
    std::string code;
    /// In its own language.
    std::string name;
};
BOOST_DESCRIBE_STRUCT(Locale, (), (code, name))

/// The languages on offer, the default one first.
struct LocaleList {
    static constexpr std::string_view kKey = "locales";

    std::vector<Locale> locales;
};
BOOST_DESCRIBE_STRUCT(LocaleList, (), (locales))

/// The texts of one language, which the packer gathers from every file under strings/.
struct StringTable {
    /// The table that ships with the app, and the one that is downloaded.
    static std::string BuiltInKey(std::string_view locale) { return fmt::format("strings/builtin-{}", locale); }
    static std::string DownloadedKey(std::string_view locale) { return fmt::format("strings/table-{}", locale); }

    void Load(const AssetData& data, ReadContext& context);

    std::unordered_map<std::string, std::string> texts;
};

/// The selected language and its texts: `world.Get<Localization>()`.
class Localization final : public Tracked {
public:
    explicit Localization(World& world);
    ~Localization() override;

    const std::vector<Locale>& AvailableLocales();
    /// At first the desktop's language when that is on offer, or else the default one.
    const Locale& SelectedLocale();
    /// Also sets the current `Culture`. A code that is not on offer changes nothing and gives false.
    bool SelectLocale(std::string_view code);

    /// Null for a key that no table at hand has. Before the download only the built-in texts are at hand.
    const std::string* Find(std::string_view key);
    /// In another language, or in the selected one when that is not on offer.
    const std::string* Find(std::string_view key, std::string_view localeCode);
    /// The key itself when it has no text.
    std::string Get(std::string_view key);
    template <class... Args>
    std::string Get(std::string_view key, const Args&... args)
    {
        return Format(Get(key), args...);
    }

    /// Reads the tables again. The content system calls it when more content has arrived.
    void Reload();

    /// Raised when another locale is selected.
    Event<const Locale&> OnLocaleChanged;
    /// Raised then too, and when the tables were read again: whatever shows a text looks it up anew.
    Event<> OnTextsChanged;

private:
    void EnsureLoaded();
    const std::vector<Asset<StringTable>>& TablesOf(const std::string& localeCode);

    AssetLibrary& mAssets;
    std::vector<Locale> mLocales;
    Locale mSelected;
    std::map<std::string, std::vector<Asset<StringTable>>> mTables;
    bool mLoaded = false;
    bool mChosen = false;
};

} // namespace engine
