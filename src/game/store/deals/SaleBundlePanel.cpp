/*
 * Fills a store panel with one deal and runs its clock. InitPanel copies the bundle, sets the
 * texts and starts both the countdown and the picture's download, which answers later through
 * OnPicture. When the countdown runs out, the buy button goes dead and SaleBundleManager is told.
 * UpdatePanelState goes the other way and reads from the manager whether the deal was purchased.
 */
#include "game/store/deals/SaleBundlePanel.h"

#include "game/app/BF_Logger.h"
#include "game/app/ServerTimeManager.h"
#include "game/app/StringUtils.h"
#include "game/server/rest/RestLibrary.h"
#include "game/store/deals/SaleBundleManager.h"
#include "game/store/shell/OfferCountdown.h"

namespace game {

std::string SaleBundleTimeLeft(TimeSpan left)
{
    // Days are left out of the clock, so 2 days, 3 hours, 4 minutes and 5 seconds give 2, the text
    // of DAYS and 03:04:05.
    const std::string clock = Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
    if (left.Days() == 0)
        return clock;
    return Format("{0} {1} {2}", left.Days(), StringUtils::UIString(left.Days() == 1 ? "DAY" : "DAYS"), clock);
}

namespace {

std::string TimeLeftText(DateTime end)
{
    return SaleBundleTimeLeft(ServerTimeManager::GetTimeLeft(end));
}

std::string TextOfUpperCaseKey(std::string key)
{
    // std::toupper is undefined for a negative char, hence the unsigned char parameter.
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return char(std::toupper(letter)); });
    return StringUtils::UIString(key);
}

void OnPictureFailed(const RestResponseError& error)
{
    Log::Error("Generic failure on {}", error.defaultMessage);
}

} // namespace

REGISTER_COMPONENT(SaleBundlePanel)

void SaleBundlePanel::InitPanel(const SaleBundle& bundle, Callback<int> callback)
{
    mSaleBundle = bundle;
    mButtonCallback = std::move(callback);
    BF_Logger::LogAppTrace("SaleBundlePanel:initPanel|Panel for {} initialized", bundle.bundle_name);
    mHeaderText->SetText(TextOfUpperCaseKey(bundle.bundle_name));
    mSubHeaderText->SetText(TextOfUpperCaseKey(bundle.bundle_description));
    mBuyButton->Object().SetActive(true);
    mBuyButton->SetInteractable(true);
    mBuyButtonPriceText->SetText(bundle.bundle_cost == 0 ? StringUtils::UIString("StoreFree")
                                                         : StringUtils::doubleToCurrency(bundle.bundle_cost, true));
    mTimeLeft->SetActive(true);
    BeginCountdown();
    mBackgroundImage->Object().SetActive(false);
    RestLibrary{}.DownloadImage(bundle.bundle_url_path, {this, &SaleBundlePanel::OnPicture}, &OnPictureFailed);
}

void SaleBundlePanel::OnPicture(const Asset<Sprite>& picture, const std::string& address)
{
    // The panel may have been given another bundle while the picture was on its way, and a late
    // one must not cover the new deal.
    if (address != mSaleBundle.bundle_url_path)
        return;
    mBackgroundImage->SetSprite(picture);
    mBackgroundImage->Object().SetActive(picture != nullptr);
}

void SaleBundlePanel::BeginCountdown()
{
    StopAllSequences();
    const bool ends = mSaleBundle.end_time.ticks != 0;
    mTimeRemainingSection->SetActive(ends);
    // On an inactive panel no countdown starts here; OnEnable calls this again later.
    if (ends && IsActiveAndEnabled())
        StartSequence(Countdown());
}

Sequence SaleBundlePanel::Countdown()
{
    co_await OfferCountdown(mExpirationText, mSaleBundle.end_time, &TimeLeftText);
    mTimeLeft->SetActive(false);
    mBuyButton->SetInteractable(false);
    SaleBundleManager::MarkBundleExpired(mSaleBundle.bundle_id);
}

void SaleBundlePanel::UpdatePanelState()
{
    const std::vector<SaleBundle>& deals = SaleBundleManager::saleBundles();
    const auto deal = std::ranges::find(deals, mSaleBundle.bundle_id, &SaleBundle::bundle_id);
    if (deal == deals.end() || !deal->markAsPurchased)
        return;
    // A countdown left running would write over the text set below. The section is shown because a
    // bundle without an end had it hidden.
    StopAllSequences();
    mBuyButton->Object().SetActive(false);
    mExpirationText->SetText(StringUtils::UIString("Purchased"));
    mTimeRemainingSection->SetActive(true);
    mTimeLeft->SetActive(false);
}

} // namespace game
