/*
 * Loads assets through the engine's own library to find out what is wrong with them and what they
 * pull in. The checker is itself the library's source, so each lookup passes through Find, which
 * records the key as needed. Names that assets merely mention are gathered during Check and looked
 * up later by CheckMentions, which therefore has to follow the Check calls. Errors go to the
 * shared Faults, and the checks carry on with the next item.
 */
#include "tools/pack/ContentChecker.h"

#include "engine/content/ContentRule.h"
#include "engine/content/NamesInCode.h"
#include "engine/scene/World.h"
#include "tools/pack/StringCatalogue.h"

namespace tools {
namespace {

constexpr std::string_view kStringCategory = "string";

} // namespace

ContentChecker::ContentChecker(const AssetMap& assets, Faults& faults) : mAssets(assets), mFaults(faults)
{
    // Keys are indexed once, here. An asset put into the map later is not found by this checker.
    for (const auto& entry : assets)
        mKeys.Add(entry.first);
}

ContentChecker::Needs ContentChecker::Check(const std::vector<std::string>& keys)
{
    // A world that has loaded nothing yet asks for everything that these assets need.
    engine::World world;
    world.Assets().SetSource(this);
    world.Assets().OnMention.Add(
        engine::Unowned([this](std::string_view category, const std::string& name, const std::string& place) {
            // Mentions pile up over all calls of Check, and the set keeps an equal mention from
            // the same place once.
            mMentions.insert({std::string(category), name, place});
            if (category == kStringCategory)
                mNeeds.strings.insert(name);
        }));
    // Needs start afresh with each call, so the result covers these keys together and nothing from
    // an earlier call.
    mNeeds = {};
    for (const std::string& key : keys) {
        try {
            world.Assets().Check(key);
            engine::CheckContentRules(world.Assets(), key);
        } catch (const std::exception& error) {
            // One bad asset does not stop the rest. Each given key must be in the asset map, or
            // at() throws out of this handler.
            mFaults.Add(mAssets.at(key)->file, error.what());
        }
    }
    return mNeeds;
}

void ContentChecker::CheckMentions(const StringCatalogue& strings)
{
    engine::World world;
    world.Assets().SetSource(this);
    for (const auto& [category, name, place] : mMentions) {
        try {
            if (!(category == kStringCategory ? strings.Has(name) : engine::NameExists(world, category, name)))
                mFaults.Add(place, fmt::format("there is no {} '{}'", category, name));
        } catch (const std::exception& error) {
            mFaults.Add(place, error.what());
        }
    }
}

void ContentChecker::CheckNamesInCode(const std::vector<engine::NamesInCode>& declarations)
{
    engine::World world;
    world.Assets().SetSource(this);
    for (const engine::NamesInCode& declared : declarations) {
        try {
            for (const std::string& name : declared.names(world)) {
                if (!engine::NameExists(world, declared.category, name))
                    mFaults.Add(declared.place,
                                fmt::format("there is no {} '{}', which the code asks for", declared.category, name));
            }
        } catch (const std::exception& error) {
            mFaults.Add(declared.place, error.what());
        }
    }
}

std::map<std::string, std::string> ContentChecker::Export()
{
    engine::World world;
    world.Assets().SetSource(this);
    std::map<std::string, std::string> files;
    for (const engine::ContentExport& wanted : engine::ContentExports()) {
        if (world.Assets().Has(wanted.sourceKey))
            files.emplace(wanted.file, wanted.make(world.Assets()));
    }
    return files;
}

std::shared_ptr<const engine::AssetData> ContentChecker::Find(std::string_view key)
{
    if (const std::string* whole = mKeys.Resolve(key)) {
        mNeeds.assets.insert(*whole);
        return mAssets.at(*whole);
    }
    // A key that does not resolve but ends several known keys is an error that lists them, while
    // one that matches nothing gives null.
    if (const std::vector<std::string> candidates = mKeys.EndingIn(key); !candidates.empty())
        throw engine::DataError(fmt::format("'{}' could be {}", key, fmt::join(candidates, " or ")));
    return nullptr;
}

} // namespace tools
