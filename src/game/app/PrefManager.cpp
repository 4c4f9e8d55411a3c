/*
 * Keeps preferences under encrypted names, apart for each player or shared by the device. The
 * public functions pick a Scope, which holds the cipher key, turns the name into the stored key
 * and then reads or writes through Preferences. Ints, bools, floats and plain strings have just
 * their name encrypted, while longs and encrypted strings have their value encrypted too. Reads
 * that fail give the caller's default, and writes that cannot be encrypted are logged and dropped.
 * The last known state goes round all this and uses its plain name.
 */
#include "game/app/PrefManager.h"

#include "engine/core/Strings.h"
#include "engine/device/Preferences.h"
#include "game/server/account/AuthManager.h"
#include "protocol/ZREncryption.h"

namespace game {
namespace {

/// The preferences that are stored under one cipher key.
class Scope {
public:
    // The player id is taken afresh at each call, so after a change of account the same name leads
    // to that account's own entry.
    static Scope Player() { return Scope(AuthManager::currentPlayerAuth().playerId); }
    static Scope Device() { return Scope({}); }

    // The same name has to give the same cipher text each time, or Read would not find what Write
    // stored. An empty result means that the encryption failed.
    std::optional<std::string> Encrypt(std::string_view text) const
    {
        return ZREncryption::TryEncrypt(text, mCipherKey, ZREncryption::DefaultKey::Legacy);
    }

    template <class T, class Getter>
    T Read(std::string_view name, Getter get, T fallback) const
    {
        // If the name cannot be encrypted, the entry cannot be found, and the fallback is returned
        // without a log line.
        const std::optional<std::string> key = Encrypt(name);
        return key ? (Preferences::Get().*get)(*key, fallback) : fallback;
    }

    template <class T, class Setter>
    void Write(std::string_view name, Setter set, const T& value) const
    {
        const std::optional<std::string> key = Encrypt(name);
        // Storing under the unencrypted name would put the value where Read does not look. The
        // write is given up instead, and an earlier value stays as it was.
        if (!key) {
            ReportLoss(name);
            return;
        }
        (Preferences::Get().*set)(*key, value);
        Preferences::Get().Save();
    }

    /// `valueScope` has the key of the value, which for a long is not that of its name.
    std::optional<std::string> ReadEncrypted(std::string_view name, const Scope& valueScope) const
    {
        const std::string stored = Read(name, &Preferences::GetString, std::string());
        // An absent entry and a stored empty string look alike here: both read as unset, and no
        // warning is logged.
        if (stored.empty())
            return std::nullopt;
        std::optional<std::string> text =
            ZREncryption::TryDecrypt(stored, valueScope.mCipherKey, ZREncryption::DefaultKey::Legacy);
        if (!text) {
            // Whoever reads it gets the default, and may write over it: say what was lost, though never its text.
            Log::Warning("the preference {} cannot be decrypted; it reads as unset", name);
            return text;
        }
        // Trailing zero characters are cut, so "42\0\0" becomes "42" and can be parsed as a
        // number. For text of nothing but zeros the search gives npos, and npos + 1 wraps to 0,
        // which erases it all. A value that itself ends in zero characters loses them.
        text->erase(text->find_last_not_of('\0') + 1);
        return text;
    }

    void WriteEncrypted(std::string_view name, std::string_view text, const Scope& valueScope) const
    {
        // The condition asks whether there is a result, not whether it has any text. Empty text
        // therefore skips the cipher and is still written, while a failed encryption is reported.
        if (const std::optional<std::string> stored = text.empty() ? "" : valueScope.Encrypt(text))
            Write(name, &Preferences::SetString, *stored);
        else
            ReportLoss(name);
    }

    std::int64_t ReadLong(std::string_view name, std::int64_t fallback, std::string_view operation) const
    {
        // This first look tells an unset value from a damaged one: unset returns the fallback
        // quietly, and just a stored text that gives no number is logged below.
        if (Read(name, &Preferences::GetString, std::string()).empty())
            return fallback;
        // The name is encrypted with this scope's key but the value is decrypted with the
        // device's, which is how SetLong and SetDeviceLong store it.
        const std::optional<std::int64_t> number = ParseInteger(ReadEncrypted(name, Device()).value_or(""));
        if (!number)
            Log::Info("{}: the value of {} is damaged", operation, name);
        return number.value_or(fallback);
    }

private:
    explicit Scope(std::string cipherKey) : mCipherKey(std::move(cipherKey)) {}

    static void ReportLoss(std::string_view name) { Log::Warning("the preference {} cannot be encrypted", name); }

