/*
 * Packs test content, serves it from a local HTTP server and lets the content system download,
 * cache and load it. The fixture's constructor builds the pack, starts answering requests and
 * loads the index, so each fixture test begins with a known index and no bundle fetched. Await()
 * keeps the world's frames and HTTP answers moving until a task is done. Tests then count the
 * bundles served, or damage files on either side, to see what is fetched again and what is
 * refused. The last test works on a bundle file alone.
 */
#include "engine/content/Localization.h"
#include "support/LoopbackServer.h"
#include "tools/pack/PackTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

class Delivery : public PackTest {
protected:
    Delivery()
    {
        Pack();
        host->Get("/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
            const auto bytes = ReadFile(packed / "remote" / request.matches[1].str());
            response.status = bytes ? 200 : 404;
            response.body = bytes.value_or("");
            // Requests for bundles are counted even when the answer is 404; the index is not
            // counted.
            bundlesServed += request.path.ends_with(".bundle");
        });
        content.MountBuiltIn(packed, folder.Path() / "downloads");
        EXPECT_EQ(Await(content.LoadIndex(host->Url())).error, "");
    }

    template <class T>
    T Await(Task<T> task)
    {
        // Answers reach the tasks through DeliverHttpAnswers, so it has to be called on each pass
        // or the wait would not end.
        RunUntil([&] {
            DeliverHttpAnswers(world);
            return task.IsDone();
        });
        return task.Result();
    }

    ContentResult Precache(Callback<float> progress = {})
    {
        return Await(content.Download(content.BundlesLabelled("precache"), progress));
    }

    static void Damage(const std::filesystem::path& file)
    {
        std::string bytes = ReadFile(file).value();
        // Flipping one bit of the last byte keeps the length the same, so a check of the file size
        // alone would not notice the damage.
        bytes.back() ^= 1;
        ASSERT_TRUE(WriteFileAtomically(file, bytes));
    }

    // The server runs its handler on threads of its own, so the counter is atomic. The host is
    // declared last so that it is destroyed first, while the counter used by its handler still
    // exists.
    std::atomic<int> bundlesServed = 0;
    std::optional<LoopbackServer> host{std::in_place};
};

TEST_F(Delivery, ALabelIsDownloadedOnceAndBringsItsTexts)
{
    const std::int64_t size = content.DownloadSize({"Main"});
    std::vector<float> progress;
    EXPECT_FALSE(world.Get<Localization>().Find("Buy"));
    EXPECT_EQ(Precache(Unowned([&progress](float done) { progress.push_back(done); })).bytesDownloaded, size);
    EXPECT_EQ(std::uintmax_t(size), file_size(packed / "remote/Main.bundle"));
    EXPECT_TRUE(std::ranges::is_sorted(progress) && !progress.empty() && progress.back() == 1);
    EXPECT_TRUE(world.Get<Localization>().Find("Buy"));
    // "bonus" also needs the bundle Extra, which the label does not cover, so it must not be
    // available yet.
    EXPECT_FALSE(world.Assets().Has("bonus"));

    EXPECT_EQ(Precache().bytesDownloaded, 0);
    EXPECT_EQ(bundlesServed, 1);
}

TEST_F(Delivery, LoadsThatWantTheSameBundlesFetchThemOnce)
{
    EXPECT_THAT(content.BundlesOf("bonus"), ElementsAre("Extra", "Main"));
    const Task<LoadResult> first = content.Load({"bonus"});
    const Task<LoadResult> second = content.Load({"menu"});
    // The two loads together want Main twice and Extra once. Main is fetched once for both, and
    // the leaflet inside "bonus" is the very object that "menu" returns, not a second copy.
    EXPECT_EQ(Await(first).assets.at(0).As<Leaflet>()->insert, Await(second).assets.at(0).As<Leaflet>());
    EXPECT_EQ(bundlesServed, 2);
}

