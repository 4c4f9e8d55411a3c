/*
 * Holds the values in one map of variants and splits them into three typed maps only to write the
 * file. The constructor loads a file that exists, and one that does not parse is renamed. Setters
 * and Delete change memory only and raise mChanged when something differs. Save does nothing while
 * that flag is down or the path is empty, so an empty path is how saving is turned off.
 */
#include "engine/device/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/device/Application.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// One map for each type, since JSON alone cannot tell the float 1 from the integer.
struct PreferenceFile {
    std::map<std::string, std::string> texts;
    std::map<std::string, int> integers;
    std::map<std::string, float> floats;
};
BOOST_DESCRIBE_STRUCT(PreferenceFile, (), (texts, integers, floats))

std::filesystem::path FileIn(const std::filesystem::path& folder)
{
    // Appending to an empty folder would give a relative path, and so a file in the current
    // directory.
    return folder.empty() ? folder : folder / "preferences.json";
}

} // namespace

Preferences::Preferences(World& world) : Preferences(FileIn(world.Get<Application>().DataFolder())) {}

Preferences::Preferences(std::filesystem::path file) : mFile(std::move(file))
{
    // With an error code, a failed check reads as no file instead of throwing.
    std::error_code error;
    if (std::filesystem::exists(mFile, error))
        Load();
}

Preferences& Preferences::Get()
{
    return World::Current().Get<Preferences>();
}

void Preferences::Load()
{
    const std::optional<PreferenceFile> stored = TryFromJson<PreferenceFile>(ReadFile(mFile).value_or(""));
    if (!stored) {
        SetAside();
        return;
    }
    // insert leaves a key that is already there, so a key found in several maps keeps its text
    // first, then its integer.
    mValues.insert(stored->texts.begin(), stored->texts.end());
    mValues.insert(stored->integers.begin(), stored->integers.end());
    mValues.insert(stored->floats.begin(), stored->floats.end());
}

void Preferences::SetAside()
{
    std::error_code error;
    // Earlier damaged files are kept: the first is named preferences.json.damaged, the next
    // preferences.json.damaged2.
    std::filesystem::path aside = mFile.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged{}", mFile.string(), number);

    std::filesystem::rename(mFile, aside, error);
    if (error) {
        Log::Error("{} is damaged and cannot be set aside, so no preferences will be saved", mFile.string());
        // Clearing the path stops Save from writing over the file that could not be moved.
        mFile.clear();
    } else {
        Log::Warning("{} is damaged and was set aside as {}", mFile.string(), aside.filename().string());
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const
{
    const auto found = mValues.find(key);
    // An entry of another type gives null too, which is how the getters come to their fallback.
    return found == mValues.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const int* number = Find<int>(key);
    return number ? *number : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    const float* number = Find<float>(key);
    return number ? *number : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view text)
{
    Set(key, std::string(text));
}

void Preferences::SetInt(std::string_view key, int number)
{
    Set(key, number);
}

void Preferences::SetFloat(std::string_view key, float number)
{
    Set(key, number);
}

void Preferences::Set(std::string_view key, Entry entry)
{
    const auto [place, added] = mValues.try_emplace(std::string(key));
    // A new key starts as an empty text, so setting "" on it would look unchanged without the test
    // of added. A change of type counts as well: the integer 1 and the float 1 are unequal
    // variants.
    mChanged |= added || place->second != entry;
    place->second = std::move(entry);
}

void Preferences::Delete(std::string_view key)
{
    mChanged |= mValues.erase(std::string(key)) > 0;
}

void Preferences::Save()
{
    if (!mChanged || mFile.empty())
        return;

    PreferenceFile stored;
    for (const auto& [key, entry] : mValues) {
        if (const auto* text = std::get_if<std::string>(&entry))
            stored.texts[key] = *text;
        else if (const int* number = std::get_if<int>(&entry))
            stored.integers[key] = *number;
        else
            stored.floats[key] = std::get<float>(entry);
    }
    // The flag stays up after a failed write, so the next Save does not return early.
    if (WriteFileAtomically(mFile, ToJson(stored)))
        mChanged = false;
    else
        Log::Error("cannot write {}", mFile.string());
}

} // namespace engine
