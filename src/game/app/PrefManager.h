#pragma once

#include "game/Prelude.h"

namespace game {

/// The game's preferences. A name is stored encrypted, under the signed-in player's id or, for the `Device`
/// operations and while nobody is signed in, under the default key. Every write saves at once, and an absent or
/// damaged value reads as the default. Main thread only.
class PrefManager {
public:
    // Kept for each player. The two task names are followed by a category's name.
    static constexpr const char* pref_firstRun = "firstRun";                                           // bool
    static constexpr const char* pref_lastGameState = "LastGameState";                                 // encrypted text
    static constexpr const char* pref_seenDailyLimit = "SeenDailyLimit";                               // bool
    static constexpr const char* pref_seenGameTips = "SeenGameTips";                                   // bool
    static constexpr const char* pref_seenSeasonPass = "SeenSeasonPass";                               // bool
    static constexpr const char* pref_newAccountNameChange = "NewAccountNameChange";                   // bool
    static constexpr const char* pref_allowDebug = "GlobalDebug";                                      // bool
    static constexpr const char* pref_deviceVibrations = "DeviceVibrations";                           // bool
    static constexpr const char* pref_muteSoundEffects = "SoundEffectsMuteToggle";                     // bool
    static constexpr const char* pref_muteMusic = "MusicMuteToggle";                                   // bool
    static constexpr const char* pref_graphicsQuality = "graphicsQuality";                             // int
    static constexpr const char* pref_emotesEnabled = "emotesEnabled";                                 // bool
    static constexpr const char* pref_viewedSaleOpportunities = "ViewedSaleOpportunities";             // encrypted text
    static constexpr const char* pref_lastViewedSeasonNumber = "LastViewedSeasonNumber";               // int
    static constexpr const char* pref_inactivityShown = "InactivityShown";                             // bool
    static constexpr const char* pref_lastShareMultiplierDate = "LastShareMultiplierDate";             // long
    static constexpr const char* pref_lastDailyTaskDate = "LastDailyTaskDate";                         // long
    static constexpr const char* pref_lastDailyTaskIdForCategory = "LastDailyTaskIdForCategory";       // int
    static constexpr const char* pref_lastDailyTaskValueForCategory = "LastDailyTaskValueForCategory"; // int
    static constexpr const char* pref_toggleRemoteLogging = "RemoteLogging";                           // bool
    static constexpr const char* pref_toggleRemoteLoggingManualOverride = "RemoteLoggingManualOverride"; // bool
    static constexpr const char* pref_toogleConsoleLogging = "ConsoleLogging";                           // bool
    static constexpr const char* pref_savedNotificationSubscriptions = "savedNotificationSubscriptions";
    static constexpr const char* pref_PushNotificationToken = "PushNotificationToken"; // encrypted text
    static constexpr const char* pref_forcedAdGameModesPlayedSinceReset = "forcedAdsGameModesPlayedSinceReset"; // int
    static constexpr const char* pref_customAdRunningTotals = "CustomAdRunningTotals";                          // text
    static constexpr const char* pref_forceIAPConfirm = "ForceIAPConfirm";                                      // bool
    static constexpr const char* pref_forceIAPConfirmCompleted = "ForceIAPConfirmCompleted";                    // bool
    static constexpr const char* pref_debugLevel1Override = "DebugLevel1Override";                              // int
    static constexpr const char* pref_debugLevel2Override = "DebugLevel2Override";                              // int
    /// The count of matches left early since the last one finished.
    static constexpr const char* kRecentForfeitKey = "pref_recentForfeit";

