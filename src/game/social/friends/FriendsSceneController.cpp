/*
 * Runs the friends panel, whose sections share one scroller and are told apart by activeListPanel.
 * Friend answers from the server pass through FriendsSuccess, which updates FriendManager, and
 * FriendsListInit, which asks for missing nicknames before the lists are drawn by
 * initWithFriendList. Searches take their own path and end in ShowSearchHits. Since a redraw looks
 * at activeListPanel, the section has to be chosen before the lists are drawn.
 */
#include "game/social/friends/FriendsSceneController.h"

#include "engine/core/Strings.h"
#include "game/app/BF_Logger.h"
#include "game/app/SoundManager.h"
#include "game/app/StringUtils.h"
#include "game/online/records/NetworkPlayerInfo.h"
#include "game/server/friends/FriendManager.h"
#include "game/server/screens/ServerCall.h"
#include "game/social/friends/FriendSearch.h"
#include "game/social/friends/FriendsScrollerController.h"
#include "game/ui/navigation/NavigationManager.h"
#include "game/ui/popups/ModalManager.h"
#include "game/ui/widgets/ButtonHighlight.h"
#include "game/ui/widgets/NotificationBubble.h"
#include "game/ui/widgets/SidePanel.h"

namespace game {
namespace {

void ShowToast(std::string_view headerKey, std::string_view bodyKey)
{
    ModalManager::showToast(StringUtils::UIString(headerKey), StringUtils::UIString(bodyKey));
}

// Sent requests, and entries that have no loadout, do not count towards the notification bubbles.
bool IsReceived(const FriendBase& request)
{
    return request.statusId != FriendRequestStatus::SENT && request.loadout;
}

} // namespace

REGISTER_COMPONENT(FriendsSceneController)

void FriendsSceneController::OnCreate()
{
    // The section is set before the fetch because drawing the answer depends on it.
    ShowSection(FriendListType::Main);
    GetFriends();
}

void FriendsSceneController::Show()
{
    // When the cached friends are still fresh, the panel slides in with the lists it already has.
    if (ServerDataCacheManager::ShouldDataBeRefreshed(ServerCacheDataType::FRIENDS))
        GetFriends();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    mMoverRect->SlideIn();
}

void FriendsSceneController::Hide()
{
    mMoverRect->SlideOut();
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

bool FriendsSceneController::IsShowing() const
{
    return mMoverRect->IsShowing();
}

void FriendsSceneController::ShowSection(FriendListType section)
{
    activeListPanel = section;
    mainSection->SetActive(section == FriendListType::Main);
    searchSection->SetActive(section == FriendListType::Search);
    requestSection->SetActive(section == FriendListType::PendingRequest);
    mainTab->SetHighlight(mainSection->IsActive());
    searchTab->SetHighlight(searchSection->IsActive());
    requestTab->SetHighlight(requestSection->IsActive());
}

void FriendsSceneController::OnSearchButton()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    ShowSection(FriendListType::Search);
    // Drops the hits of an earlier search and shows the prompt. The search rows are drawn here
    // because initWithFriendList does not touch them.
    ShowSearchHits({}, "FriendSearchEmpty");
}

void FriendsSceneController::OnRequestsButton()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    ShowSection(FriendListType::PendingRequest);
    // Draws from what FriendManager already holds, without asking the server.
    initWithFriendList();
}

void FriendsSceneController::OnBackButton()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    ShowSection(FriendListType::Main);
    initWithFriendList();
}

void FriendsSceneController::GetFriends()
{
    RestLibrary{}.GetFriends({this, &FriendsSceneController::FriendsSuccess}, Failure());
}

void FriendsSceneController::OnButtonRefresh()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    ServerCall{.onFailure = Failure()}.Send(&RestLibrary::GetFriends, {this, &FriendsSceneController::FriendsSuccess});
}

void FriendsSceneController::FriendsSuccess(const FriendResponse& answer)
{
    // FriendManager has to take the answer first, because the next step reads the missing
    // nicknames and the lists from it.
    FriendManager::UpdateFromFriendResponse(answer);
    FriendsListInit();
}

