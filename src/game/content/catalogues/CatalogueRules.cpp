// What the game's code takes for granted about the catalogues. The packer refuses content that breaks it.

#include "engine/content/ContentRule.h"
#include "game/content/catalogues/BotDatabaseSO.h"
#include "game/content/catalogues/CosmeticCatalogues.h"
#include "game/content/catalogues/GameLevelDatabaseSO.h"
#include "game/content/catalogues/SeasonPassDatabaseSO.h"
#include "game/match/arena/GameAreaController.h"

namespace game {
namespace {

/// A seat's record carries each bit position as a byte.
constexpr int kHighestBitPos = 255;
/// A bot in every seat.
constexpr std::size_t kFewestBotNames = 4;
/// A match plays two different ones.
constexpr int kFewestActiveLevels = 2;

/// Where an entry of a list was written.
const Value& Source(const AssetData& data, std::string_view list, std::size_t index)
{
    // When the document does not write the list at all, the whole document stands in, so a failure
    // still has a place to point to. A list that is written must hold the index, because `at`
    // throws past its end.
    const Value* written = data.document.Find(list);
    return written ? written->Items().at(index) : data.document;
}

// The key is put together in code and is not written in the document, so the value made for it
// borrows the line of the entry that gave rise to it.
void MentionString(std::string key, const Value& at, ContentReader& reader)
{
    Value name(std::move(key));
    name.SetLine(at.Line());
    reader.Mention("string", name);
}

// `insert` reports false for a number already in the set, so the blame falls on the later entry
// and not on the first holder. With the numbers 3, 5, 3 the failure is placed at index 2.
template <class Entry, class Field>
void RequireUnique(const std::vector<Entry>& entries, Field field, std::string_view list, const AssetData& data,
                   ContentReader& reader)
{
    std::set<int> taken;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (const int number = entries[i].*field; !taken.insert(number).second)
            reader.Fail(Source(data, list, i), fmt::format("{} has the number {} twice", list, number));
    }
}

/// Checks every list of cosmetics that the catalogue has.
template <class Catalogue>
void CheckBitPositions(const AssetData& data, ContentReader& reader)
{
    // `ForEachField` hands over the name of each list along with its member pointer, and the same
    // name finds the list's source in the document. Each list has its own set of taken numbers, so
    // a skin and an outfit may share a bit position, but two skins may not.
    const Asset<Catalogue> catalogue = reader.library.Load<Catalogue>(data.key);
    ForEachField<Catalogue>([&](const char* list, auto field) {
        const auto& entries = *catalogue.*field;
        // Drops the fields that hold no cosmetics, such as `BaseRig` or `Accessories`, at compile
        // time. Without it the template would not compile for the player visuals.
        if constexpr (requires { entries.front().BitPos; }) {
            RequireUnique(entries, &Cosmetic::BitPos, list, data, reader);
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // Both ends are allowed: 0 and 255 pass, while -1 and 256 fail. In a byte, 256
                // would turn into 0 and name another cosmetic.
                if (entries[i].BitPos < 0 || entries[i].BitPos > kHighestBitPos)
                    reader.Fail(Source(data, list, i), fmt::format("a bit position lies in 0 to {}", kHighestBitPos));
            }
        }
    });
}

// A title's text hangs on its bit position alone, so the catalogue never spells out the key. Bit
// position 12 needs the string "Title12", and it is mentioned here on behalf of that entry.
void CheckTitles(const AssetData& data, ContentReader& reader)
{
    CheckBitPositions<TitleDatabaseSO>(data, reader);
    const auto catalogue = reader.library.Load<TitleDatabaseSO>(data.key);
    for (std::size_t i = 0; i < catalogue->Titles.size(); ++i)
        MentionString(TitleDatabaseSO::TextKeyOf(catalogue->Titles[i].BitPos), Source(data, "Titles", i), reader);
}

// `CosmeticsOfType` gives an empty list for a catalogue that is not loaded, so one left out here
// would look like a catalogue without entries. A new catalogue has to be added to this call too.
CosmeticCatalogues LoadCosmetics(AssetLibrary& library)
{
    CosmeticCatalogues all;
    // The fold deduces each catalogue's type from the member it fills and loads it under that
    // type's own `kKey`.
    const auto load = [&]<class... T>(Asset<T>&... catalogues) { ((catalogues = library.Load<T>(T::kKey)), ...); };
    load(all.PlayerVisualDatabase, all.EmojiDatabase, all.EmoteDatabase, all.TitleDatabase, all.BannerDatabase,
         all.PortalDatabase, all.BlasterDatabase);
    return all;
}

