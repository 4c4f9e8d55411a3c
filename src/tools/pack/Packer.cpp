/*
 * Packs source folders into one built-in bundle, downloadable bundles and an index of them.
 * Sources are listed, the plan is read, files are imported on several threads, and the results are
 * merged on one thread into a single map of assets by key. A ContentChecker then follows what the
 * assets load, which settles the contents of the built-in bundle and the dependencies between the
 * others. Problems in the content gather in the report's faults, and output is written only when
 * there are none after the checks.
 */
#include "tools/pack/Packer.h"

#include "engine/content/Bundle.h"
#include "engine/content/ContentIndex.h"
#include "engine/core/Files.h"
#include "tools/pack/BundlePlan.h"
#include "tools/pack/ContentChecker.h"
#include "tools/pack/ImportCache.h"
#include "tools/pack/StringCatalogue.h"
#include "tools/pack/WebPicture.h"
#include "tools/pack/WebVideo.h"

#include <thread>

namespace tools {
namespace {

namespace fs = std::filesystem;
using engine::AssetData;
using engine::ContentIndex;
using engine::DataError;
using engine::Value;

/// The name of the built-in bundle among the others.
const std::string kBuiltIn;

// While importing, one worker has a Source to itself and leaves its assets or its fault there for
// the merge.
struct Source {
    fs::path path;
    /// Its path under its source folder, and its name in messages.
    std::string relative;
    std::string file;

    std::vector<AssetData> assets;
    std::string fault;
};

// `needs` names the other downloadable bundles that hold something these keys load.
struct PlannedBundle {
    std::set<std::string> keys;
    std::set<std::string> needs;
};

/// Reads the packer's own files, where an unknown field is a slip of the pen.
class StrictReader final : public engine::ReadContext {
public:
    StrictReader(std::string file, Faults& faults) : mFile(std::move(file)), mFaults(faults) {}

    // Notes the fault under "file:line" and returns, so one reading can report several.
    void Fail(const Value& at, std::string_view message) override
    {
        mFaults.Add(fmt::format("{}:{}", mFile, at.Line()), message);
    }
    void UnknownField(const Value::Member& member) override
    {
        Fail(member.value, fmt::format("unknown field '{}'", member.name));
    }

private:
    std::string mFile;
    Faults& mFaults;
};

std::string WithoutEndings(const std::string& path)
{
    // The search starts after the last slash, so a dot in a folder's name is left alone:
    // "ui.old/door.sound.yaml" becomes "ui.old/door". Without a slash, rfind's npos plus 1 wraps
    // to 0 and the search starts at the front.
    return path.substr(0, path.find('.', path.rfind('/') + 1));
}

std::string ReadSource(const fs::path& path)
{
    std::optional<std::string> bytes = engine::ReadFile(path);
    if (!bytes)
        throw DataError(fmt::format("{} cannot be read", path.string()));
    return std::move(*bytes);
}

void ImportOne(Source& source, ImportCache& cache)
{
    // Nothing may escape here, since an exception that leaves a thread's function ends the whole
    // program. The fault waits in the source because Faults has no lock.
    try {
        const SourceFile file{WithoutEndings(source.relative), source.file, source.path, ReadSource(source.path)};
        // The importer is not null: ImportSources queues only files that have one.
        source.assets = cache.Import(*Importer::For(source.relative).importer, file);
    } catch (const std::exception& error) {
        source.fault = error.what();
    }
}

class Packer {
public:
    explicit Packer(const PackOptions& options) : mOptions(options) {}

    PackReport Run()
    {
        // The order matters. The plan names the plain folders that importing skips, the strings
        // come out of the imported assets, and the checks mark which strings ship with the app
        // before the tables are made.
        FindSources();
        ReadPlan();
        ImportSources();
        StringCatalogue strings = GatherStrings();
        CheckAndAssign(strings);
        if (!mReport.faults.Any()) {
            AddTables(strings);
            WriteOutput();
        }
        mReport.assets = int(mAssets.size());
        return std::move(mReport);
    }

private:
    void FindSources()
    {
        for (const fs::path& given : mOptions.sources) {
            const fs::path folder = fs::canonical(given);
            // The set sorts the paths, so the order of the sources does not depend on how the file
            // system lists them.
            std::set<fs::path> files;
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
                if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
                    files.insert(entry.path());
            }
            for (const fs::path& path : files) {
                const fs::path relative = path.lexically_relative(folder);
                // Messages use the folder as it was given, while reading uses the canonical path.
                mSources.push_back({path, relative.string(), (given / relative).lexically_normal().string()});
            }
        }
    }