    // Kept for the device.
    static constexpr const char* pref_playerAuth = "PlayerAuth";                                       // text
    static constexpr const char* pref_playerAuthGuestSave = "PlayerAuthGuestSave";                     // text
    static constexpr const char* pref_playerAuthGuestNickname = "PlayerAuthGuestNickname";             // text
    static constexpr const char* pref_onlineServicesSecret = "OnlineServicesSecret";                   // text
    static constexpr const char* pref_deviceQuality = "deviceQuality";                                 // long
    static constexpr const char* pref_localeSelected = "LoacaleSelected";                              // text
    static constexpr const char* pref_appRatingCompleted = "appRatingCompleted";                       // bool
    static constexpr const char* pref_appRatingCurrentCount = "appRatingCurrentCount";                 // long
    static constexpr const char* pref_appRatingTargetValue = "appRatingTargetCount";                   // long
    static constexpr const char* pref_appRatingCanShowIfPossible = "appRatingCanShowIfPossible";       // bool
    static constexpr const char* pref_appRatingAskLaterDate = "appRatingAskLaterDate";                 // long
    static constexpr const char* pref_appRatingGamesPlayed = "appRatingGamesPlayed";                   // long
    static constexpr const char* pref_RemoteLoggingEndTime = "LoggingEndTime";                         // long
    static constexpr const char* pref_forcedAdsSkippedDebugOverride = "forcedAdsSkippedDebugOverride"; // bool
    static constexpr const char* pref_debugShowScore = "DebugShowScore";                               // bool
    static constexpr const char* pref_debugDisableInactivity = "DebugDisableInactivity";               // bool

    // Stored under their own names, readable.
    static constexpr const char* pref_serverOverride = "ServerOverride"; // text
    static constexpr const char* pref_lastKnownState = "lastKnownState"; // text

    // Reserved: nothing is stored under these.
    static constexpr const char* pref_seenProfileScreen = "SeenProfileScreen";
    static constexpr const char* pref_deviceNotifications = "DeviceNotifications";
    static constexpr const char* pref_stickyDebugUI = "StickyDebugUI";
    static constexpr const char* pref_stickyDebugStrokeLimit = "StickyDebugStrokeLimit";
    static constexpr const char* pref_stickyDebugUIScale = "StickyDebugUIScale";
    static constexpr const char* pref_stickyShowFakeAwards = "StickyDebugFakeAwards";
    static constexpr const char* pref_transitionHistory = "TransitionHistory";
    static constexpr const char* pref_scheduledNotifications = "scheduledNotifications";
    static constexpr const char* pref_scheduledNotificationsLastDaysOut = "scheduledNotificationsLastDaysOut";
    static constexpr int pref_recentForfeit = 0;
    static constexpr int pref_debugPowerupOverride = -1;

    static bool GetBool(std::string_view name, bool defaultValue = false);
    static void SetBool(std::string_view name, bool value);
    static int GetInt(std::string_view name, int defaultValue = 0);
    static void SetInt(std::string_view name, int value);
    static float GetFloat(std::string_view name, float defaultValue = 0);
    static void SetFloat(std::string_view name, float value);
    static std::int64_t GetLong(std::string_view name, std::int64_t defaultValue = 0);
    static void SetLong(std::string_view name, std::int64_t value);
    /// An encrypted text that was stored empty reads as the default.
    static std::string GetString(std::string_view name, bool isEncrypted, std::string_view defaultValue = {});
    static void SetString(std::string_view name, std::string_view value, bool saveEncrypted);
    /// Takes effect on disk with the next write.
    static void DeletePlayerKey(std::string_view name);

    static bool GetDeviceBool(std::string_view name, bool defaultValue = false);
    static void SetDeviceBool(std::string_view name, bool value);
    static float GetDeviceFloat(std::string_view name, float defaultValue = 0);
    static void SetDeviceFloat(std::string_view name, float value);
    static std::int64_t GetDeviceLong(std::string_view name, std::int64_t defaultValue = 0);
    static void SetDeviceLong(std::string_view name, std::int64_t value);
    /// Always encrypted.
    static std::string GetDeviceString(std::string_view name, std::string_view defaultValue = {});
    static void SetDeviceString(std::string_view name, std::string_view value);

    /// The breadcrumb that tells the next start where a crash happened.
    static std::string GetLastKnownState();
    static void SetLastKnownState(std::string_view state);

    /// What a name is stored under; nothing when the player's id is no usable key.
    static std::optional<std::string> GetPlayerSpecificKey(std::string_view key);
    static std::optional<std::string> GetDeviceSpecificKey(std::string_view key);

    static std::string Encrypt(std::string_view key, std::string_view skey);
    static std::string Decrypt(std::string_view cipherText, std::string_view skey, bool shouldUnZip);
};

} // namespace game
