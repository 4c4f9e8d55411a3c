/*
 * Imports a source file, or gives back what an earlier import of the same inputs left in the cache
 * folder. The fingerprint of all inputs is the file's name there, so a changed input leads to
 * another file and nothing has to be invalidated. Kept assets are stored as an engine bundle.
 */
#include "tools/pack/ImportCache.h"

#include "engine/content/Bundle.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <openssl/sha.h>

namespace tools {
namespace {

using engine::AssetData;

std::string Hash(std::string_view bytes)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Fingerprint(const Importer& importer, const SourceFile& source)
{
    std::string inputs = fmt::format("{} {} {} {} {}", typeid(importer).name(), importer.Version(), source.file,
                                     source.key, Hash(source.bytes));
    // The importer's other files count by content, in the order it lists them. A missing one adds
    // "absent", so the fingerprint changes once the file appears.
    for (const std::filesystem::path& file : importer.AlsoReads(source)) {
        const std::optional<std::string> bytes = engine::ReadFile(file);
        inputs += bytes ? Hash(*bytes) : "absent";
    }
    return Hash(inputs);
}

AssetData WithPayload(AssetData data, std::string payload)
{
    // The payload sits behind a shared pointer, so copies of the asset share one string.
    data.readPayload = [held = std::make_shared<std::string>(std::move(payload))] { return *held; };
    return data;
}

/// Nothing when the file is missing or damaged.
std::optional<std::vector<AssetData>> ReadKept(const std::filesystem::path& file)
{
    try {
        engine::Bundle bundle(file);
        std::vector<AssetData> assets;
        for (const std::string& key : bundle.Keys()) {
            const auto data = bundle.Find(key);
            // The payload is read now and held in memory, so a damaged one shows up here and leads
            // to a new import.
            assets.push_back(WithPayload(*data, data->readPayload()));
        }
        return assets;
    } catch (const engine::DataError&) {
        return std::nullopt;
    }
}

} // namespace

std::vector<AssetData> ImportCache::Import(const Importer& importer, const SourceFile& source)
{
    const std::filesystem::path file = mFolder / Fingerprint(importer, source);
    if (auto kept = ReadKept(file))
        return std::move(*kept);

    // Counted before the importer runs, so an import that throws counts as well, while a kept
    // result does not.
    ++mImportCount;
    std::vector<AssetData> assets;
    for (ImportedAsset& made : importer.Import(source)) {
        if (std::ranges::count(assets, made.key, &AssetData::key) > 0)
            throw engine::DataError(fmt::format("it gives the key '{}' twice", made.key));
        assets.push_back(
            WithPayload({made.key, source.file, made.type, std::move(made.document)}, std::move(made.payload)));
    }
    std::vector<const AssetData*> all;
    for (const AssetData& asset : assets)
        all.push_back(&asset);
    // A failed write costs only time: the assets are still returned, and the next run imports them
    // again.
    if (!engine::WriteFileAtomically(file, engine::Bundle::Write(all)))
        engine::Log::Warning("{} cannot be written, so {} will be imported again", file.string(), source.file);
    return assets;
}

} // namespace tools