// Runs again after each nickname answer until no names are missing or the server has failed to
// supply one. If 7 and 9 were asked for and only 7 got a name, a new request that still holds 9
// overlaps the remembered ids. The lists are then drawn without asking again, which keeps an entry
// that never gets a name from causing endless requests.
void FriendsSceneController::FriendsListInit()
{
    const NicknameSearchRequest request = FriendManager::GetNicknameSearchRequest();
    const bool justAsked = std::ranges::find_first_of(request.lifeIds, loopingLifeIDs) != request.lifeIds.end();
    if (request.lifeIds.empty() || justAsked) {
        initWithFriendList();
        // Forgetting the ids lets the next refresh ask for them once more.
        loopingLifeIDs.clear();
        if (justAsked)
            BF_Logger::LogDebug("Found a busted friend entry and skipped it.");
        return;
    }
    // Remembered before sending, so that the pass started by the answer can recognise them.
    loopingLifeIDs = request.lifeIds;
    RestLibrary{}.GetNicknames(request, {this, &FriendsSceneController::OnNicknameSuccess},
                               {this, &FriendsSceneController::OnNicknameFailure});
}

void FriendsSceneController::OnNicknameSuccess(const SearchResults& results)
{
    BF_Logger::LogAppTrace("OnNicknameSuccess| Found {}", results.hits.hit.size());
    FriendManager::UpdateNicknames(results);
    FriendsListInit();
}

void FriendsSceneController::OnNicknameFailure(const RestResponseError& error)
{
    // No answer came for these ids, so they must not count as already asked on the next pass.
    loopingLifeIDs.clear();
    GenericFailureCallback(error);
}

void FriendsSceneController::initWithFriendList()
{
    // Both lists are fetched whichever section is open, because the limit text and the bubbles
    // below count them.
    _currentFriendListEntries = FriendManager::GetCurrentFriends();
    _pendingRequestListEntries = FriendManager::GetPendingFriendRequests();

    if (activeListPanel == FriendListType::Main) {
        mainEmptyText->SetActive(_currentFriendListEntries.empty());
        // The Matchmaking type gives rows an invite button, where Main gives them a delete button.
        scrollerController->RefreshData(isMatchmakingScene ? FriendListType::Matchmaking : FriendListType::Main);
    } else if (activeListPanel == FriendListType::PendingRequest) {
        // Higher status values come first, and requests of equal status keep their order.
        std::ranges::stable_sort(_pendingRequestListEntries, std::greater(), &FriendBase::statusId);
        requestsEmptyText->SetActive(scrollerController->RefreshData(FriendListType::PendingRequest) == 0);
    }
    // Pending requests count as well, in both directions: 12 friends and 3 requests show as 15.
    friendLimitText->SetText(fmt::format("{}/{} {}",
                                         _currentFriendListEntries.size() + _pendingRequestListEntries.size(),
                                         kFriendLimit, StringUtils::UIString("Friends")));

    const int received = int(std::ranges::count_if(_pendingRequestListEntries, IsReceived));
    requestTabBubble->Show(received);
    // This bubble may be unset, and a matchmaking scene leaves it alone.
    if (friendsNotificationBubble && !isMatchmakingScene)
        friendsNotificationBubble->Show(received);
}

void FriendsSceneController::HandleSearchSubmit()
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    if (NavigationManager::IsInTransition(false))
        return;
    const std::optional<PlayerSearchRequest> request = SearchRequestFor(searchInputField->GetText());
    if (!request) {
        ModalManager::ShowInfoPopup(StringUtils::UIString("Error"),
                                    StringUtils::UIString("InvalidInputNumCharsBody", PlayerResponse::sMinNicknameChars,
                                                          PlayerResponse::sMaxNicknameChars));
        SoundManager::PlaySoundAndForget(sounds::ui_error);
        return;
    }

    BF_Logger::LogAppTrace("Search Submit");
    // The callback holds its own copy of the request, since the local one ends with this function.
    const auto onAnswer = [this, asked = *request](const SearchResults& results) {
        // An id search is followed by a second one for the same text, while a nickname search goes
        // straight to the results.
        if (asked.searchType == FriendSearchType::PLAYER_ID)
            OnInitialPlayerIDSearchSuccess(results, asked.searchValue);
        else
            OnSearchSuccess(results, {});
    };
    ServerCall{.onFailure = Failure()}.Send(&RestLibrary::SearchPlayers, {this, onAnswer}, *request);
}

