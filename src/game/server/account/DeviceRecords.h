#pragma once

#include "game/Prelude.h"
#include "protocol/records/Account.h"
#include "protocol/records/Ads.h"
#include "protocol/records/Push.h"

// The requests that describe this device. `engine::UniqueDeviceId` gives the id alone.

namespace game {

DeviceInfo MakeDeviceInfo();
SNSRequest MakeSNSRequest(const std::string& token);
PushNotificationRequest MakePushNotificationRequest(const std::string& token, const std::string& localeCode,
                                                    OSNotificationSubscriptions subscriptions);
WatchedAdRequest MakeWatchedAdRequest(BFM_Enums::AD_TYPE typeIn, int scBonus = 0, int starsBonus = 0);
/// An empty nickname is sent as "Default Player".
PlayerLoginRequest MakePlayerLoginRequest(const std::string& nickname, Nullable<std::string> email,
                                          Nullable<std::string> password);
std::string SelectedLocaleCode();

} // namespace game