TEST_F(Delivery, ADamagedCopyIsFetchedAgainAndADamagedDownloadIsRefused)
{
    Precache();
    const std::filesystem::path cached = content.Cache().FileOf(*content.Index().Find("Main"));
    // The damage is done behind the cache's back. The next download has to notice it and fetch the
    // bundle again instead of reporting that nothing is needed.
    Damage(cached);
    EXPECT_GT(Precache().bytesDownloaded, 0);

    // The cache must be emptied first, or the good copy in it would be used and the damaged file
    // on the host never requested.
    EXPECT_TRUE(content.ClearCache());
    Damage(packed / "remote/Main.bundle");
    const ContentResult result = Precache();
    EXPECT_EQ(result.error, "CRC Mismatch");
    EXPECT_EQ(result.bundleName, "Main");
    // A refused download must leave no file behind that a later run could take for a finished one.
    EXPECT_FALSE(exists(cached));
}

TEST_F(Delivery, NewContentReplacesTheOldInTheCacheAndInMemory)
{
    EXPECT_EQ(Await(content.Load({"menu"})).assets.at(0).As<Leaflet>()->version, "");
    Write("menu.yaml", "{type: Leaflet, version: 2}");
    Pack();
    // Packing alone changes nothing for the running content; the new version is found because the
    // index is loaded again.
    Await(content.LoadIndex(host->Url()));
    EXPECT_EQ(Await(content.Load({"menu"})).assets.at(0).As<Leaflet>()->version, "2");
    // The bytes in use equal the size of the new Main, so the old version's file is gone as well.
    EXPECT_EQ(content.Cache().UsedBytes(), content.Index().Find("Main")->size);
}

TEST_F(Delivery, AHostThatIsDownGivesAConnectivityTextAndTheBundlesName)
{
    // The index is already loaded at this point, so the load knows which bundle it needs and can
    // name it in the error.
    host.reset();
    const LoadResult result = Await(content.Load({"menu"}));
    EXPECT_EQ(result.error, "NoInternetConnection");
    EXPECT_EQ(result.bundleName, "Main");
    EXPECT_EQ(result.failedKey, "menu");
}

TEST_F(Delivery, AnIndexCannotNameAFileOutsideTheCache)
{
    // The names stand for a path that climbs out of the folder, an absolute path and no name at
    // all. The whole index is refused for one such entry.
    for (const char* name : {"../Main", "/tmp/Main", ""}) {
        const ContentIndex index{{{.name = name, .size = 1}}};
        ASSERT_TRUE(WriteFileAtomically(packed / "remote/index.json", ToJson(index)));
        EXPECT_FALSE(Await(content.LoadIndex(host->Url())).Succeeded()) << name;
    }
}

TEST(Bundle, AnyDamageIsAnErrorThatNamesTheFile)
{
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "a.bundle";
    const AssetData asset{"key", "key.yaml", "Leaflet", Value::ParseYaml("a: [007, '7', ~]\nb: {c: true}", ""),
                          [] { return "payload"; }};
    const std::string whole = Bundle::Write({&asset});
    const auto readBack = [&](const std::string& bytes) {
        EXPECT_TRUE(WriteFileAtomically(file, bytes));
        // The Bundle is a temporary and is gone after this line, while the entry it returned,
        // payload included, is still read below.
        const auto data = Bundle(file).Find("key");
        EXPECT_EQ(data->readPayload(), "payload");
        return data->document;
    };

    const Value document = readBack(whole);
    EXPECT_EQ(document.Json(), R"({"a":[7,"7",null],"b":{"c":true}})");
    // The number 007 is the integer 7 in JSON but keeps its spelling as text, and nodes keep their
    // source line. Both have to survive the trip through the binary form.
    EXPECT_EQ(document.Find("a")->Items()[0].AsText(), "007");
    EXPECT_EQ(document.Find("b")->Line(), 2);

    const auto namesTheFile = testing::ThrowsMessage<DataError>(testing::HasSubstr("a.bundle"));
    // Damages each byte in turn and also cuts the file at each length, from empty to one byte
    // short. The error may come from opening, finding or reading the payload, as readBack does all
    // three.
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::string flipped = whole;
        flipped[i] ^= char(0x81);
        EXPECT_THAT([&] { readBack(flipped); }, namesTheFile) << i;
        EXPECT_THAT([&] { readBack(whole.substr(0, i)); }, namesTheFile) << i;
    }
}

} // namespace
} // namespace engine
