/*
 * Chooses among the game's own video ads and keeps their files on the device. `InitCustomAds`
 * brings the saved counts and the cache folder in line with the server's list, then starts the
 * downloads, which run one after another: each file written starts the search for the next.
 * `HaveCustomAdToShow` works from the same counts and files, and gives nothing while
 * `downloadingCustomVideos` is set. Files are found by the last part of their address, so
 * `CachePath` is the one link between an ad and its video.
 */
#include "game/store/ads/AdManager.h"
#include "engine/content/Localization.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/device/Application.h"
#include "game/app/BF_Logger.h"
#include "game/app/GameManager.h"
#include "game/app/PrefManager.h"
#include "protocol/Settings.h"

#include <set>

namespace game {
namespace {

namespace fs = std::filesystem;

fs::path CacheFolder()
{
    return Application::Get().DataFolder() / AdManager::CUSTOM_AD_DOWNLOAD_FOLDER;
}

/// Empty when the address does not end in the name of a file, so that the server cannot point out of the folder.
fs::path CachePath(std::string_view address)
{
    // Only the last part of the path names the file: "ads/Ad1.mp4?v=2" becomes "Ad1.mp4". An
    // address without a slash is taken whole, because `npos` + 1 wraps round to 0.
    address = address.substr(0, address.find_first_of("?#"));
    const std::string_view name = address.substr(address.find_last_of("/\\") + 1);
    if (name.empty() || name == "." || name == ".." || name.find('\0') != name.npos)
        return {};
    return CacheFolder() / name;
}

bool IsCached(std::string_view address)
{
    // With an error code, a missing file or the empty path of an unusable address reads as not
    // cached instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(CachePath(address), ignored);
}

std::set<fs::path> CachedFiles()
{
    // Before the first download there may be no folder. The iterator then equals the end and the
    // set is empty.
    std::error_code noFolder;
    return {fs::directory_iterator(CacheFolder(), noFolder), fs::directory_iterator()};
}

/// In the selected language, where the ad has a video of its own for that.
const std::string& AddressOf(const ZRCustomVideoAd& ad)
{
    // The result refers into `ad`, so it must not outlive it.
    const std::string& language = World::Current().Get<Localization>().SelectedLocale().code;
    const auto own = std::ranges::find(ad.applicableLanguages, language, &ZRCustomVideoOverrideLanguage::languageCode);
    return own != ad.applicableLanguages.end() && !own->overrideURL.empty() ? own->overrideURL : ad.videoUrl;
}

bool CanBeShown(const ZRCustomVideoAd& ad)
{
    const std::string& address = AddressOf(ad);
    // An ad needs its general address even where the language has one of its own.
    return !ad.videoUrl.empty() && ad.HasTarget() && (AdManager::IsStreamed(address) || IsCached(address));
}

bool NeedsDownload(const ZRCustomVideoAd& ad)
{
    const std::string& address = AddressOf(ad);
    // An address without a usable file name can never become cached. Were it let through, the
    // search would stop at this ad each time and not reach those behind it.
    return !ad.isDisabled && !AdManager::IsStreamed(address) && !CachePath(address).empty() && !IsCached(address);
}

} // namespace

const std::vector<ZRCustomVideoAd>& AdManager::ConfiguredAds()
{
    // Gives the returned reference something lasting to refer to when the server has sent no list.
    static const ZRCustomVideoAds none;
    const Nullable<ZRCustomVideoAds>& configured = GameManager::Instance()->serverConfigCache.customVideoAds;
    return configured ? configured->ads : none.ads;
}

bool AdManager::IsStreamed(std::string_view address)
{
    const std::string& YOUTUBE_VID = Settings::Current().services.videoDomain;
    // An empty domain is contained in every address and would make each video count as streamed.
    // Only the address is lowered, so the setting has to be in lower case already.
    return !YOUTUBE_VID.empty() && Contains(ToLower(address, Culture::Invariant()), YOUTUBE_VID);
}

std::string AdManager::GetURLToShow(const ZRCustomVideoAd& ad)
{
    const std::string& address = AddressOf(ad);
    return IsStreamed(address) ? address : CachePath(address).string();
}

void AdManager::InitCustomAds()
{
    LoadTotals();
    SaveTotals();
    // Files that the list has dropped go before new ones are fetched, so the two need not fit on
    // the device together.
    RemoveUnusedVideos();
    CheckDownloadNextVideo();
}

void AdManager::LoadTotals()
{
    const std::string saved = PrefManager::GetString(PrefManager::pref_customAdRunningTotals, false);
    // Missing or unreadable totals start again as an empty list, which the steps below fill.
    storedVideoAdTotals = TryFromJson<ZRCustomVideoAdTotals>(saved).value_or(ZRCustomVideoAdTotals());

    const std::vector<ZRCustomVideoAd>& ads = ConfiguredAds();
    std::erase_if(storedVideoAdTotals.customVideoAdTotals, [&ads](const ZRCustomVideoAdTotal& total) {
        return std::ranges::count(ads, total.videoID, &ZRCustomVideoAd::videoID) == 0;
    });
    // From here on each configured ad has a total, and `HaveCustomAdToShow` relies on that when it
    // uses `Find` unchecked. Ads with the same id share one.
    for (const ZRCustomVideoAd& ad : ads) {
        if (!storedVideoAdTotals.Find(ad.videoID))
            storedVideoAdTotals.customVideoAdTotals.push_back({ad.videoID});
    }
}

void AdManager::SaveTotals() const
{
    PrefManager::SetString(PrefManager::pref_customAdRunningTotals, ToJson(storedVideoAdTotals), false);
}

std::optional<ZRCustomVideoAd> AdManager::HaveCustomAdToShow()
{
    if (downloadingCustomVideos || ConfiguredAds().empty())
        return std::nullopt;
    // The player may have changed without a sign-in, as by logging out to a saved guest.
    LoadTotals();

    std::optional<ZRCustomVideoAd> chosen;
    for (const ZRCustomVideoAd& ad : ConfiguredAds()) {
        if (ad.isDisabled)
            continue;
        int& count = storedVideoAdTotals.Find(ad.videoID)->adsSinceLastView;
        // With `playEveryXAds` at 2 and a count of 0, two requests raise the count to 2 and the
        // third shows the ad. An ad that is due but has no file yet goes on counting, and is shown
        // at the first request that finds it ready.
        if (count >= ad.playEveryXAds && CanBeShown(ad)) {
            count = 0;
            chosen = ad;
            // Ads further down the list do not count this request, while those above have already
            // done so.
            break;
        }
        ++count;
    }
    SaveTotals();
    return chosen;
}

void AdManager::RemoveUnusedVideos()
{
    std::set<fs::path> unused = CachedFiles();
    for (const ZRCustomVideoAd& ad : ConfiguredAds()) {
        // Videos of disabled ads and of the other languages are kept too, so a change of either
        // needs no new download.
        unused.erase(CachePath(ad.videoUrl));
        for (const ZRCustomVideoOverrideLanguage& language : ad.applicableLanguages)
            unused.erase(CachePath(language.overrideURL));
    }
    for (const fs::path& file : unused) {
        if (std::error_code error; fs::remove(file, error))
            Log::Info("Deleted: {}", file.string());
        else
            BF_Logger::LogError("RemoveUnusedVideos|Error deleting cached file: e={}", error.message());
    }
}

void AdManager::CheckDownloadNextVideo()
{
    if (downloadInFlight)
        return;
    const auto next = std::ranges::find_if(ConfiguredAds(), NeedsDownload);
    // Both flags rise together, but `downloadingCustomVideos` falls only here, when no ad needs a
    // download any more.
    downloadInFlight = downloadingCustomVideos = next != ConfiguredAds().end();
    if (!downloadInFlight)
        return;

    const std::string address = AddressOf(*next);
    const auto onFailure = [this](const RestResponseError& error) {
        downloadInFlight = false;
        BF_Logger::LogError("DownloadCustomAdFail: {}", error.defaultMessage);
    };
    GameManager::Instance()->restLibrary.DownloadBinary(
        address, {this, [this, address](const std::string& bytes) { OnDownloaded(address, bytes); }},
        {this, onFailure});
}

void AdManager::OnDownloaded(const std::string& address, const std::string& bytes)
{
    downloadInFlight = false;
    BF_Logger::LogAppTrace("DownloadCustomAdSuccess: {}", address);
    // The search goes on only after a successful write. After a failed one it would find the same
    // ad still uncached and fetch it again at once.
    if (WriteFileAtomically(CachePath(address), bytes))
        CheckDownloadNextVideo();
    else
        BF_Logger::LogError("DownloadCustomAdFail: cannot write {}", CachePath(address).string());
}

std::string AdManager::GetAllLocalURLs()
{
    std::string names;
    for (const fs::path& file : CachedFiles())
        names += file.filename().string() + "\n";
    return names;
}

std::string AdManager::buildFakeVideos()
{
    const auto sample = [](const std::string& name) {
        return ZRCustomVideoAd{.videoID = name,
                               .videoUrl = Settings::Current().Address("web/ads/" + name + ".mp4"),
                               .androidTargetUrl = Settings::Current().Address(Settings::Current().links.store),
                               .volume = 1};
    };
    return ToJson(ZRCustomVideoAds{{sample("Ad1"), sample("Ad2")}});
}

} // namespace game