    void ReadPlan()
    {
        // Each source folder may have a plan at its top, and all of them are read into the same
        // mPlan. Without one, the defaults of BundlePlan hold.
        for (const Source& source : mSources) {
            if (source.relative != BundlePlan::kFile)
                continue;
            try {
                StrictReader reader(source.file, mReport.faults);
                engine::Read(Value::ParseYaml(ReadSource(source.path), source.file), mPlan, reader);
            } catch (const DataError& error) {
                mReport.faults.Add(source.file, error.what());
            }
        }
    }

    void ImportSources()
    {
        // These pointers stay valid because mSources no longer grows once FindSources is done.
        std::vector<Source*> work;
        for (Source& source : mSources) {
            if (source.relative == BundlePlan::kFile || IsUnder(source.relative, mPlan.plain))
                continue;
            if (Importer::For(source.relative).importer)
                work.push_back(&source);
            else
                ++mReport.ignored;
        }

        ImportCache cache(mOptions.cache);
        std::atomic<std::size_t> next = 0;
        // hardware_concurrency may return 0, hence at least one worker.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                // The shared counter hands out each index once, so no two workers get the same
                // source.
                for (std::size_t i = next++; i < work.size(); i = next++)
                    ImportOne(*work[i], cache);
            });
        }
        // Destroying a jthread joins it. All workers must be done before the count and the sources
        // are read below.
        workers.clear();
        mReport.imported = cache.ImportCount();

        // Merging follows the order of the sources, not the order in which threads finished, so
        // the same file wins a disputed key on each run. An empty fault adds no line.
        for (Source* source : work) {
            mReport.faults.Add(source->file, source->fault);
            for (AssetData& asset : source->assets) {
                if (asset.type == StringCatalogue::kSourceType)
                    mStringFiles.push_back(std::move(asset));
                else
                    AddAsset(std::move(asset));
            }
        }
    }

    void AddAsset(AssetData asset)
    {
        // A new key gets an empty slot, which is filled below. When the slot is full, the first
        // asset stays and the later one becomes a fault.
        std::shared_ptr<const AssetData>& held = mAssets[asset.key];
        if (held)
            mReport.faults.Add(asset.file, fmt::format("the key '{}' is taken by {}", asset.key, held->file));
        else
            held = std::make_shared<AssetData>(std::move(asset));
    }

    StringCatalogue GatherStrings()
    {
        engine::LocaleList offered;
        // Without a list of locales among the assets, the catalogue is made from a default
        // LocaleList.
        if (const auto list = mAssets.find(std::string(engine::LocaleList::kKey)); list != mAssets.end()) {
            StrictReader reader(list->second->file, mReport.faults);
            engine::Read(list->second->document, offered, reader);
        }
        StringCatalogue strings(offered.locales);
        for (const AssetData& file : mStringFiles)
            strings.Add(file, mReport.faults);
        return strings;
    }

    void CheckAndAssign(StringCatalogue& strings)
    {
        ContentChecker checker(mAssets, mReport.faults);
        std::vector<std::string> named;
        for (const auto& entry : mAssets) {
            if (mPlan.BundleOf(entry.first) == kBuiltIn)
                named.push_back(entry.first);
        }
        // Whatever the built-in assets load must be there at the start as well. If a built-in
        // scene loads "art/coin", that key goes into the built-in bundle below even when the plan
        // puts it elsewhere.
        const ContentChecker::Needs atStart = checker.Check(named);
        for (const std::string& key : atStart.strings)
            strings.ShipWithApp(key);

        for (const auto& entry : mAssets)
            mBundles[atStart.assets.contains(entry.first) ? kBuiltIn : mPlan.BundleOf(entry.first)].keys.insert(
                entry.first);
        for (auto& [name, bundle] : mBundles) {
            if (name == kBuiltIn)
                continue;
            // What the bundle loads beyond its own keys and the built-in ones lies in another
            // download, which becomes a dependency.
            for (const std::string& key : checker.Check({bundle.keys.begin(), bundle.keys.end()}).assets) {
                if (!atStart.assets.contains(key) && !bundle.keys.contains(key))
                    bundle.needs.insert(mPlan.BundleOf(key));
            }
        }
        // Comes after the last Check, so that the mentions of all bundles are in.
        checker.CheckMentions(strings);
        checker.CheckNamesInCode(mOptions.namesInCode);
    }

    void AddTables(const StringCatalogue& strings)
    {
        using enum StringCatalogue::Delivery;
        for (const StringCatalogue::Delivery delivery : {BuiltIn, Downloaded}) {
            for (AssetData& table : strings.Tables(delivery)) {
                // The key is noted before the table is moved away on the next statement.
                mBundles[delivery == BuiltIn ? kBuiltIn : mPlan.BundleOf(table.key)].keys.insert(table.key);
                AddAsset(std::move(table));
            }
        }
    }

    std::string BytesOf(const PlannedBundle& bundle) const
    {
        std::vector<const AssetData*> assets;
        // Keys come in sorted order, and each must be in mAssets, or at() throws.
        for (const std::string& key : bundle.keys)
            assets.push_back(mAssets.at(key).get());
        return engine::Bundle::Write(assets);
    }

    void WriteOutput()
    {
        const std::string builtIn = BytesOf(mBundles[kBuiltIn]);
        mReport.builtInBytes = std::ssize(builtIn);
        Write(ContentIndex::kBuiltInFile, builtIn);

        const fs::path remote = ContentIndex::kRemoteFolder;
        ContentIndex index;
        for (const auto& [name, bundle] : mBundles) {
            if (name == kBuiltIn)
                continue;
            const std::string bytes = BytesOf(bundle);
            index.bundles.push_back({.name = name,
                                     .size = std::ssize(bytes),
                                     .crc = engine::Crc32(bytes),
                                     .labels = mPlan.bundles[name].labels,
                                     .dependencies = {bundle.needs.begin(), bundle.needs.end()},
                                     .keys = {bundle.keys.begin(), bundle.keys.end()}});
            index.bundles.back().Validate();
            mReport.downloadableBytes += std::ssize(bytes);
            Write(remote / fmt::format("{}{}", name, engine::Bundle::kEnding), bytes);
        }
        // Written after the bundles it lists: if writing one of them throws, the previous index is
        // still in place.
        Write(remote / ContentIndex::kFile, engine::ToJson(index));

        for (const Source& source : mSources) {
            if (IsUnder(source.relative, mPlan.copied))
                Copy(source);
        }
        // This checker is a new one, so its index of keys includes the tables that were added
        // after the earlier checks.
        for (const auto& [file, bytes] : ContentChecker(mAssets, mReport.faults).Export())
            Write(file, bytes);
        // Must come last, as every file that is not yet in mWritten counts as a leftover.
        RemoveLeftovers(remote);
        for (const std::string& folder : mPlan.copied)
            RemoveLeftovers(folder);
    }

    void Copy(const Source& source)
    {
        // Cutting the relative path off the end leaves the source folder with its slash:
        // "/work/assets/art/coin.svg" without "art/coin.svg" gives "/work/assets/".
        const fs::path sourceFolder =
            source.path.string().substr(0, source.path.string().size() - source.relative.size());
        const std::string key = WithoutEndings(source.relative);
        if (source.relative.ends_with(".svg")) {
            Write(key + ".png", RenderPng(source.path, sourceFolder));
        } else if (source.relative.ends_with(WebVideoImporter::kEnding)) {
            const SourceFile storyboard{key, source.file, source.path, ReadSource(source.path)};
            ImportCache cache(mOptions.cache);
            // Goes through the import cache, so an unchanged storyboard is not rendered again. The
            // importer has to give at least one asset, whose payload is the video.
            Write(key + ".mp4", cache.Import(WebVideoImporter(sourceFolder), storyboard).front().readPayload());
        } else {
            Write(source.relative, ReadSource(source.path));
        }
    }

    void Write(const fs::path& relative, std::string_view bytes)
    {
        const fs::path file = mOptions.output / relative;
        // Noted even when the file turns out to be unchanged, or RemoveLeftovers would delete it.
        mWritten.insert(file);
        // A file that already holds these bytes is left untouched; a missing one compares as
        // different and is written.
        if (engine::ReadFile(file) != bytes && !engine::WriteFileAtomically(file, bytes))
            throw DataError(fmt::format("{} cannot be written", file.string()));
    }

    void RemoveLeftovers(const fs::path& folder) const
    {
        std::error_code error;
        // A folder that does not exist sets the error code and gives an empty loop. Paths are
        // built from mOptions.output here as in Write, so they match the entries of mWritten.
        for (const fs::directory_entry& entry : fs::directory_iterator(mOptions.output / folder, error)) {
            if (entry.is_regular_file() && !mWritten.contains(entry.path()))
                fs::remove(entry.path());
        }
    }

    const PackOptions& mOptions;
    PackReport mReport;
    BundlePlan mPlan;
    std::vector<Source> mSources;
    // Kept apart from mAssets: what gets packed is the tables made from these files.
    std::vector<AssetData> mStringFiles;
    AssetMap mAssets;
    std::map<std::string, PlannedBundle> mBundles;
    std::set<fs::path> mWritten;
};

} // namespace

PackReport Pack(const PackOptions& options)
{
    // Faults in the content come back in the report, while a missing source folder or an output
    // file that cannot be written throws.
    return Packer(options).Run();
}

} // namespace tools
