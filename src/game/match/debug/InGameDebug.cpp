/*
 * Drives a debug panel whose drop-down shows one section at a time. Choosing the statistics or
 * power-up section also fills it in, and the power-ups are refused on a machine that is not the
 * host. Moving a slider only changes its label; the assign button reads both sliders when it is
 * pressed.
 */
#include "game/match/debug/InGameDebug.h"

#include "game/match/statistics/StatsController.h"
#include "game/online/services/NetworkRandomPowerupManager.h"
#include "game/online/session/ZRNetworkSceneManager.h"
#include "game/ui/popups/ModalManager.h"

namespace game {
namespace {

using Choice = InGameDebug::SliderPowerups;

constexpr int kStatisticsSection = 2;
constexpr int kPowerupSection = 3;

Choice ChoiceAt(float position)
{
    // The slider gives a place in this list, not the enum's number: position 2 is IonCannon, whose
    // number is 4. Fractions are cut off, and a position past the last entry throws.
    constexpr std::array kChoices{Choice::BigShot, Choice::Uzi, Choice::IonCannon, Choice::Eject, Choice::Random};
    return kChoices.at(std::size_t(position));
}

std::string NameOfSeat(std::uint8_t seat)
{
    return ZRNetworkSceneManager::Instance()->GetPlayerInfoForPlayerNumber(seat).mName;
}

} // namespace

REGISTER_COMPONENT(InGameDebug)

void InGameDebug::OnDropdownChange(int aNewSection)
{
    for (int section = 0; section < std::ssize(mSections); ++section)
        mSections[section]->SetActive(section == aNewSection);
    if (aNewSection == kStatisticsSection)
        ShowStatistics();
    else if (aNewSection == kPowerupSection)
        ShowPowerups();
}

void InGameDebug::ShowStatistics()
{
    // Held by value, because push_back can move the list's storage while the copies are being
    // made. The list needs at least one text, or at() throws.
    const Ref<Text> first = mPlayerStatText.at(0);
    while (mPlayerStatText.size() < kSeatCount)
        mPlayerStatText.push_back(Instantiate(first, first->Object().Parent()));

    for (std::uint8_t seat = 1; seat <= kSeatCount; ++seat) {
        std::string lines = NameOfSeat(seat);
        for (int number = 0; number < StatsController::kStatCount; ++number) {
            const auto stat = BFM_Enums::Stat(number);
            lines += fmt::format("\n{}: {}", NameOf(stat), StatsController::GetStat(stat, seat));
        }
        // Seats count from 1, the texts from 0.
        mPlayerStatText[seat - 1]->SetText(std::move(lines));
    }
}

void InGameDebug::ShowPowerups()
{
    if (!ZRNetworkSceneManager::Instance()->IsHost()) {
        mDropdown->SetValue(0);
        ModalManager::ShowTimedInfo("Host only!");
        return;
    }
    // The handlers write the labels, so calling them here fills both before a slider is moved.
    OnSliderPowerup(mPowerupSlider->GetValue());
    OnSliderPlayerNumber(mPlayerSlider->GetValue());
}

void InGameDebug::OnSliderPowerup(float position)
{
    mPowerupSliderText->SetText(std::string(NameOf(ChoiceAt(position))));
}

void InGameDebug::OnSliderPlayerNumber(float seat)
{
    mPlayerSliderText->SetText(NameOfSeat(std::uint8_t(seat)));
}

void InGameDebug::OnButtonAssignPowerup()
{
    const auto seat = std::uint8_t(mPlayerSlider->GetValue());
    const Choice choice = ChoiceAt(mPowerupSlider->GetValue());
    // Random is -1, which would turn into 255 as a byte, so it takes a call of its own.
    if (choice == Choice::Random)
        NetworkRandomPowerupManager::Instance()->AwardRandomPowerup(nullptr, seat, 0);
    else
        NetworkRandomPowerupManager::Instance()->DebugAwardPowerup(std::uint8_t(choice), seat);
}

} // namespace game
