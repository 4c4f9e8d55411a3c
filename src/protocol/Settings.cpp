/*
 * Loads, checks and hands out the settings of the process. Load() parses the file strictly,
 * validates it, normalises the root and lets environment variables win last. Current() prefers
 * what Install() stored and otherwise loads the default file on first need.
 */
#include "protocol/Settings.h"

#include "engine/core/Reflect.h"
#include "protocol/ProjectFiles.h"
#include "protocol/StrictYaml.h"

#include <algorithm>
#include <cstdlib>

namespace protocol {
namespace {

constexpr std::size_t kCipherTextLength = 16;

std::optional<Settings>& Installed()
{
    static std::optional<Settings> settings;
    return settings;
}

void OverrideFromEnvironment(std::string& setting, const char* variable)
{
    // A variable that is set but empty still replaces the file's value.
    if (const char* value = std::getenv(variable))
        setting = value;
}

bool IsPlainDecimal(std::string_view text)
{
    const auto digits = std::ranges::count_if(text, [](char c) { return c >= '0' && c <= '9'; });
    const auto points = std::ranges::count(text, '.');
    // Accepts "1.05", "5" and ".5", but not "", ".", "-1" or "1.0.5".
    return digits > 0 && points <= 1 && digits + points == std::ssize(text);
}

} // namespace

std::string Settings::Address(std::string_view addressOrPath) const
{
    const bool absolute = addressOrPath.find("://") != std::string_view::npos;
    return (absolute ? "" : servers.root) + std::string(addressOrPath);
}

void Settings::UseServer(std::string_view url)
{
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw std::runtime_error("a server's address starts with http:// or https://");
    servers.root = url;
    // Address() joins without a separator, so the root must end in a slash.
    if (!url.ends_with('/'))
        servers.root += '/';
}

Settings Settings::Load(const std::filesystem::path& file)
{
    auto settings = LoadStrictYaml<Settings>(file);
    const Cipher& cipher = settings.cipher;
    for (const std::string* text : {&cipher.currentDefaultKey, &cipher.legacyDefaultKey, &cipher.initVector}) {
        if (text->size() != kCipherTextLength)
            throw std::runtime_error(file.string() + ": each of the three cipher texts must have 16 characters");
    }
    if (!IsPlainDecimal(settings.appVersion))
        throw std::runtime_error(file.string() + ": appVersion must be a plain decimal, such as 1.05");

    // Passes a copy, because UseServer() overwrites servers.root while it still reads its
    // argument.
    settings.UseServer(std::string(settings.servers.root));
    OverrideFromEnvironment(settings.ftp.server, "TUMBLEWICK_FTP_SERVER");
    OverrideFromEnvironment(settings.ftp.user, "TUMBLEWICK_FTP_USER");
    OverrideFromEnvironment(settings.ftp.password, "TUMBLEWICK_FTP_PASSWORD");
    return settings;
}

std::filesystem::path Settings::DefaultFile()
{
    const char* named = std::getenv("TUMBLEWICK_SETTINGS");
    return named ? named : FindProjectFile("config/settings.yaml");
}

const Settings& Settings::Current()
{
    if (Installed())
        return *Installed();
    // If Load() throws, the static stays uninitialised and the next call tries again.
    static const Settings fromDefaultFile = Load(DefaultFile());
    return fromDefaultFile;
}

void Settings::Install(Settings settings)
{
    Installed() = std::move(settings);
}

} // namespace protocol
