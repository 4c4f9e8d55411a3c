/*
 * Builds the requests that describe this device from the device description, the display, the
 * selected locale and the app settings. The push and ad requests carry just the device id, while a
 * login request holds the full record from `MakeDeviceInfo`. Nothing is kept between calls.
 */
#include "game/server/account/DeviceRecords.h"

#include "engine/content/Localization.h"
#include "engine/device/DeviceDescription.h"
#include "engine/device/Display.h"
#include "game/app/GameManager.h"
#include "protocol/Settings.h"

namespace game {

DeviceInfo MakeDeviceInfo()
{
    // Read anew on each call, so a locale selected since the last one shows up in `cultureInfo`.
    // Sizes go out as text with their unit: 8192 megabytes become "8192MB".
    const DeviceDescription& device = DeviceDescription::Get();
    const Display& display = Display::Get();
    // A desktop tells neither its video memory nor a true density, and has no installing store.
    return {
        .uniqueDeviceId = UniqueDeviceId(),
        .deviceName = device.name,
        .deviceModel = device.model,
        .graphicsDeviceName = display.GraphicsName(),
        .graphicsDeviceType = display.CanDraw() ? "OpenGLES3" : "Null",
        .graphicsDeviceVersion = display.GraphicsVersion(),
        .graphicsMemorySize = "0MB",
        .deviceOS = device.operatingSystem,
        .processorCount = device.processorCount,
        .processorFrequency = fmt::format("{}MHz", device.processorMegahertz),
        .processorType = device.processor,
        .systemMemorySize = fmt::format("{}MB", device.memoryMegabytes),
        .screenWidth = display.Width(),
        .screenHeight = display.Height(),
        .cultureInfo = SelectedLocaleCode(),
        .clientVersion = Settings::Current().appVersion,
    };
}

SNSRequest MakeSNSRequest(const std::string& token)
{
    return {UniqueDeviceId(), token, SelectedLocaleCode(), GameManager::clientPlatform};
}

PushNotificationRequest MakePushNotificationRequest(const std::string& token, const std::string& localeCode,
                                                    OSNotificationSubscriptions subscriptions)
{
    // The locale is the caller's choice here, whereas `MakeSNSRequest` takes the selected one.
    return {UniqueDeviceId(), token, GameManager::clientPlatform, localeCode, subscriptions};
}

WatchedAdRequest MakeWatchedAdRequest(BFM_Enums::AD_TYPE typeIn, int scBonus, int starsBonus)
{
    return {typeIn, UniqueDeviceId(), scBonus, starsBonus};
}

PlayerLoginRequest MakePlayerLoginRequest(const std::string& nickname, Nullable<std::string> email,
                                          Nullable<std::string> password)
{
    // A guest sign-in leaves the e-mail and password null instead of empty. An e-mail login passes
    // no nickname, so it carries the default one.
    return {nickname.empty() ? "Default Player" : nickname, std::move(email), std::move(password), MakeDeviceInfo()};
}

std::string SelectedLocaleCode()
{
    return World::Current().Get<Localization>().SelectedLocale().code;
}

} // namespace game
