#include "backend/accounts/Accounts.h"

#include "backend/accounts/Attempts.h"
#include "backend/accounts/ClientConfiguration.h"
#include "backend/accounts/Credentials.h"
#include "backend/accounts/MailLinks.h"
#include "backend/accounts/Profile.h"
#include "backend/accounts/Secrets.h"
#include "backend/accounts/Tokens.h"
#include "backend/economy/Cosmetics.h"
#include "backend/economy/PriceList.h"
#include "backend/economy/Wallet.h"
#include "backend/social/Pushes.h"
#include "protocol/records/Account.h"

namespace backend {
namespace {

using namespace protocol;

/// The sign-up form allows one character fewer than a later change does.
constexpr std::size_t kShortestFirstNickname = 3;
const std::string kDefaultNickname = "Default Player";

std::vector<std::int32_t> OtherGamesOf(Call& call)
{
    return call.db.All<std::int32_t>("SELECT gameId FROM otherGames WHERE lifeId = ?", call.player.lifeId);
}

PlayerLoginResponse LoginAnswer(Call& call, std::string token, const DeviceInfo& device, Deliver deliver)
{
    ResumePushes(call, device);
    PriceList prices = CurrentPrices(call.db, call.economy);
    return {
        .playerId = call.player.playerId,
        .authToken = std::move(token),
        .email = call.player.email,
        .lifeId = call.player.lifeId,
        .playerResponse = ProfileOf(call, deliver),
        .productVersion = prices.version,
        .products = std::move(prices.products),
        .nativeAccount = !call.player.IsGuest(),
        .clientConfig = ClientConfigOf(call),
        .gamesOwned = OtherGamesOf(call),
    };
}

void Welcome(Call& call, const std::string& nickname)
{
    const Rules& rules = call.economy.rules;
    call.player.nickname =
        AcceptedNickname(rules, nickname.empty() ? kDefaultNickname : nickname, kShortestFirstNickname);
    call.player.idleSince = call.db.Now();
    Grant(call.db, call.player, rules.welcomeGift);
    StoreEmoteSlots(call, rules.emoteSlots);
}

PlayerLoginResponse SignInAs(Call& call, Player player, const PlayerLoginRequest& request)
{
    const std::int64_t previousLifeId = call.player.lifeId;
    call.ActFor(std::move(player));
    const bool isNew = call.player.nickname.empty();
    if (isNew)
        Welcome(call, request.nickname);

    const std::string token = IssueToken(call.db, call.player.lifeId, previousLifeId);
    PlayerLoginResponse answer = LoginAnswer(call, token, request.deviceInfo, Deliver::Requests);
    answer.isNewUser = isNew;
    return answer;
}

void ChangeEmail(Call& call, Player& player, const std::string& email)
{
    Demand(!FindPlayerByEmail(call.db, email), "There is already an account with that e-mail address.", "email");
    player.email = email;
    player.emailVerified = false;
    CancelMailLinks(call.db, player.lifeId);
}

void DemandEmailAccount(const Call& call)
{
    Demand(!call.player.IsGuest(), "This account has no e-mail address.", "email");
}

/// Counted before the password is checked, so that guesses sent all at once are limited as those sent in turn.
/// Returns the address's attempt, which a right password takes back.
std::int64_t CountGuess(Call& call, const std::string& account)
{
    const std::optional<std::int64_t> fromAddress = Attempt(call.db, kGuessesPerAddress, call.request.AddressShare());
    if (!fromAddress || !Attempt(call.db, kGuessesPerAccount, account))
        throw Refusal(RestResponse::HTTP_BUSY);
    return *fromAddress;
}

void ForgetRightGuess(Call& call, const std::string& account, std::int64_t fromAddress)
{
    ForgetAttempts(call.db, kGuessesPerAccount, account);
    ForgetAttempt(call.db, fromAddress);
}

/// Password work outside the transaction, in a turn of the caller's address.
template <class Work>
auto WithPasswordTurn(Call& call, Work work)
{
    decltype(work()) result{};
    const bool hadTurn =
        call.Aside([&] { return TakePasswordTurn(call.request.AddressShare(), [&] { result = work(); }); });
    if (!hadTurn)
        throw Refusal(RestResponse::HTTP_BUSY);
    return result;
}

PlayerLoginResponse Launch(Call& call, const DeviceInfo& device)
{
    return LoginAnswer(call, call.Token(), device, Deliver::RequestsAndNews);
}

PlayerLoginResponse PlayAsGuest(Call& call, const PlayerLoginRequest& request)
{
    return SignInAs(call, InsertPlayer(call.db), request);
}

PlayerLoginResponse LogIn(Call& call, const PlayerLoginRequest& request)
{
    const std::string email = request.email.value_or("");
    const std::optional<Player> known = FindPlayerByEmail(call.db, email);
    const std::string guessed = known ? std::to_string(known->lifeId) : email;
    const std::int64_t guess = CountGuess(call, guessed);
    const std::string hash = known.value_or(Player{}).passwordHash;
    const bool matches = WithPasswordTurn(call, [&] { return PasswordMatches(request.password.value_or(""), hash); });

    const std::optional<Player> account = FindPlayerByEmail(call.db, email);
    Demand(matches && account && account->passwordHash == hash, "The e-mail address or the password is wrong.",
           "password");
    ForgetRightGuess(call, guessed, guess);
    if (account->banned)
        throw Refusal(RestResponse::API_BANNED);
    return SignInAs(call, *account, request);
}

/// A guest keeps its player and its token; anyone else gets a new player.
PlayerLoginResponse Register(Call& call, const PlayerLoginRequest& request)
{
    DemandValidEmail(request.email.value_or(""));
    DemandValidPassword(request.password.value_or(""));
    // A registration hashes as a sign-in does, and would otherwise let strangers keep every turn at hashing.
    if (!Attempt(call.db, kRegistrationsPerAddress, call.request.AddressShare()))
        throw Refusal(RestResponse::HTTP_BUSY);
    const std::string hash = WithPasswordTurn(call, [&] { return HashPassword(*request.password); });

    const bool upgrades = call.IsSignedIn() && call.player.IsGuest();
    Player account = upgrades ? call.player : InsertPlayer(call.db);
    ChangeEmail(call, account, *request.email);
    account.passwordHash = hash;
    SavePlayer(call.db, account);

    if (upgrades)
        call.ActFor(account);
    PlayerLoginResponse answer = upgrades ? LoginAnswer(call, call.Token(), request.deviceInfo, Deliver::Requests)
                                          : SignInAs(call, account, request);
    SendVerificationMail(call, account);
    return answer;
}

/// Answers alike whether or not the address has an account.
void RequestPasswordReset(Call& call, const PlayerForgotPasswordRequest& request)
{
    DemandValidEmail(request.email);
    if (!Attempt(call.db, kResetRequestsPerAddress, call.request.AddressShare()))
        throw Refusal(RestResponse::HTTP_BUSY);
    const std::optional<Player> account = FindPlayerByEmail(call.db, request.email);
    if (account && Attempt(call.db, kResetMailsPerAccount, std::to_string(account->lifeId)))
        SendPasswordResetMail(call, *account);
}

PlayerChangePasswordResponse ChangePassword(Call& call, const PlayerChangePasswordRequest& request)
{
    DemandEmailAccount(call);
    DemandValidPassword(request.newPassword);
    const std::string oldHash = call.player.passwordHash;
    const std::int64_t guess = CountGuess(call, std::to_string(call.player.lifeId));
    const std::string newHash = WithPasswordTurn(call, [&] {
        return PasswordMatches(request.currentPassword, oldHash) ? HashPassword(request.newPassword) : std::string();
    });
    Demand(!newHash.empty() && call.player.passwordHash == oldHash, "The current password is wrong.",
           "currentPassword");
    ForgetRightGuess(call, std::to_string(call.player.lifeId), guess);

    call.player.passwordHash = newHash;
    return {RenewToken(call.db, call.Token())};
}

/// A device that falls back to its saved guest sends this as that guest, whose token must stay. What ends then is
/// the login that had taken the guest's place.
void LogOut(Call& call, const LogoutRequest& request)
{
    const bool backToGuest = request.guestAuthToken == call.Token();
    const std::vector<std::int64_t> signedOut =
        backToGuest ? RevokeTokensThatReplaced(call.db, call.player.lifeId) : RevokeToken(call.db, call.Token());
    for (const std::int64_t lifeId : signedOut)
        SuspendPushes(call.db, lifeId, request.uniqueDeviceId);
}

void DeleteAccount(Call& call, const DeleteRequest& request)
{
    const std::vector<std::int32_t> otherGames = OtherGamesOf(call);
    const bool keepsLogin = !otherGames.empty() && request.deleteType != DeleteStatus::DELETE_ALL;
    if (keepsLogin && request.deleteType != DeleteStatus::DELETE_THIS_GAME)
        throw Refusal(RestResponse::ACCT_DELETE_MULT_ACCTS);

    call.db.Run("DELETE FROM players WHERE lifeId = ?", call.player.lifeId);
    if (!keepsLogin)
        return;

    Player login = InsertPlayer(call.db);
    login.email = call.player.email;
    login.passwordHash = call.player.passwordHash;
    login.emailVerified = call.player.emailVerified;
    SavePlayer(call.db, login);
    for (const std::int32_t game : otherGames)
        call.db.Run("INSERT INTO otherGames VALUES (?, ?)", login.lifeId, game);
}

void RemoveEmail(Call& call)
{
    call.player.email.clear();
    call.player.passwordHash.clear();
    call.player.emailVerified = false;
    CancelMailLinks(call.db, call.player.lifeId);
    call.db.Run("DELETE FROM otherGames WHERE lifeId = ?", call.player.lifeId);
}

PlayerEmailResponse ResendVerification(Call& call)
{
    DemandEmailAccount(call);
    SendVerificationMail(call, call.player);
    return {call.player.email};
}

void SetEmail(Call& call, const PlayerEmailUpdateRequest& request)
{
    DemandEmailAccount(call);
    DemandValidEmail(request.email);
    ChangeEmail(call, call.player, request.email);
    SendVerificationMail(call, call.player);
}

} // namespace

void AddAccountEndpoints(Api& api)
{
    api.Post("secure/launch", Launch);
    api.Post("base/user/playasdefault", PlayAsGuest);
    api.Post("base/user/login", LogIn);
    api.Post("base/user/validateplayerlogin", LogIn);
    api.Post("base/user/newnativelogin", Register);
    api.Post("base/user/passwordreset", RequestPasswordReset);
    api.Post("secure/user/changepassword", ChangePassword);
    api.Post("secure/user/logout", LogOut);
    api.Post("secure/user/deleteaccount", DeleteAccount);
    api.Get("secure/user/deleteemail", RemoveEmail);
    api.Get("secure/user/sendEmailVerification", ResendVerification);
    api.Post("secure/user/setplayeremail", SetEmail);
}

} // namespace backend
