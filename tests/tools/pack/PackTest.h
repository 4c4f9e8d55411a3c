/*
 * Gives the packer's tests a folder of small source files, a way to pack them, and a world to load
 * the result in. The constructor writes the sources; a test may add or replace some with Write,
 * then calls Pack and looks at the report or the content.
 */
#pragma once

#include "engine/content/ContentSystem.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "support/WorldTest.h"
#include "tools/pack/Packer.h"

namespace engine {

/// Content for the packer's tests: it loads one asset with it, and names others.
struct Leaflet {
    std::string version;
    Asset<Leaflet> insert;
    AssetKey seeAlso;
    StringKey title;
    SoundName jingle;
};
BOOST_DESCRIBE_STRUCT(Leaflet, (), (version, insert, seeAlso, title, jingle))
REGISTER_ASSET(Leaflet)

/// A small tree of sources, and the real packer.
class PackTest : public WorldTest {
protected:
    PackTest()
    {
        // The sources cross the bundles' borders on purpose: the built-in splash inserts a logo
        // from `shared`, and the bonus in Extra inserts the menu from outside it.
        Write("bundles.yaml",
              "{builtIn: [locales, boot], bundles: {Main: {labels: [precache]}, Extra: {holds: [extra]}}}");
        Write("locales.yaml", "{type: LocaleList, locales: [{code: en}, {code: de}]}");
        Write("strings/shop.yaml", "Buy: {en: 'Buy {0:n0}', de: 'Kaufe {0:n0}'}\nWait: {en: Wait, de: Warte}");
        Write("strings/errors.builtin.yaml", "Oops: {en: Oops, de: Hoppla}");
        Write("boot/splash.yaml", "{type: Leaflet, insert: logo, seeAlso: menu, title: Wait}");
        // Read as a number, 1.10 would shrink to 1.1, but the field is a string.
        Write("shared/logo.yaml", "{type: Leaflet, version: 1.10}");
        Write("menu.yaml", "{type: Leaflet, title: Buy}");
        Write("extra/bonus.yaml", "{type: Leaflet, insert: menu}");
    }

    void Write(const std::string& file, const std::string& text)
    {
        // ASSERT_TRUE needs a function that returns void, and on failure it leaves only Write, not
        // its caller.
        ASSERT_TRUE(WriteFileAtomically(folder.Path() / "assets" / file, text));
    }

    tools::PackReport Pack(std::vector<NamesInCode> namesInCode = {})
    {
        tools::PackReport report =
            tools::Pack({{folder.Path() / "assets"}, packed, folder.Path() / "imports", std::move(namesInCode)});
        // The packer checked in worlds of its own.
        world.MakeCurrent();
        Time::Reset(&clock);
        return report;
    }

    const std::filesystem::path packed = folder.Path() / "packed";
    ContentSystem& content = world.Get<ContentSystem>();
};

} // namespace engine