// Holds the id hits inside the callback until the nickname search answers. They are shown by
// OnSearchSuccess, so if the second search fails, they are not shown at all.
void FriendsSceneController::OnInitialPlayerIDSearchSuccess(const SearchResults& results, const std::string& text)
{
    BF_Logger::LogAppTrace("On_BF_ID_SearchSuccess| Found {}", results.hits.hit.size());
    // What looks like an id may just as well be a nickname.
    const auto onAnswer = [this, byId = FriendManager::GetUsersFromSearchResults(results)](
                              const SearchResults& byName) { OnSearchSuccess(byName, byId); };
    ServerCall{.onFailure = Failure()}.Send(&RestLibrary::SearchPlayers, {this, onAnswer},
                                            PlayerSearchRequest{text, FriendSearchType::NICKNAME});
}

void FriendsSceneController::OnSearchSuccess(const SearchResults& results, std::vector<PotentialFriend> hitsById)
{
    BF_Logger::LogAppTrace("OnSearchSuccess| Found {}", results.hits.hit.size());
    std::vector<PotentialFriend> hits = std::move(hitsById);
    // Id hits stay in front and a player found both ways appears once. With 5 found by id and 5
    // and 8 by nickname, the result is 5, 8.
    for (const PotentialFriend& hit : FriendManager::GetUsersFromSearchResults(results)) {
        if (std::ranges::count(hits, hit.lifeId, &PotentialFriend::lifeId) == 0)
            hits.push_back(hit);
    }
    ShowSearchHits(std::move(hits), "FriendsNoResults");
}

void FriendsSceneController::ShowSearchHits(std::vector<PotentialFriend> hits, std::string emptyKey)
{
    // The entries are replaced before the refresh, whose row count decides whether the empty text
    // shows. The key lets that text be a prompt before a search and a "no results" message after
    // one.
    _searchResultListEntries = std::move(hits);
    searchEmptyText->SetActive(scrollerController->RefreshData(FriendListType::Search) == 0);
    searchEmptyText->GetComponentInChildren<Text>()->SetKey(std::move(emptyKey));
}

void FriendsSceneController::OnSendFriendRequest(const FriendBase& request)
{
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    RestLibrary{}.SendFriendRequest({this, &FriendsSceneController::SendRequestSuccess},
                                    {this, &FriendsSceneController::SendRequestFailure}, request);
}

void FriendsSceneController::SendRequestSuccess(const FriendResponse& answer)
{
    // With the search section open, FriendsSuccess updates the limit text and bubbles but no
    // search rows, so the hits are cleared here.
    ShowSearchHits({}, "FriendSearchEmpty");
    ShowToast("FriendSentHeader", "FriendSentBody");
    searchInputField->SetText("");
    FriendsSuccess(answer);
}

void FriendsSceneController::SendRequestFailure(const RestResponseError& error)
{
    // The row already says that the request was sent.
    scrollerController->RefreshData(FriendListType::Search);
    GenericFailureCallback(error);
}

