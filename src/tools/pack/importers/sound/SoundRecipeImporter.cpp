#include "tools/pack/importers/sound/PackedSound.h"

namespace tools {
namespace {

using namespace engine;

/// Every effect is brought to this RMS level over its loudest moment, so that all start level with each other.
constexpr float kLoudness = 0.14f;
constexpr float kMomentSeconds = 0.1f;
/// The level at which layers go through the shared effects, with room for those that add gain.
constexpr float kWorkingLoudness = 0.05f;

using Layers = std::vector<std::string>;

struct SoundRecipe : SoundSettings {
    Layers layers;
    /// Each is mixed with `layers`.
    std::map<std::string, Layers> variations;
    std::string effects;
};
BOOST_DESCRIBE_STRUCT(SoundRecipe, (SoundSettings), (layers, variations, effects))

class StrictContext final : public ReadContext {
    void UnknownField(const Value::Member& member) override { throw DataError("unknown field '" + member.name + "'"); }
};

Samples Render(const SoundRecipe& recipe, const Layers& ownLayers)
{
    Samples mix;
    for (const Layers* layers : {&recipe.layers, &ownLayers}) {
        for (const std::string& layer : *layers)
            mix.Add(Samples::Synthesize(layer));
    }
    const std::size_t loopFrames = mix.Frames();
    mix.Level(kWorkingLoudness, kMomentSeconds);
    if (!recipe.effects.empty())
        mix = mix.WithEffects(recipe.effects);
    if (recipe.loop)
        mix.WrapAround(loopFrames);
    else
        mix.TrimEnds();
    mix.Level(kLoudness, kMomentSeconds);
    return mix;
}

ImportedAsset ImportRecipe(const std::string& name, const Value& written)
{
    SoundRecipe recipe;
    StrictContext context;
    Read(written, recipe, context);
    if (recipe.variations.empty())
        recipe.variations[name] = {};

    PackedSound sound(recipe);
    for (const auto& [variation, layers] : recipe.variations)
        sound.Add(variation, Render(recipe, layers));
    return sound.Finish(Sound::EffectKey(name));
}

/// Synthesises each sound of a file that maps names to recipes.
class SoundRecipeImporter final : public Importer {
    std::vector<ImportedAsset> Import(const SourceFile& source) const override
    {
        const Value recipes = source.Yaml();
        std::vector<ImportedAsset> sounds;
        for (const auto& [name, recipe] : recipes.Members()) {
            try {
                sounds.push_back(ImportRecipe(name, recipe));
            } catch (const DataError& error) {
                throw DataError(fmt::format("{}:{}: {}: {}", source.file, recipe.Line(), name, error.what()));
            }
        }
        return sounds;
    }
};

} // namespace

REGISTER_IMPORTER(SoundRecipeImporter, ".sound.yaml")

} // namespace tools