    std::string mCipherKey;
};

} // namespace

bool PrefManager::GetBool(std::string_view name, bool defaultValue)
{
    // Bools are kept as ints and 1 alone counts as true, so a stored 2 reads as false. The default
    // takes the same path: true becomes 1 and compares equal.
    return GetInt(name, defaultValue) == 1;
}

void PrefManager::SetBool(std::string_view name, bool value)
{
    SetInt(name, value);
}

int PrefManager::GetInt(std::string_view name, int defaultValue)
{
    return Scope::Player().Read(name, &Preferences::GetInt, defaultValue);
}

void PrefManager::SetInt(std::string_view name, int value)
{
    Scope::Player().Write(name, &Preferences::SetInt, value);
}

float PrefManager::GetFloat(std::string_view name, float defaultValue)
{
    return Scope::Player().Read(name, &Preferences::GetFloat, defaultValue);
}

void PrefManager::SetFloat(std::string_view name, float value)
{
    Scope::Player().Write(name, &Preferences::SetFloat, value);
}

std::int64_t PrefManager::GetLong(std::string_view name, std::int64_t defaultValue)
{
    return Scope::Player().ReadLong(name, defaultValue, "GetLong");
}

void PrefManager::SetLong(std::string_view name, std::int64_t value)
{
    // The name takes the player's key and the value the device's. ReadLong relies on this pairing,
    // so changing one side alone would make saved longs unreadable.
    Scope::Player().WriteEncrypted(name, std::to_string(value), Scope::Device());
}

std::string PrefManager::GetString(std::string_view name, bool isEncrypted, std::string_view defaultValue)
{
    // One Scope serves both name and value, so the two cannot end up under different player ids
    // within a call.
    const Scope player = Scope::Player();
    // The flag must match the one given to SetString. The stored key is the same either way, so a
    // mismatch finds the entry but takes cipher text for plain text, or the reverse.
    if (!isEncrypted)
        return player.Read(name, &Preferences::GetString, std::string(defaultValue));
    return player.ReadEncrypted(name, player).value_or(std::string(defaultValue));
}

void PrefManager::SetString(std::string_view name, std::string_view value, bool saveEncrypted)
{
    const Scope player = Scope::Player();
    if (saveEncrypted)
        player.WriteEncrypted(name, value, player);
    else
        player.Write(name, &Preferences::SetString, value);
}

void PrefManager::DeletePlayerKey(std::string_view name)
{
    // Without a key there is no entry to look for, so a failed encryption simply deletes nothing.
    if (const std::optional<std::string> key = GetPlayerSpecificKey(name))
        Preferences::Get().Delete(*key);
}

bool PrefManager::GetDeviceBool(std::string_view name, bool defaultValue)
{
    return Scope::Device().Read(name, &Preferences::GetInt, int(defaultValue)) == 1;
}

void PrefManager::SetDeviceBool(std::string_view name, bool value)
{
    Scope::Device().Write(name, &Preferences::SetInt, int(value));
}

float PrefManager::GetDeviceFloat(std::string_view name, float defaultValue)
{
    return Scope::Device().Read(name, &Preferences::GetFloat, defaultValue);
}

void PrefManager::SetDeviceFloat(std::string_view name, float value)
{
    Scope::Device().Write(name, &Preferences::SetFloat, value);
}

std::int64_t PrefManager::GetDeviceLong(std::string_view name, std::int64_t defaultValue)
{
    return Scope::Device().ReadLong(name, defaultValue, "GetDeviceLong");
}

void PrefManager::SetDeviceLong(std::string_view name, std::int64_t value)
{
    // Goes through the string form, with the device's key for both name and value, which is what
    // ReadLong expects. GetDeviceString on the same name would give the digits.
    SetDeviceString(name, std::to_string(value));
}

std::string PrefManager::GetDeviceString(std::string_view name, std::string_view defaultValue)
{
    return Scope::Device().ReadEncrypted(name, Scope::Device()).value_or(std::string(defaultValue));
}

void PrefManager::SetDeviceString(std::string_view name, std::string_view value)
{
    Scope::Device().WriteEncrypted(name, value, Scope::Device());
}

std::string PrefManager::GetLastKnownState()
{
    // Neither name nor value is encrypted, so the state can be read whichever player is current.
    return Preferences::Get().GetString(pref_lastKnownState);
}

void PrefManager::SetLastKnownState(std::string_view state)
{
    Preferences::Get().SetString(pref_lastKnownState, state);
    // Saved at once, because GameManager reads the state on the next start to tell that the last
    // run may have been cut short.
    Preferences::Get().Save();
}

std::optional<std::string> PrefManager::GetPlayerSpecificKey(std::string_view key)
{
    // Gives the very key that the player reads and writes use, so it can address the same entry in
    // Preferences directly.
    return Scope::Player().Encrypt(key);
}

std::optional<std::string> PrefManager::GetDeviceSpecificKey(std::string_view key)
{
    return Scope::Device().Encrypt(key);
}

std::string PrefManager::Encrypt(std::string_view key, std::string_view skey)
{
    // Works with the key the caller passes and not with a Scope, so neither the player nor the
    // device plays a part.
    return ZREncryption::Encrypt(key, skey);
}

std::string PrefManager::Decrypt(std::string_view cipherText, std::string_view skey, bool shouldUnZip)
{
    return ZREncryption::Decrypt(cipherText, skey, shouldUnZip);
}

} // namespace game