void FriendsSceneController::OnRespondFriendRequest(const FriendBase& request, bool isOutgoing)
{
    // Stays empty for a status other than accepted or declined, and then nothing is sent although
    // the button still sounds.
    OnAnswer<FriendResponse> onAnswer;
    if (request.statusId == FriendRequestStatus::ACCEPTED)
        onAnswer = {this, &FriendsSceneController::AcceptFriendSuccess};
    else if (request.statusId == FriendRequestStatus::DECLINED && isOutgoing)
        onAnswer = {this, &FriendsSceneController::CancelOutgoingSuccess};
    else if (request.statusId == FriendRequestStatus::DECLINED)
        onAnswer = {this, &FriendsSceneController::DeclineFriendSuccess};

    if (onAnswer)
        RestLibrary{}.RespondFriendRequest(onAnswer, Failure(), request);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void FriendsSceneController::AcceptFriendSuccess(const FriendResponse& answer)
{
    ShowToast("FriendAcceptHeader", "FriendAcceptBody");
    FriendsSuccess(answer);
}

void FriendsSceneController::DeclineFriendSuccess(const FriendResponse& answer)
{
    ShowToast("FriendDeclineHeader", "FriendDeclineBody");
    FriendsSuccess(answer);
}

void FriendsSceneController::OnDeleteFriend(const FriendBase& request)
{
    // Kept in a member because DeleteConfirm takes no arguments. Answering no leaves it set until
    // the next deletion overwrites it.
    friendToDelete = request;
    SoundManager::PlaySoundAndForget(sounds::ui_button);
    ModalManager::showYesNo(StringUtils::UIString("DeleteFriendHeader"), StringUtils::UIString("DeleteFriendBody"),
                            nullptr, {this, &FriendsSceneController::DeleteConfirm}, {});
}

void FriendsSceneController::DeleteConfirm()
{
    RestLibrary{}.DeleteFriend({this, &FriendsSceneController::DeleteFriendSuccess}, Failure(), friendToDelete);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void FriendsSceneController::DeleteFriendSuccess(const FriendResponse& answer)
{
    // Returns to the main section, drawn at first from the old lists; FriendsSuccess then applies
    // the answer without the removed friend.
    OnBackButton();
    ShowToast("FriendRemoveHeader", "FriendRemoveBody");
    FriendsSuccess(answer);
}

void FriendsSceneController::OnFriendLobbyInvite(const FriendInvite& invite)
{
    // A call that succeeds may still report that the invite was not sent. A call that fails goes
    // to the failure callback instead.
    const auto onAnswer = [](bool sent) {
        if (!sent)
            ShowInviteError();
    };
    // Noted before the answer is known, so a failed invite also starts the wait. It is kept by
    // life id, which lets a row filled anew for the same friend restore its lock.
    mNextInviteAt[invite.lifeId] = Time::Now() + kSecondsBetweenInvites;
    RestLibrary{}.InviteFriendToLobby({this, onAnswer}, Failure(), invite);
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

double FriendsSceneController::SecondsUntilNextInvite(std::int64_t lifeId) const
{
    const auto next = mNextInviteAt.find(lifeId);
    // With the next invite due at 130, a call at 124 gives 6 and one at 140 gives 0. A friend who
    // was never invited also gets 0.
    return next != mNextInviteAt.end() ? std::max(0.0, next->second - Time::Now()) : 0;
}

void FriendsSceneController::ProfileTapCallback(const FriendListObjData& data)
{
    const std::int64_t lifeId = data.aFriend.lifeId;
    // Ignores entries without a life id, the player's own entry, and taps during a scene change.
    if (lifeId == NetworkPlayerInfo::kNoLifeId || lifeId == FriendManager::myLifeId() ||
        NavigationManager::IsInTransition(false))
        return;
    NavigationManager::LoadMenuOverlay("Profile", false, NodeData{{NodeKey::OpponentLifeId, lifeId}});
    SoundManager::PlaySoundAndForget(sounds::ui_button);
}

void FriendsSceneController::GenericFailureCallback(const RestResponseError& error)
{
    // ShowFriendError does not end the server wait, so failure callbacks do it here first.
    EndServerWait();
    ShowFriendError(error);
}

void FriendsSceneController::ShowFriendError(const RestResponseError& error)
{
    ModalManager::ShowInfoPopup(StringUtils::UIString("FriendErrorHeader"), error.MessageOr("FriendErrorNoReason"));
    SoundManager::PlaySoundAndForget(sounds::ui_error);
}

void FriendsSceneController::ShowInviteError()
{
    ModalManager::ShowInfoPopup(StringUtils::UIString("FriendInviteErrorHeader"),
                                StringUtils::UIString("FriendInviteErrorBody"));
}

// Looks at the typed character alone, so its position in the nickname plays no part. A letter or
// "!" is returned unchanged, while "-" is in neither set and gives the null character.
char FriendsSceneController::ValidateNickname(std::string_view, int, char typed)
{
    return MatchesPattern({&typed, 1}, R"(^[a-zA-Z0-9]|[a-zA-Z\s0-9'&*!\.]+$)") ? typed : '\0';
}

} // namespace game
