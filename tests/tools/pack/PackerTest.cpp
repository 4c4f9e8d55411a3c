/*
 * Runs the packer over the fixture's small asset folder, mounts the bundles it leaves in `packed`,
 * and reads assets and texts back through the world's services. A change to a source file shows in
 * the output only after another Pack(), and a mount must follow the Pack() it depends on. Faults
 * come back as lines of text in the report, so the refusal tests compare wording and place.
 */
#include "engine/content/Localization.h"
#include "tools/pack/PackTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Packer = PackTest;

TEST_F(Packer, TheBuiltInBundleHasWhatItsAssetsLoadWithThemAndNoMore)
{
    // An empty ElementsAre() demands no lines at all and prints the faults on failure. It is an
    // ASSERT because mounting makes sense only after a pack without faults.
    ASSERT_THAT(Pack().faults.Lines(), ElementsAre());
    content.MountBuiltIn(packed, {});
    // The version is compared as text: read as a number, 1.10 would lose its last zero.
    EXPECT_EQ(world.Assets().Load<Leaflet>("splash")->insert->version, "1.10");
    EXPECT_FALSE(world.Assets().Has("menu"));

    Localization& texts = world.Get<Localization>();
    texts.SelectLocale("de");
    EXPECT_EQ(texts.Get("Oops"), "Hoppla");
    EXPECT_EQ(texts.Get("Wait"), "Warte");
    // With no text for it in this bundle, Get gives back the key itself; the full content has
    // "Kaufe" for the same key.
    EXPECT_EQ(texts.Get("Buy"), "Buy");
}

TEST_F(Packer, TextsAndNumbersFollowTheLocale)
{
    Pack();
    content.MountEverything(packed);
    Localization& texts = world.Get<Localization>();
    texts.SelectLocale("en");
    int changes = 0;
    // Added after "en" is selected, so that selection isn't counted. Of the two calls below only
    // "de" succeeds: the refused "fr" neither notifies nor changes the locale, which leaves the
    // count at 1.
    texts.OnLocaleChanged.Add(Unowned([&changes](const Locale&) { ++changes; }));
    EXPECT_EQ(texts.Get("Buy", 1500), "Buy 1,500");
    EXPECT_TRUE(texts.SelectLocale("de"));
    EXPECT_FALSE(texts.SelectLocale("fr"));
    EXPECT_EQ(texts.Get("Buy", 1500), "Kaufe 1.500");
    EXPECT_EQ(*texts.Find("Wait", "en"), "Wait");
    EXPECT_EQ(changes, 1);
}

TEST_F(Packer, OnlyChangedFilesAreImportedAgainAndRemovedOnesLeaveNothing)
{
    EXPECT_EQ(Pack().imported, 7);
    const auto index = ReadFile(packed / "remote/index.json");
    EXPECT_EQ(Pack().imported, 0);
    EXPECT_EQ(ReadFile(packed / "remote/index.json"), index);

    Write("menu.yaml", "{type: Leaflet, version: 2}");
    // A removed source counts as no import, so the 1 below is menu.yaml alone, yet its bundle must
    // still disappear.
    std::filesystem::remove(folder.Path() / "assets/extra/bonus.yaml");
    EXPECT_EQ(Pack().imported, 1);
    EXPECT_FALSE(exists(packed / "remote/Extra.bundle"));
    content.MountEverything(packed);
    EXPECT_EQ(world.Assets().Load<Leaflet>("menu")->version, "2");
}

TEST_F(Packer, EveryFaultIsReportedWithItsPlaceAndNothingIsWritten)
{
    const struct {
        const char* file;
        const char* text;
        const char* fault;
    } cases[] = {
        {"a.yaml", "type: Leaflet\ncolour: red", "a.yaml:2: unknown field 'colour'"},
        {"b.yaml", "type: Leaflet\nseeAlso: nowhere", "b.yaml:2: there is no asset 'nowhere'"},
        {"c.yaml", "type: Leaflet\n\ntitle: Sell", "c.yaml:3: there is no string 'Sell'"},
        {"g.yaml", "type: Leaflet\njingle: hush", "g.yaml:2: there is no sound 'hush'"},
        {"d.scene.yaml", "children:\n  Bell: {Gong: {}}", "d.scene.yaml:2: unknown component 'Gong'"},
        {"e.yaml", "tag: a\nscale: [1, 2", "e.yaml:2: "},
        {"f.yaml", "type: Pamphlet", "f.yaml: the type Pamphlet is unknown"},
        {"menu.scene.yaml", "{}", "menu.yaml: the key 'menu' is taken by"},
        {"other/bonus.yaml", "type: Leaflet\nseeAlso: bonus",
         "bonus.yaml:2: 'bonus' could be extra/bonus or other/bonus"},
        {"strings/y.yaml", "Go: {en: Go}", "y.yaml:1: the string 'Go': it has no text in 'de'"},
        {"strings/z.yaml", "\nBuy: {en: a, de: b}", "z.yaml:2: the string 'Buy': it is already defined at"},
    };
    // All broken files are written before the single Pack(), so the packer has to carry on past
    // the first fault to report the rest.
    for (const auto& c : cases)
        Write(c.file, c.text);
    const tools::PackReport report = Pack();
    for (const auto& c : cases)
        EXPECT_THAT(report.faults.Lines(), testing::Contains(HasSubstr(c.fault)));
    EXPECT_FALSE(exists(packed));
}

TEST_F(Packer, ANameThatTheCodeAsksForAndTheContentLacksIsRefusedAtItsDeclaration)
{
    // Wraps a fixed list as a callable that ignores its World; the list is captured by copy
    // because the parameter is gone once `giving` returns.
    const auto giving = [](std::vector<std::string> names) { return [names](World&) { return names; }; };
    const std::vector<NamesInCode> declared = {
        {"asset", "src/game/Menu.h:3", giving({"menu"})},
        {"sound", "src/game/Bells.h:7", giving({"bell"})},
        {"asset", "src/game/Leaflets.h:12", giving({"shared/logo", "extra/bonus", "extra/bonus_2"})},
    };
    EXPECT_FALSE(Pack({declared[0]}).faults.Any());
    // Five names are asked for and two are missing: "shared/logo" and "extra/bonus" pass, so only
    // "extra/bonus_2" is reported from its declaration. ElementsAre also fixes the order of the
    // lines.
    const tools::PackReport report = Pack(declared);
    EXPECT_THAT(
        report.faults.Lines(),
        testing::ElementsAre("src/game/Bells.h:7: there is no sound 'bell', which the code asks for",
                             "src/game/Leaflets.h:12: there is no asset 'extra/bonus_2', which the code asks for"));
}

} // namespace
} // namespace engine
