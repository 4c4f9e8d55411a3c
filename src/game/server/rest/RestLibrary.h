/*
 * Declares the calls to the game server, the content server and the search, with the callback
 * types they share. The class has no fields and its operations are const, so callers make a
 * temporary RestLibrary{} for a single call. Parameters come in two orders, callbacks before the
 * request or the request before the callbacks, and ServerCall has a Send overload for each.
 * SendUnlessCached accepts just the first order, so the order chosen for a new operation decides
 * whether its answer can be cached that way.
 */
#pragma once

#include "game/server/friends/SearchRequests.h"
#include "game/server/rest/RestCallbacks.h"
#include "protocol/Records.h"

namespace engine {
// A declaration is enough, because the picture is named here only as the argument of Asset.
struct Sprite;
}

namespace game {

/// The client of the game server. Each operation returns at once and later calls one of its callbacks, on the main
/// thread. A fatal failure, or no answer during maintenance, calls neither and opens the error scene. Nothing is
/// retried. Screens go through `ServerCall`, which adds the busy indicator, the cache and the failure popup.
class RestLibrary {
public:
    using Done = OnRequestFinishedNoParms;
    using Failure = OnRequestErrorValidation;
    /// The picture, and the address that it came from.
    using onImageDownload = Callback<const Asset<Sprite>&, const std::string&>;
    using OnByteArrayResponse = OnAnswer<std::string>;

    // Sign-in and account. Screens sign in through `AuthManager`.
    void AppLaunch(OnAnswer<PlayerLoginResponse> success, Failure failure) const;
    // Shares its exact signature with UserLogin, NativeUserRegister and UserLoginNoAcctCreation.
    // Passing the wrong one to ServerCall::Send still compiles, so check the name at the call.
    void PlayAsDefault(OnAnswer<PlayerLoginResponse> success, Failure failure, const PlayerLoginRequest& request) const;
    void UserLogin(OnAnswer<PlayerLoginResponse> success, Failure failure, const PlayerLoginRequest& request) const;
    void NativeUserRegister(OnAnswer<PlayerLoginResponse> success, Failure failure,
                            const PlayerLoginRequest& request) const;
    void UserLoginNoAcctCreation(OnAnswer<PlayerLoginResponse> success, Failure failure,
                                 const PlayerLoginRequest& request) const;
    // Done carries no answer, so the caller learns that the request succeeded and nothing more.
    void ForgotPassword(Done success, Failure failure, const PlayerForgotPasswordRequest& request) const;
    void ChangePassword(OnAnswer<PlayerChangePasswordResponse> success, Failure failure,
                        const PlayerChangePasswordRequest& request) const;
    void Logout(Done success, Failure failure, const LogoutRequest& request) const;
    void DeleteAccount(Done success, Failure failure, const DeleteRequest& request) const;
    void RemoveNativeEmail(Done success, Failure failure) const;
    void VerifyNativeEmail(OnAnswer<PlayerEmailResponse> success, Failure failure) const;
    // Both callbacks are Done, so a failure arrives without its error. That also keeps this call
    // out of ServerCall, whose operations must take an OnRequestErrorValidation.
    void UserAddEmailToProvider(Done success, Done failure, AuthServer provider, const std::string& email) const;
    void SetPlayerNickname(OnAnswer<PlayerResponse> success, Failure failure,
                           const PlayerNicknameUpdateRequest& request) const;
    void SetPlayerFeedback(OnAnswer<PlayerResponse> success, Failure failure, const FeedbackRequest& request) const;

    // Notifications.
    void SetDevicePushNotificationToken(const std::string& token, Done success, Failure failure) const;
    void GetDefaultNotificationSubscriptions(const std::string& token, OnAnswer<OSNotificationSubscriptions> success,
                                             Failure failure) const;
    // The request comes first, so ServerCall picks its RequestFirstOperation overload and
    // SendUnlessCached cannot take it.
    void UpdateNotificationSubscriptions(const PushNotificationRequest& request, Done success, Failure failure) const;

    // Store, products and ads.
    void GetPlayerProductList(OnAnswer<PlayerProductResponse> success, Failure failure, bool useCache) const;
    // Answers with the same type as GetPlayerProductList and PurchaseExternalComplete, so one
    // handler can serve all three.
    void PurchaseProduct(OnAnswer<PlayerProductResponse> success, Failure failure,
                         const ProductPurchaseRequest& request) const;
    // Takes the same request as PurchaseProduct but answers with a ProductPurchaseIdResponse; a
    // PlayerProductResponse comes from PurchaseExternalComplete instead.
    void PurchaseExternalSetup(OnAnswer<ProductPurchaseIdResponse> success, Failure failure,
                               const ProductPurchaseRequest& request) const;
    void PurchaseExternalComplete(OnAnswer<PlayerProductResponse> success, Failure failure,
                                  const ProductExternalPurchaseResponse& request) const;
    void UseProducts(const ProductsUsedRequest& request, OnAnswer<ProductsUsedResponse> success, Failure failure) const;
    void ReportWatchedAd(const WatchedAdRequest& request, OnAnswer<AdAwardResponse> success, Failure failure) const;
    void GetSalesBundles(OnAnswer<SaleBundleResponse> success, Failure failure) const;
    void BuySalesBundle(const SaleBundleBuyRequest& request, OnAnswer<SaleBundleResponse> success,
                        Failure failure) const;
    void GetPackList(OnAnswer<PackResponse> success, Failure failure) const;
    void BuyPack(OnAnswer<BuyPackResponse> success, Failure failure, const PackRequest& request) const;

