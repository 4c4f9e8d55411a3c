#pragma once

#include "engine/content/AssetLibrary.h"

namespace engine {

/// Reads content strictly, and collects every fault with its file and line rather than stopping at the first.
class ContentReader final : public ReadContext {
public:
    ContentReader(AssetLibrary& library, std::string file) : library(library), file(std::move(file)) {}

    /// Throws when the data being read is not content.
    static ContentReader& From(ReadContext& context);

    void Fail(const Value& at, std::string_view message) override;
    void UnknownField(const Value::Member& member) override;
    void Mention(std::string_view category, const Value& name) override;

    /// Runs a step, and records the `DataError` that it throws.
    template <class F>
    void Try(const Value& at, F&& step)
    {
        try {
            step();
        } catch (const DataError& error) {
            Fail(at, error.what());
        }
    }
    void ThrowIfFailed() const;

    SceneObject& ResolveObject(std::string_view path) const;

    AssetLibrary& library;
    std::string file;
    /// The object that the file being read describes, and the one whose component is being read.
    SceneObject* scope = nullptr;
    SceneObject* object = nullptr;

private:
    std::vector<std::string> mFaults;
};

} // namespace engine
