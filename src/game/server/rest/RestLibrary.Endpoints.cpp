/*
 * Binds the operations of RestLibrary to their server paths, request bodies and ciphers. Most of
 * them pass through Get or Post, which build a RestCall and send it at once; the answer comes back
 * later through the callbacks. The braces around success and failure build a RestAsyncCallback,
 * whose answer type follows from the type of the success callback. With no third element the
 * default cipher applies: the player's key in both directions, and the token on a POST. Success
 * callbacks of type Done expect an empty body, the others a JSON record.
 */
#include "game/server/rest/RestLibrary.h"

#include "game/app/GameManager.h"
#include "game/server/account/DeviceRecords.h"
#include "game/server/rest/RestCall.h"

namespace game {
namespace {

// Only the answer is plain; a POST with this cipher is still encrypted with the player's key and
// carries the token.
constexpr RestCipher kPlainAnswer{.responseInPlainText = true};
// Affects the answer alone. A POST such as LogEvent still goes out with the player's key and
// token, while the content downloads do not read the request flag at all.
constexpr RestCipher kDefaultKeyAnswer{.responsePlayerEncrypted = false};
// The values follow the order of the fields in RestCipher: no player key for the answer, none for
// the request, answer in plain text.
constexpr RestCipher kNoCipher{false, false, true};

// Leaves the cache off, which matters because several GET paths change something on the server,
// and a cached answer would report success without reaching it. GetPlayerProductList does not use
// this helper because its caller chooses.
void Get(std::string_view path, RestAsyncCallback callbacks)
{
    Send(RestGetCall(path, false, std::move(callbacks)));
}

// The request becomes JSON here, and RestPostCall encrypts it. The path continues the game
// server's root, so it has no leading slash.
template <class Request>
void Post(std::string_view path, RestAsyncCallback callbacks, const Request& request)
{
    Send(RestPostCall(path, std::move(callbacks), ToJson(request)));
}

RestLibrary::Failure WithoutError(RestLibrary::Done failure)
{
    // An empty callback must stay empty. A wrapper around it would set hasFailureCallback, and
    // OnFailureStatus would then no longer take its branch for calls without a callback, so a
    // fatal error could open the error scene.
    if (!failure)
        return nullptr;
    // The wrapper has no owner itself; the captured callback keeps the one it was given.
    return Unowned([failure](const RestResponseError&) { failure(); });
}

} // namespace

// The device description is collected at the time of the call. The answer is a
// PlayerLoginResponse, so OnRecordExpected keeps its text out of the trace.
void RestLibrary::AppLaunch(OnAnswer<PlayerLoginResponse> success, Failure failure) const
{
    Post("secure/launch", {success, failure}, MakeDeviceInfo());
}

void RestLibrary::PlayAsDefault(OnAnswer<PlayerLoginResponse> success, Failure failure,
                                const PlayerLoginRequest& request) const
{
    Post("base/user/playasdefault", {success, failure}, request);
}

// LogPost hides the body because the path contains login, and the answer is hidden by its type.
// Renaming the path could undo the first of these.
void RestLibrary::UserLogin(OnAnswer<PlayerLoginResponse> success, Failure failure,
                            const PlayerLoginRequest& request) const
{
    Post("base/user/login", {success, failure}, request);
}

void RestLibrary::NativeUserRegister(OnAnswer<PlayerLoginResponse> success, Failure failure,
                                     const PlayerLoginRequest& request) const
{
    Post("base/user/newnativelogin", {success, failure}, request);
}

// Request and answer have the same types as in UserLogin, so the path alone makes the server treat
// the call differently.
void RestLibrary::UserLoginNoAcctCreation(OnAnswer<PlayerLoginResponse> success, Failure failure,
                                          const PlayerLoginRequest& request) const
{
    Post("base/user/validateplayerlogin", {success, failure}, request);
}

// Success reaches the caller only when the body is empty; any text in it leads to the failure
// callback.
void RestLibrary::ForgotPassword(Done success, Failure failure, const PlayerForgotPasswordRequest& request) const
{
    Post("base/user/passwordreset", {success, failure}, request);
}

// Both directions carry secrets: the request is hidden in the log by its path, the answer by its
// type in OnRecordExpected.
void RestLibrary::ChangePassword(OnAnswer<PlayerChangePasswordResponse> success, Failure failure,
                                 const PlayerChangePasswordRequest& request) const
{
    Post("secure/user/changepassword", {success, failure}, request);
}

// The path is listed whole in kSecretPaths because the body holds a token, so the two must change
// together.
void RestLibrary::Logout(Done success, Failure failure, const LogoutRequest& request) const
{
    Post("secure/user/logout", {success, failure}, request);
}

void RestLibrary::DeleteAccount(Done success, Failure failure, const DeleteRequest& request) const
{
    Post("secure/user/deleteaccount", {success, failure}, request);
}

// A GET that changes the account. There is no body, so only the token tells the server which
// player is meant.
void RestLibrary::RemoveNativeEmail(Done success, Failure failure) const
{
    Get("secure/user/deleteemail", {success, failure});
}

// Also a GET with an effect on the server, so each call has to get there and must not be answered
// from a cache.
void RestLibrary::VerifyNativeEmail(OnAnswer<PlayerEmailResponse> success, Failure failure) const
{
    Get("secure/user/sendEmailVerification", {success, failure});
}

// The failure callback learns only that the call failed, since WithoutError drops the details. The
// request record takes the email before the provider, the reverse of the parameters here.
void RestLibrary::UserAddEmailToProvider(Done success, Done failure, AuthServer provider,
                                         const std::string& email) const
{
    Post("secure/user/setplayeremail", {success, WithoutError(failure)}, PlayerEmailUpdateRequest{email, provider});
}

void RestLibrary::SetPlayerNickname(OnAnswer<PlayerResponse> success, Failure failure,
                                    const PlayerNicknameUpdateRequest& request) const
{
    Post("secure/user/setplayernickname", {success, failure}, request);
}

void RestLibrary::SetPlayerFeedback(OnAnswer<PlayerResponse> success, Failure failure,
                                    const FeedbackRequest& request) const
{
    Post("secure/user/feedback", {success, failure}, request);
}

// The /sns/ part of the path makes LogPost hide the body, which holds the device's token.
void RestLibrary::SetDevicePushNotificationToken(const std::string& token, Done success, Failure failure) const
{
    Post("secure/user/sns/register", {success, failure}, MakeSNSRequest(token));
}

// A POST because the device token has to travel in the body; the same /sns/ rule hides it in the
// log.
void RestLibrary::GetDefaultNotificationSubscriptions(const std::string& token,
                                                      OnAnswer<OSNotificationSubscriptions> success,
                                                      Failure failure) const
{
    Post("secure/user/sns/preferences/reset", {success, failure}, MakeSNSRequest(token));
}

// The caller builds the whole request here, unlike in the two calls above, which make it from the
// token.
void RestLibrary::UpdateNotificationSubscriptions(const PushNotificationRequest& request, Done success,
                                                  Failure failure) const
{
    Post("secure/user/sns/preferences/update", {success, failure}, request);
}

// With useCache set, the list may be older than the latest purchase. The two calls that finish a
// purchase answer with the same type, so one method can take all three answers.
void RestLibrary::GetPlayerProductList(OnAnswer<PlayerProductResponse> success, Failure failure, bool useCache) const
{
    Send(RestGetCall("secure/user/product/list", useCache, {success, failure}));
}

// The request is sent as the caller filled it. The server expects the price list's version back
// with a purchase, so it must already be in there.
void RestLibrary::PurchaseProduct(OnAnswer<PlayerProductResponse> success, Failure failure,
                                  const ProductPurchaseRequest& request) const
{
    Post("secure/user/product/buy", {success, failure}, request);
}

// Takes the same request as PurchaseProduct but answers with a ProductPurchaseIdResponse; the
// updated product list comes from PurchaseExternalComplete.
void RestLibrary::PurchaseExternalSetup(OnAnswer<ProductPurchaseIdResponse> success, Failure failure,
                                        const ProductPurchaseRequest& request) const
{
    Post("secure/user/product/buy/externalsetup", {success, failure}, request);
}

// The type is called a response, yet it is what gets sent here. It holds the store's receipt, and
// the externalcomplete entry in kSecretPaths keeps it out of the log.
void RestLibrary::PurchaseExternalComplete(OnAnswer<PlayerProductResponse> success, Failure failure,
                                           const ProductExternalPurchaseResponse& request) const
{
    Post("secure/user/product/buy/externalcomplete", {success, failure}, request);
}

// MakeProductsUsedRequest gives a request that already has the server's time; the caller adds what
// was used.
void RestLibrary::UseProducts(const ProductsUsedRequest& request, OnAnswer<ProductsUsedResponse> success,
                              Failure failure) const
{
    Post("secure/user/product/use", {success, failure}, request);
}

void RestLibrary::ReportWatchedAd(const WatchedAdRequest& request, OnAnswer<AdAwardResponse> success,
                                  Failure failure) const
{
    Post("secure/user/watchedad", {success, failure}, request);
}

// The path lies outside secure, but the token is still sent, because RestGetCall asks for it on
// every path.
void RestLibrary::GetSalesBundles(OnAnswer<SaleBundleResponse> success, Failure failure) const
{
    Get("users/playerobjects/saleBundle", {success, failure});
}

// Answers with the same type as GetSalesBundles, so the caller can handle the result of a purchase
// like a fresh list.
void RestLibrary::BuySalesBundle(const SaleBundleBuyRequest& request, OnAnswer<SaleBundleResponse> success,
                                 Failure failure) const
{
    Post("users/playerobjects/saleBundle/buy", {success, failure}, request);
}

void RestLibrary::GetPackList(OnAnswer<PackResponse> success, Failure failure) const
{
    Get("secure/user/cosmetic/pack/list", {success, failure});
}

void RestLibrary::BuyPack(OnAnswer<BuyPackResponse> success, Failure failure, const PackRequest& request) const
{
    Post("secure/user/cosmetic/pack/buy", {success, failure}, request);
}

void RestLibrary::GetCosmeticList(OnAnswer<PlayerClothingResponse> success, Failure failure) const
{
    Get("secure/user/cosmetic/list", {success, failure});
}

// The answer has the type that GetCosmeticList gives, so one method can serve both.
void RestLibrary::SetCosmeticList(OnAnswer<PlayerClothingResponse> success, Failure failure,
                                  const ClothingRequest& request) const
{
    Post("secure/user/cosmetic/set", {success, failure}, request);
}

// Takes no request, so the server knows the player from the token alone.
void RestLibrary::PlayStart(OnAnswer<PlayerResponse> success, Failure failure) const
{
    Get("secure/play/start", {success, failure});
}

void RestLibrary::PlayReport(OnAnswer<ReportResponse> success, Failure failure, const ReportRequest& request) const
{
    Post("secure/play/report", {success, failure}, request);
}

void RestLibrary::GetTasks(OnAnswer<TaskResponse> success, Failure failure) const
{
    Get("secure/play/task/list", {success, failure});
}

// Answers with the player's record and not with tasks, so a caller that shows the task list has to
// call GetTasks again.
void RestLibrary::TaskComplete(OnAnswer<PlayerResponse> success, Failure failure,
                               const TaskCompleteRequest& request) const
{
    Post("secure/play/task/finish", {success, failure}, request);
}

// A GET that claims an award, so it depends on Get leaving the cache off.
void RestLibrary::IdleCollect(OnAnswer<PlayerResponse> success, Failure failure) const
{
    Get("secure/user/claim/idleaward", {success, failure});
}

// Reads data but is a POST, because the request record has to travel in the body.
void RestLibrary::GetSeasonPass(OnAnswer<SeasonPassResponse> success, Failure failure,
                                const SeasonPassRequest& request) const
{
    Post("secure/seasonpass/get", {success, failure}, request);
}

// Answers with a PlayerResponse, so a changed season pass has to be fetched through GetSeasonPass.
void RestLibrary::BuySeasonPassStars(OnAnswer<PlayerResponse> success, Failure failure,
                                     const SeasonPassBuyStarsRequest& request) const
{
    Post("secure/seasonpass/purchasestars", {success, failure}, request);
}

void RestLibrary::SeasonPassClaimAward(OnAnswer<SeasonPassResponse> success, Failure failure,
                                       const SeasonPassClaimAwardRequest& request) const
{
    Post("secure/seasonpass/claimaward", {success, failure}, request);
}

// Has an answer type of its own, so a handler written for SeasonPassClaimAward does not fit here.
void RestLibrary::SeasonPassClaimEndless(OnAnswer<SeasonPassClaimEndlessResponse> success, Failure failure,
                                         const SeasonPassClaimEndlessRequest& request) const
{
    Post("secure/seasonpass/claimendless", {success, failure}, request);
}

// Has the same request and answer types as GetSeasonPass; only the path separates reading from
// switching.
void RestLibrary::SeasonPassSwitch(OnAnswer<SeasonPassResponse> success, Failure failure,
                                   const SeasonPassRequest& request) const
{
    Post("secure/seasonpass/switch", {success, failure}, request);
}

void RestLibrary::GetPlayerProfile(OnAnswer<PlayerProfileResponse> success, Failure failure) const
{
    Get("secure/user/getplayerstats", {success, failure});
}

// A POST because the body must name the other player, whereas GetPlayerProfile needs no more than
// the token.
void RestLibrary::GetOtherProfile(OnAnswer<OtherPlayerProfileResponse> success, Failure failure,
                                  const OtherPlayerProfileRequest& request) const
{
    Post("secure/user/getopponentstats", {success, failure}, request);
}

void RestLibrary::GetRivalLeaderboard(OnAnswer<LeaderboardResponse> success, Failure failure) const
{
    Get("secure/leaderboard/rival", {success, failure});
}

void RestLibrary::GetGlobalLeaderboard(OnAnswer<LeaderboardResponse> success, Failure failure) const
{
    Get("secure/leaderboard/global", {success, failure});
}

void RestLibrary::GetPlayerMailbox(OnAnswer<NotificationResponse> success, Failure failure) const
{
    Get("secure/user/getplayernotifications", {success, failure});
}

void RestLibrary::GetChallenges(OnAnswer<ChallengesResponse> success, Failure failure) const
{
    Get("secure/achievement/summary", {success, failure});
}

// A GET that collects on the server. It has no body, so the caller cannot name a single challenge;
// the answer has the same type as that of GetChallenges.
void RestLibrary::UpdateClaimedChallenges(OnAnswer<ChallengesResponse> success, Failure failure) const
{
    Get("secure/achievement/collect", {success, failure});
}

void RestLibrary::GetFriends(OnAnswer<FriendResponse> success, Failure failure) const
{
    Get("secure/user/getfriendslist", {success, failure});
}

// This call and the two after it share the request and answer types, so the path alone tells the
// server what to do with the friend.
void RestLibrary::SendFriendRequest(OnAnswer<FriendResponse> success, Failure failure, const FriendBase& request) const
{
    Post("secure/user/sendfriendrequest", {success, failure}, request);
}

void RestLibrary::RespondFriendRequest(OnAnswer<FriendResponse> success, Failure failure,
                                       const FriendBase& request) const
{
    Post("secure/user/respondfriendrequest", {success, failure}, request);
}

void RestLibrary::DeleteFriend(OnAnswer<FriendResponse> success, Failure failure, const FriendBase& request) const
{
    Post("secure/user/deletefriend", {success, failure}, request);
}

// The answer type is bool, so the body still goes through the JSON parser: a plain true reaches
// the caller, while an empty body counts as a failure.
void RestLibrary::InviteFriendToLobby(OnAnswer<bool> success, Failure failure, const FriendInvite& request) const
{
    Post("secure/user/sendfriendmatch", {success, failure, kPlainAnswer}, request);
}

// The search terms are part of the address that GetPlayerSearchURI returns, and Send escapes the
// spaces in them. No client headers or token go along, and the answer is read as plain text.
void RestLibrary::SearchPlayers(const PlayerSearchRequest& request, OnAnswer<SearchResults> success,
                                Failure failure) const
{
    Send(RestSearchPlayersAndParseCall(GetPlayerSearchURI(request), {success, failure, kNoCipher}));
}

void RestLibrary::GetNicknames(const NicknameSearchRequest& request, OnAnswer<SearchResults> success,
                               Failure failure) const
{
    Send(RestSearchPlayersAndParseCall(GetPlayerNicknamesURI(request), {success, failure, kNoCipher}));
}

// Uses no player key for the answer, so it does not depend on who is logged in. The path continues
// the Prod folder of the content server.
void RestLibrary::GetDataS3Location(OnAnswer<ActiveFolderContainer> success, Failure failure) const
{
    Send(RestDownloadAndParseCall("Android/Versions4.txt", {success, failure, kDefaultKeyAnswer}));
}

void RestLibrary::GetCoreDataResponse(OnAnswer<CoreDataResponse> success, Failure failure) const
{
    // Needs an existing GameManager, as the pointer is used at once. The active folder must be a
    // relative path, because joining an absolute one would drop the Android part.
    const auto folder = std::filesystem::path("Android") / GameManager::Instance()->ActiveFolder();
    // An active folder named v12 gives Android/v12/data/CoreDataResponse. The path turns into the
    // std::string parameter by itself only where native paths are narrow strings, as on Android.
    Send(RestDownloadAndParseCall(folder / "data/CoreDataResponse", {success, failure, kDefaultKeyAnswer}));
}

// LogPost skips this path by name, so that sending a log entry does not create another one; a new
// path would need the same exception. The failure callback gets no details, through WithoutError.
void RestLibrary::LogEvent(Done success, Done failure, const LogRequestContainer& request) const
{
    Post("secure/errorlog", {success, WithoutError(failure), kDefaultKeyAnswer}, request);
}

// This callback constructor has no default cipher, so one must be given, though ImageCallback does
// not read it. The download may come from the cache.
void RestLibrary::DownloadImage(const std::string& url, onImageDownload success, Failure failure) const
{
    Send(RestDownloadImage(url, {success, failure, kNoCipher}));
}

// The cleared request flag in kNoCipher leaves the Authentication header empty, so the player's
// token is not sent to the given address.
void RestLibrary::DownloadBinary(const std::string& url, OnByteArrayResponse success, Failure failure) const
{
    Send(RestDownloadBinary(url, {success, failure, kNoCipher}));
}

} // namespace game
