#pragma once

#include "engine/core/Reflect.h"

namespace protocol {

/// Reads a file that people write, where an unknown field is a typing mistake. Throws engine::DataError.
template <class T>
T LoadStrictYaml(const std::filesystem::path& file)
{
    struct Context : engine::ReadContext {
        void UnknownField(const engine::Value::Member& member) override
        {
            throw engine::DataError("unknown field '" + member.name + "' in line " +
                                    std::to_string(member.value.Line()));
        }
    };

    const engine::Value document = engine::Value::LoadYaml(file);
    try {
        T result{};
        Context context;
        engine::Read(document, result, context);
        return result;
    } catch (const engine::DataError& error) {
        throw engine::DataError(file.string() + ": " + error.what());
    }
}

} // namespace protocol
