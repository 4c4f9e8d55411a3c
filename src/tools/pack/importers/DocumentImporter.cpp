/*
 * Turns a YAML file into one asset whose type comes from its folder, its ending or its own `type`
 * entry. Files of strings pass through unchanged.
 */
#include "engine/content/AssetLibrary.h"
#include "tools/pack/Importer.h"
#include "tools/pack/StringCatalogue.h"

namespace tools {
namespace {

using engine::AssetData;
using engine::Value;

/// Scenes, templates, data assets and files of strings.
class DocumentImporter final : public Importer {
public:
    std::vector<ImportedAsset> Import(const SourceFile& source) const override
    {
        const Value written = source.Yaml();
        // This comes before the search for `type`, which in a file of strings is a key like
        // others.
        if (source.key.starts_with(StringCatalogue::kFolder))
            return {{source.key, std::string(StringCatalogue::kSourceType), written}};

        const bool isScene = source.file.ends_with(".scene.yaml");
        // The ending gives only the default. A `type` entry replaces it and is kept out of the
        // document.
        ImportedAsset asset{source.key, std::string(isScene ? AssetData::kScene : AssetData::kTemplate), Value::Map()};
        // The members go into a new map, which would otherwise lose the line where the source
        // began.
        asset.document.SetLine(written.Line());
        for (const auto& [name, value] : written.Members()) {
            if (name == "type")
                asset.type = value.AsText();
            else
                asset.document.Set(name, value);
        }
        return {asset};
    }
};
REGISTER_IMPORTER(DocumentImporter, ".yaml")

} // namespace
} // namespace tools
