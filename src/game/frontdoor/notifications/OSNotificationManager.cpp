/*
 * Handles a player's notifications in both directions. A change of login loads the subscriptions,
 * registers for push and sets the local reminders anew, while a logout drops the reminders, the
 * loaded subscriptions and the held invitations. An incoming notification is routed by its type:
 * an invitation is held until the menu scene offers it, and certain others become toasts.
 * scheduledNotifications keeps a record of each reminder made, so that reminders can be cancelled
 * by type, and a server answer is kept only if the player who asked is still the current one.
 */
#include "game/frontdoor/notifications/OSNotificationManager.h"

#include "engine/core/Guid.h"
#include "game/app/BF_Logger.h"
#include "game/app/CentralDispatch.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "game/app/ServerTimeManager.h"
#include "game/app/StringUtils.h"
#include "game/server/tasks/TaskManager.h"
#include "game/store/analytics/AnalyticsManager.h"
#include "game/ui/popups/ModalManager.h"
#include "protocol/Settings.h"

namespace game {
namespace {

constexpr const char* kTypeKey = "type";
constexpr const char* kJoinCodeKey = "joinCode";
constexpr const char* kToastTitle = "BF Notification";

const std::string& PlayerId()
{
    return AuthManager::currentPlayerAuth().playerId;
}

// Stored as the JSON of a PushToken, the form that SavedPushToken reads. An empty token is stored
// as well and reads back as none.
void SavePushToken(const std::string& token)
{
    PrefManager::SetString(PrefManager::pref_PushNotificationToken, ToJson(PushToken{token}), true);
}

/// Owned, as the success is, so that an answer that finds the manager gone with its session is no failure.
OnRequestErrorValidation LogFailure(Tracked* owner, std::string_view prefix)
{
    // The prefix is held as a view until the answer comes, so callers must pass text that lives
    // that long, such as a string literal.
    return {owner,
            [prefix](const RestResponseError& error) { BF_Logger::LogError("{}{}", prefix, error.defaultMessage); }};
}

void PopToastForNotification(const Notification& notification)
{
    const std::string text = notification.Info(kTypeKey);
    const std::optional<OSNotificationType> type = EnumNamed<OSNotificationType>(text);
    if (!type) {
        return BF_Logger::LogError(
            "OSNotificationMgr:PopToastForNotification: Unable to pop toast for {} due to inability to parse enum",
            text);
    }
    BF_Logger::LogAppTrace("OSNotificationMgr:PopToastForNotification: About to pop toast for {}", text);
    // A known type that gives no toast, so it leaves before the check below would log it as an
    // error.
    if (type == OSNotificationType::DaysOutGameReminder)
        return;
    // Only these two types become toasts. With a listener such as the menu scene the toast goes
    // out at once, and without one it is queued until MenuSceneController::OnEnable asks for the
    // next.
    if (type != OSNotificationType::GenericMessage && type != OSNotificationType::Promotional)
        BF_Logger::LogError("OSNotificationManager|PopToastForNotification error: {} is out of range", text);
    else if (CentralDispatch::OnToastNotification.Count() > 0)
        CentralDispatch::OnToastNotification.Raise(kToastTitle, notification.body);
    else
        ModalManager::QueueToastMessage(kToastTitle, notification.body);
}

void LogNotification(const Notification& notification)
{
    const char* event =
        notification.IsLocal() ? "DidReceiveLocalNotificationEvent" : "DidReceiveRemoteNotificationEvent";
    if (notification.launchedApp)
        event = notification.IsLocal() ? "DidLaunchWithLocalNotificationEvent" : "DidLaunchWithRemoteNotificationEvent";
    std::string details = notification.userInfo.empty() ? "NULL" : "";
    for (const auto& [key, value] : notification.userInfo)
        details += fmt::format("{} : {}\n", key, value);
    BF_Logger::LogAppTrace("OSNotificationMgr:LogNotification:{}: body = {}, userInfoDetails = {}", event,
                           notification.body, details);
}

} // namespace

REGISTER_COMPONENT(OSNotificationManager)

void OSNotificationManager::OnEnable()
{
    // An object that is not registered binds to nothing and so receives no notifications.
    if (!IsRegistered())
        return;
    GameManager::Instance()->PlayerAuthChanged.Add(this, &OSNotificationManager::Initialize);
    GameManager::Instance()->PlayerAuthRemoved.Add(this, &OSNotificationManager::OnLoggedOut);
    NotificationService::Get().OnReceived.Add(this, &OSNotificationManager::OnNotificationReceived);
}

void OSNotificationManager::OnDisable()
{
    // The session may be gone before this component, and then only the service is left to unbind
    // from.
    if (const Ref<GameManager> session = GameManager::Instance()) {
        session->PlayerAuthChanged.RemoveAll(this);
        session->PlayerAuthRemoved.RemoveAll(this);
    }
    NotificationService::Get().OnReceived.RemoveAll(this);
}

void OSNotificationManager::OnLoggedOut()
{
    // What is pending belongs to the player who leaves. With the subscriptions reset,
    // ReschedulePossibleNotifications sets nothing until the next login has loaded them.
    CancelAllLocalNotifications();
    notificationSubscriptions.reset();
    stickyNotifications.clear();
}

void OSNotificationManager::Initialize()
{
    if (PlayerId().empty())
        return;
    // Has to come before the rescheduling at the end, which does nothing without subscriptions.
    LoadSubscriptions();
    NotificationService& service = NotificationService::Get();
    service.RequestPermission();
    const Settings& settings = Settings::Current();
    service.RegisterForPush(settings.Address(settings.servers.push), {this, &OSNotificationManager::OnRegistered});
    ReschedulePossibleNotifications();
}

void OSNotificationManager::LoadSubscriptions()
{
    const std::string saved = PrefManager::GetString(PrefManager::pref_savedNotificationSubscriptions, true);
    BF_Logger::LogAppTrace("OSNotificationManager:Initialize - savedSubscriptions={}", saved);
    notificationSubscriptions = TryFromJson<OSNotificationSubscriptions>(saved);
    if (notificationSubscriptions)
        return;

    // With nothing readable saved, everything counts as on until the server's defaults arrive, so
    // reminders can be set right away. This stopgap is kept in memory only, so after a failed
    // request the next Initialize asks again.
    notificationSubscriptions.emplace().SetAllOn();
    // The answer may come when another player has logged in. The ID copied at the time of the
    // request keeps one player's defaults from being saved for the next.
    const auto adopt = [this, asker = PlayerId()](const OSNotificationSubscriptions& defaults) {
        if (asker == PlayerId())
            SaveNotificationSubscriptions(defaults);
    };
    GameManager::Instance()->restLibrary.GetDefaultNotificationSubscriptions(
        SavedPushToken(), {this, adopt}, LogFailure(this, "OSNotificationManager:DefaultSubscriptionsFailure - "));
}

void OSNotificationManager::OnRegistered(const std::string& deviceToken, const std::string& error)
{
    BF_Logger::LogAppTrace("OSNotificationManager:OnRegistered - {}", deviceToken.empty() ? error : "got a token");
    // No token means that the registration failed. Saving an empty one makes the next real token
    // differ from it, so that it is sent.
    if (deviceToken.empty())
        return SavePushToken({});
    // A token is saved only after the server has accepted it, so an equal one need not be sent
    // again, while one whose request failed is sent at the next registration.
    if (deviceToken == SavedPushToken() || PlayerId().empty())
        return;
    lastNotificationToken = deviceToken;
    const auto remember = [this, asker = PlayerId()] {
        if (asker == PlayerId())
            SavePushToken(lastNotificationToken);
    };
    GameManager::Instance()->restLibrary.SetDevicePushNotificationToken(
        deviceToken, {this, remember}, LogFailure(this, "OSNotificationManager:UpdatedTokenFailure - "));
}

std::string OSNotificationManager::SavedPushToken()
{
    const std::string saved = PrefManager::GetString(PrefManager::pref_PushNotificationToken, true);
    // Missing or damaged text counts as an empty token.
    return TryFromJson<PushToken>(saved).value_or(PushToken()).pushToken;
}

OSNotificationSubscriptions OSNotificationManager::GetNotificationSubscriptions() const
{
    // Before anything is loaded callers get a default set, so this value does not tell them
    // whether loading has happened.
    return notificationSubscriptions.value_or(OSNotificationSubscriptions());
}

bool OSNotificationManager::CompareNotificationSubscriptions(const OSNotificationSubscriptions& newSubscriptions) const
{
    return GetNotificationSubscriptions().CompareNotificationSubscriptions(newSubscriptions);
}

// Changes the settings alone. Reminders that are already set stay until
// ReschedulePossibleNotifications runs.
void OSNotificationManager::SaveNotificationSubscriptions(const OSNotificationSubscriptions& newSubscriptions)
{
    PrefManager::SetString(PrefManager::pref_savedNotificationSubscriptions, ToJson(newSubscriptions), true);
    notificationSubscriptions = newSubscriptions;
}

void OSNotificationManager::ReschedulePossibleNotifications()
{
    if (!notificationSubscriptions) {
        return BF_Logger::LogAppTrace("OSNotificationManager:ReschedulePossibleNotifications : Skipping reschedule of "
                                      "notifications because null subscriptions");
    }
    BF_Logger::LogAppTrace(
        "OSNotificationManager:ReschedulePossibleNotifications : Clear & reschedule local notifications");
    // Cancelled before allOn is tested, so that switching notifications off also removes the
    // reminders set earlier.
    CancelAllLocalNotifications();
    NotificationService::Get().SetBadge(0);
    NotificationService::Get().RemoveAllDelivered();
    if (!notificationSubscriptions->allOn)
        return;
    // Without a task response only the reminder for the coins is set.
    if (const Nullable<TaskResponse>& tasks = TaskManager::GetTaskResponse()) {
        ScheduleReminder(OSNotificationType::NewDailyTask, tasks->nextDailyTime, "NotificationsTitleNewDailyTasks",
                         "NotificationsBodyNewDailyTasks");
    }
    ScheduleReminder(OSNotificationType::IdleCoinsReady, GameManager::Instance()->playerProfile.idleMaxEndTime,
                     "NotificationsTitleIdleMaxed", "NotificationsBodyIdleMaxed");
}

void OSNotificationManager::ScheduleReminder(OSNotificationType type, DateTime at, std::string_view titleKey,
                                             std::string_view bodyKey)
{
    CancelLocalNotificationsOfType(type);
    // A time 90 seconds ahead gives a trigger of 90. Less than a second is cut to 0 and a time
    // gone by is negative, so neither sets a reminder, and the earlier one of this type is already
    // cancelled.
    if (const auto seconds = std::int64_t(ServerTimeManager::GetTimeLeft(at).TotalSeconds()); seconds > 0) {
        ScheduleLocalNotification(
            CreateNotification(type, StringUtils::UIString(titleKey), StringUtils::UIString(bodyKey), seconds));
    }
}

Notification OSNotificationManager::CreateNotification(OSNotificationType type, std::string title, std::string body,
                                                       std::int64_t seconds)
{
    const std::string identifier = NewGuid();
    // The record takes copies of the title and body first, because the lines below move them into
    // the notification.
    scheduledNotifications.push_back({PlayerId(), identifier, type, title, body});
    // The type travels in userInfo under its name, which OnNotificationReceived reads back to
    // choose the route.
    return {.identifier = identifier,
            .title = std::move(title),
            .body = std::move(body),
            .userInfo = {{"data", "custom data"}, {kTypeKey, NameOf(type)}},
            .triggerSeconds = seconds,
            .soundFile = "default",
            .tag = NameOf(type),
            .badge = 1};
}

std::string OSNotificationManager::ScheduleLocalNotification(const Notification& notification)
{
    // An error is only logged, and the identifier is returned either way.
    if (const std::string error = NotificationService::Get().Schedule(notification); !error.empty())
        BF_Logger::LogError("Request to schedule notification failed with error. Error: {}", error);
    return notification.identifier;
}

// Taken by value because CancelLocalNotificationsOfType passes the ID held in the very record that
// is erased here. A reference to it would not survive the erase.
void OSNotificationManager::CancelLocalNotification(std::string identifier)
{
    NotificationService::Get().Cancel(identifier);
    std::erase_if(scheduledNotifications, [&](const auto& record) { return record.notificationId == identifier; });
}

void OSNotificationManager::CancelLocalNotificationsOfType(OSNotificationType type)
{
    // Counts down because a cancel erases the record at this index and moves up those behind it.
    // With the types A, B, A and a call for A, index 2 goes, 1 is passed over and 0 goes, with
    // none skipped.
    for (std::size_t index = scheduledNotifications.size(); index-- > 0;) {
        if (scheduledNotifications[index].notificationType == type)
            CancelLocalNotification(scheduledNotifications[index].notificationId);
    }
}

void OSNotificationManager::CancelAllLocalNotifications()
{
    NotificationService::Get().CancelAll();
    scheduledNotifications.clear();
}

void OSNotificationManager::OnNotificationReceived(const Notification& notification)
{
    const std::string type = notification.Info(kTypeKey);
    if (notification.launchedApp) {
        scheduledNotifications.clear();
        AnalyticsManager::LaunchLocalNotification(type);
    }
    // An invitation is held even if it launched the app, so that the menu can offer it once it is
    // up. Other types give a toast only if they did not launch it.
    if (type == NameOf(OSNotificationType::FriendContestActivity))
        HoldInvitation(notification);
    else if (!notification.launchedApp)
        PopToastForNotification(notification);
    LogNotification(notification);
}

void OSNotificationManager::HoldInvitation(const Notification& invitation)
{
    // The join code decides what is a duplicate, not the identifier, so a second notification with
    // the same code is dropped and raises no event.
    const auto joinCode = [](const Notification& one) { return one.Info(kJoinCodeKey); };
    if (std::ranges::count(stickyNotifications, joinCode(invitation), joinCode) > 0)
        return;
    stickyNotifications.push_back(invitation);
    // Raised after the invitation is in the list, because CheckPopups looks for it there.
    CentralDispatch::OnStickyNoficationAdded.Raise();
}

// Gives a copy, which the caller can go on using after RemoveStickyNotification has taken the
// entry out.
std::optional<Notification> OSNotificationManager::GetFirstStickyNotificationOfType(OSNotificationType type) const
{
    for (const Notification& sticky : stickyNotifications) {
        if (sticky.Info(kTypeKey) == NameOf(type))
            return sticky;
    }
    return std::nullopt;
}

void OSNotificationManager::RemoveStickyNotification(const Notification& notification)
{
    // The caller holds a copy, so the entry is found by its identifier. If it has already gone,
    // nothing changes.
    std::erase_if(stickyNotifications,
                  [&](const auto& sticky) { return sticky.identifier == notification.identifier; });
}

} // namespace game