// The groups run parallel to `BotClothingChances`, so one index serves both. A group of weight 0
// is never drawn and may be empty: with weights 70, 0, 30, groups 0 and 2 need an item and group 1
// does not. The first group that lacks one throws, so later groups of the same clothing entry are
// not looked at.
void RequireItemInEveryGroup(const BotDatabaseSO& bots, const BotClothingAvailability& available,
                             const CosmeticCatalogues& cosmetics)
{
    const auto groups = bots.ClothingGroups(available, cosmetics);
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if (groups[group].empty() && bots.BotClothingChances[group].mChance != 0)
            throw DataError(
                fmt::format("bots have no {} of the rarities of group {}", NameOf(available.mCosmeticType), group));
    }
}

void CheckBots(const AssetData& data, ContentReader& reader)
{
    const auto bots = reader.library.Load<BotDatabaseSO>(data.key);
    if (bots->Names.size() < kFewestBotNames)
        reader.Fail(data.document, fmt::format("bots need at least {} names", kFewestBotNames));
    // This needs a check of its own: without chances there are no groups, and the loop below would
    // find nothing to object to.
    if (!bots->BotClothing.empty() && bots->BotClothingChances.empty())
        reader.Fail(data.document, "bots that wear anything need BotClothingChances");
    const CosmeticCatalogues cosmetics = LoadCosmetics(reader.library);
    for (std::size_t i = 0; i < bots->BotClothing.size(); ++i)
        reader.Try(Source(data, "BotClothing", i),
                   [&] { RequireItemInEveryGroup(*bots, bots->BotClothing[i], cosmetics); });
}

void CheckLevels(const AssetData& data, ContentReader& reader)
{
    const auto catalogue = reader.library.Load<GameLevelDatabaseSO>(data.key);
    const std::vector<GameLevel>& levels = catalogue->GameLevels;
    RequireUnique(levels, &GameLevel::ID, "GameLevels", data, reader);
    // Inactive levels do not count, however many the list holds, because they are not drawn for
    // matches.
    if (std::ranges::count_if(levels, &GameLevel::Active) < kFewestActiveLevels)
        reader.Fail(data.document, fmt::format("a match needs {} active levels", kFewestActiveLevels));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Value& source = Source(data, "GameLevels", i);
        // The title string is asked for whether or not the level is active.
        MentionString(GameLevelDatabaseSO::TextKeyOf(levels[i].ID), source, reader);
        // Passes on the value as the document writes it, and skips a level that leaves the field
        // out.
        if (const Value* music = source.Find("Music"))
            reader.Mention("sound", *music);
        // The scene is loaded and examined for active levels only, so a level still in the making
        // can stay in the catalogue while it is inactive.
        if (levels[i].Active)
            reader.Try(source,
                       [&] { GameAreaController::RequirePlayable(*reader.library.LoadTemplate(levels[i].Scene)); });
    }
}

void CheckLayouts(const AssetData& data, ContentReader& reader)
{
    // The loaded asset is a temporary that lives until the end of this whole expression, which
    // keeps the reference to `Layouts` valid throughout the call.
    RequireUnique(reader.library.Load<SeasonPassDatabaseSO>(data.key)->Layouts, &SeasonPassLayout::ID, "Layouts", data,
                  reader);
}

// Ties each catalogue type to the function that checks it. Titles are registered with
// `CheckTitles`, which runs the bit position check itself before it turns to the strings.
REGISTER_CONTENT_RULE(PlayerVisualsDatabaseSO, CheckBitPositions<PlayerVisualsDatabaseSO>)
REGISTER_CONTENT_RULE(EmojiDatabaseSO, CheckBitPositions<EmojiDatabaseSO>)
REGISTER_CONTENT_RULE(EmoteDatabaseSO, CheckBitPositions<EmoteDatabaseSO>)
REGISTER_CONTENT_RULE(BannerDatabaseSO, CheckBitPositions<BannerDatabaseSO>)
REGISTER_CONTENT_RULE(PortalDatabaseSO, CheckBitPositions<PortalDatabaseSO>)
REGISTER_CONTENT_RULE(BlasterDatabaseSO, CheckBitPositions<BlasterDatabaseSO>)
REGISTER_CONTENT_RULE(TitleDatabaseSO, CheckTitles)
REGISTER_CONTENT_RULE(BotDatabaseSO, CheckBots)
REGISTER_CONTENT_RULE(GameLevelDatabaseSO, CheckLevels)
REGISTER_CONTENT_RULE(SeasonPassDatabaseSO, CheckLayouts)

} // namespace
} // namespace game
