#include "protocol/records/Manifest.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "protocol/Settings.h"
#include "protocol/UnixTime.h"

#include <cmath>

namespace protocol {
namespace {

using engine::DateTime;

constexpr double kMaintenanceWarningMinutes = 60;

double AppVersion()
{
    return engine::ParseReal(Settings::Current().appVersion).value_or(0);
}

/// To two decimal places, with halves going to the even neighbour.
float RoundedAppVersion()
{
    // The first rounding removes the binary error that would hide an exact half.
    const double hundredths = std::round(AppVersion() * 1e8) / 1e6;
    return float(std::nearbyint(hundredths) / 100);
}

DateTime BoundAt(std::int64_t unixSeconds)
{
    return UnixTime::FromSeconds(std::clamp(unixSeconds, DateTime{}.UnixSeconds(), DateTime::Max().UnixSeconds()));
}

bool IsNowBetween(DateTime start, DateTime end, double leadMinutes)
{
    const DateTime now = engine::Time::Utc();
    return start.ticks != 0 && start.AddMinutes(-leadMinutes) < now && now < end;
}

/// The folder becomes part of an address, which must not lead out of the content server's root.
bool StaysBelowRoot(std::string_view folder)
{
    return !folder.starts_with('/') && folder.find("..") == folder.npos && folder.find_first_of(":\\%") == folder.npos;
}

} // namespace

DateTime ActiveFolderContainer::GetMaintStart() const
{
    return BoundAt(maintStart);
}

DateTime ActiveFolderContainer::GetMaintEnd() const
{
    return BoundAt(maintEnd);
}

bool ActiveFolderContainer::IsInMaintenanceWindow() const
{
    return IsNowBetween(GetMaintStart(), GetMaintEnd(), 0);
}

bool ActiveFolderContainer::IsInOrNearMaintenanceWindow() const
{
    return IsNowBetween(GetMaintStart(), GetMaintEnd(), kMaintenanceWarningMinutes);
}

bool ActiveFolderContainer::IsKilledSwitched() const
{
    return oldestAllowedVersion != 0 && oldestAllowedVersion > RoundedAppVersion();
}

bool ActiveFolderContainer::IsBelowTargetAppVersion() const
{
    return targetVersionAndroid > float(AppVersion());
}

const ActiveFolderVersion* ActiveFolderContainer::GetCorrectFolder() const
{
    const float version = RoundedAppVersion();
    const ActiveFolderVersion* match = nullptr;
    for (const ActiveFolderVersion& folder : activeFolders) {
        if (folder.startVersion <= version && version <= folder.endVersion)
            match = &folder;
    }
    return match && StaysBelowRoot(match->activeFolder) ? match : nullptr;
}

} // namespace protocol