    // Cosmetics, play and progression.
    void GetCosmeticList(OnAnswer<PlayerClothingResponse> success, Failure failure) const;
    // Answers with the same type as GetCosmeticList, so a screen can show the result with the
    // handler it loads with.
    void SetCosmeticList(OnAnswer<PlayerClothingResponse> success, Failure failure,
                         const ClothingRequest& request) const;
    void PlayStart(OnAnswer<PlayerResponse> success, Failure failure) const;
    void PlayReport(OnAnswer<ReportResponse> success, Failure failure, const ReportRequest& request) const;
    void GetTasks(OnAnswer<TaskResponse> success, Failure failure) const;
    // TaskManager calls this directly and not through ServerCall, so a task is reported during
    // play without locking input or showing a busy indicator or failure popup.
    void TaskComplete(OnAnswer<PlayerResponse> success, Failure failure, const TaskCompleteRequest& request) const;
    void IdleCollect(OnAnswer<PlayerResponse> success, Failure failure) const;
    void GetSeasonPass(OnAnswer<SeasonPassResponse> success, Failure failure, const SeasonPassRequest& request) const;
    // Answers with a PlayerResponse, not the SeasonPassResponse that GetSeasonPass gives, so the
    // two cannot share a handler.
    void BuySeasonPassStars(OnAnswer<PlayerResponse> success, Failure failure,
                            const SeasonPassBuyStarsRequest& request) const;
    void SeasonPassClaimAward(OnAnswer<SeasonPassResponse> success, Failure failure,
                              const SeasonPassClaimAwardRequest& request) const;
    void SeasonPassClaimEndless(OnAnswer<SeasonPassClaimEndlessResponse> success, Failure failure,
                                const SeasonPassClaimEndlessRequest& request) const;
    // Has the same signature as GetSeasonPass; the compiler will not notice if one is passed in
    // place of the other.
    void SeasonPassSwitch(OnAnswer<SeasonPassResponse> success, Failure failure,
                          const SeasonPassRequest& request) const;
    void GetPlayerProfile(OnAnswer<PlayerProfileResponse> success, Failure failure) const;
    void GetOtherProfile(OnAnswer<OtherPlayerProfileResponse> success, Failure failure,
                         const OtherPlayerProfileRequest& request) const;
    void GetRivalLeaderboard(OnAnswer<LeaderboardResponse> success, Failure failure) const;
    void GetGlobalLeaderboard(OnAnswer<LeaderboardResponse> success, Failure failure) const;
    void GetPlayerMailbox(OnAnswer<NotificationResponse> success, Failure failure) const;
    void GetChallenges(OnAnswer<ChallengesResponse> success, Failure failure) const;
    // Takes no request, so the caller cannot say here which challenges are meant. The answer has
    // the type that GetChallenges gives.
    void UpdateClaimedChallenges(OnAnswer<ChallengesResponse> success, Failure failure) const;

    // Friends.
    void GetFriends(OnAnswer<FriendResponse> success, Failure failure) const;
    // SendFriendRequest, RespondFriendRequest and DeleteFriend all take a FriendBase and answer
    // with a FriendResponse, so only the name tells them apart at a call.
    void SendFriendRequest(OnAnswer<FriendResponse> success, Failure failure, const FriendBase& request) const;
    void RespondFriendRequest(OnAnswer<FriendResponse> success, Failure failure, const FriendBase& request) const;
    void DeleteFriend(OnAnswer<FriendResponse> success, Failure failure, const FriendBase& request) const;
    // The answer is itself a bool: success means that the server answered, and the handler must
    // still look at the value.
    void InviteFriendToLobby(OnAnswer<bool> success, Failure failure, const FriendInvite& request) const;
    void SearchPlayers(const PlayerSearchRequest& request, OnAnswer<SearchResults> success, Failure failure) const;
    void GetNicknames(const NicknameSearchRequest& request, OnAnswer<SearchResults> success, Failure failure) const;

    // The content server, remote logging and downloads.
    void GetDataS3Location(OnAnswer<ActiveFolderContainer> success, Failure failure) const;
    void GetCoreDataResponse(OnAnswer<CoreDataResponse> success, Failure failure) const;
    // As with UserAddEmailToProvider, the failure is a Done, so this cannot be sent through
    // ServerCall and the cause of a failure is not passed on.
    void LogEvent(Done success, Done failure, const LogRequestContainer& request) const;
    // The address handed back with the picture lets one handler tell several downloads apart, or
    // drop a picture that is no longer wanted.
    void DownloadImage(const std::string& url, onImageDownload success, Failure failure) const;
    // The bytes arrive in a std::string and may include zeros, so take the length from size() and
    // do not treat the data as a C string.
    void DownloadBinary(const std::string& url, OnByteArrayResponse success, Failure failure) const;

    /// Without a session it opens the error scene and gives no token.
    static std::string getAuthToken();
    // The result already holds percent-encoded text. Encoding it again would turn %20 into %2520
    // and change the query.
    static std::string GetPlayerSearchURI(const PlayerSearchRequest& searchRequest);
    static std::string GetPlayerNicknamesURI(const NicknameSearchRequest& searchRequest);
};

} // namespace game
