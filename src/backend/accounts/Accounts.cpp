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
#include "backend/storage/Calendar.h"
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

std::string DeviceHash(const DeviceInfo& device)
{
    return device.uniqueDeviceId.empty() ? std::string() : HashToken(device.uniqueDeviceId);
}

bool IsKnownDevice(Call& call, std::int64_t lifeId, const std::string& deviceHash)
{
    return !deviceHash.empty() &&
           call.db.Any("SELECT 1 FROM knownDevices WHERE lifeId = ? AND deviceHash = ?", lifeId, deviceHash);
}

void RememberDevice(Call& call, const DeviceInfo& device)
{
    if (const std::string hash = DeviceHash(device); !hash.empty())
        call.db.Run("INSERT OR IGNORE INTO knownDevices VALUES (?, ?)", call.player.lifeId, hash);
}

PlayerLoginResponse SignInAs(Call& call, Player player, const PlayerLoginRequest& request)
{
    const std::int64_t previousLifeId = call.player.lifeId;
    call.ActFor(std::move(player));
    const bool isNew = call.player.nickname.empty();
    if (isNew)
        Welcome(call, request.nickname);

    RememberDevice(call, request.deviceInfo);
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

/// Ends the call with a refusal that keeps what was counted, since the attempt counts against its sender.
[[noreturn]] void RefuseTries(Call& call, const std::string& english, std::int64_t seconds)
{
    call.db.Commit();
    const std::int64_t minutes = (seconds + kSecondsPerMinute - 1) / kSecondsPerMinute;
    throw Refusal(RestResponse::HTTP_VALIDATION_ERROR, fmt::format(fmt::runtime(call.Translate(english)), minutes));
}

/// Refuses a sender whose share of the limit is spent, and counts the refused attempt against it too.
void RefuseWhileSpent(Call& call, const Limit& limit, const std::string& key, const std::string& english)
{
    if (!IsSpent(call.db, limit, key))
        return;
    Attempt(call.db, limit, key);
    RefuseTries(call, english, SecondsUntilRoom(call.db, limit, key));
}

const std::string kTooManyGuessesFromHere =
    "Too many wrong passwords were tried from here. Please try again in {}\u00a0min, or reset your password.";
const std::string kTooManyGuessesAtAccount =
    "Too many wrong passwords were tried for this account. Please try again in {}\u00a0min, or reset your password.";

/// One password guess at an account, counted before the password is checked, so that guesses sent all at once are
/// limited as those sent in turn.
class Guess {
public:
    /// Refuses, telling when to try again, once the guesser has used up its share. `device` names a device that has
    /// signed in to the account before, or is empty.
    Guess(Call& call, std::int64_t lifeId, const std::string& device) : mCall(call)
    {
        const std::string account = std::to_string(lifeId);
        mPair = !device.empty() ? Key{&kGuessesPerAccountAndDevice, account + "#" + device}
                                : Key{&kGuessesPerAccountAndAddress, account + "@" + call.request.AddressShare()};
        if (device.empty())
            mShared = {{&kGuessesPerAddress, call.request.AddressShare()}, {&kGuessesPerAccount, account}};

        // Each of the sender's own shares counts the guess, refused or not; the account's counts it only when the
        // password is checked, so that a refused stranger cannot keep the account's count full.
        std::int64_t wait = Take(mPair);
        for (const Key& key : mShared)
            if (key.limit->countsRefused)
                wait = std::max(wait, Take(key));
        if (wait > 0)
            RefuseTries(call, kTooManyGuessesFromHere, wait);
        for (const Key& key : mShared)
            if (!key.limit->countsRefused && IsSpent(call.db, *key.limit, key.name))
                RefuseTries(call, kTooManyGuessesAtAccount, SecondsUntilRoom(call.db, *key.limit, key.name));
        for (const Key& key : mShared)
            if (!key.limit->countsRefused)
                Take(key);
    }

    /// A right password takes the guess back, and frees the guesser's own share of the account.
    void WasRight()
    {
        ForgetAttempts(mCall.db, *mPair.limit, mPair.name);
        for (const std::int64_t attempt : mTaken)
            ForgetAttempt(mCall.db, attempt);
    }

private:
    struct Key {
        const Limit* limit = nullptr;
        std::string name;
    };

    /// Returns how long the key must wait when it is spent.
    std::int64_t Take(const Key& key)
    {
        if (const std::optional<std::int64_t> attempt = Attempt(mCall.db, *key.limit, key.name)) {
            mTaken.push_back(*attempt);
            return 0;
        }
        return SecondsUntilRoom(mCall.db, *key.limit, key.name);
    }

    Call& mCall;
    Key mPair;
    std::vector<Key> mShared;
    std::vector<std::int64_t> mTaken;
};

/// A place in the address's queue for password work; a full queue is a busy server, and counts as no guess.
PasswordTurn TakeTurn(const Call& call)
{
    std::optional<PasswordTurn> turn = PasswordTurn::Take(call.request.AddressShare());
    if (!turn)
        throw Refusal(RestResponse::HTTP_BUSY);
    return std::move(*turn);
}

/// Password work outside the transaction, in a turn taken before.
template <class Work>
auto InTurn(Call& call, const PasswordTurn&, Work work)
{
    return call.Aside(work);
}

PlayerLoginResponse Launch(Call& call, const DeviceInfo& device)
{
    return LoginAnswer(call, call.Token(), device, Deliver::RequestsAndNews);
}

PlayerLoginResponse PlayAsGuest(Call& call, const PlayerLoginRequest& request)
{
    return SignInAs(call, InsertPlayer(call.db), request);
}

/// An e-mail address without an account costs no hash and is no guess, so it is counted nowhere. Only an address
/// that has used up its guesses is refused for it, as it is for a guess at any account, so that the refusal tells
/// nothing of who plays.
[[noreturn]] void RefuseUnknownEmail(Call& call)
{
    RefuseWhileSpent(call, kGuessesPerAddress, call.request.AddressShare(), kTooManyGuessesFromHere);
    throw Refusal(RestResponse::HTTP_VALIDATION_ERROR, "The e-mail address or the password is wrong.", "password");
}

PlayerLoginResponse LogIn(Call& call, const PlayerLoginRequest& request)
{
    const std::string email = request.email.value_or("");
    const std::optional<Player> known = FindPlayerByEmail(call.db, email);
    if (!known)
        RefuseUnknownEmail(call);
    const PasswordTurn turn = TakeTurn(call);
    const std::string device = DeviceHash(request.deviceInfo);
    Guess guess(call, known->lifeId, IsKnownDevice(call, known->lifeId, device) ? device : std::string());
    const std::string hash = known->passwordHash;
    const bool matches = InTurn(call, turn, [&] { return PasswordMatches(request.password.value_or(""), hash); });

    const std::optional<Player> account = FindPlayerByEmail(call.db, email);
    Demand(matches && account && account->passwordHash == hash, "The e-mail address or the password is wrong.",
           "password");
    guess.WasRight();
    if (account->banned)
        throw Refusal(RestResponse::API_BANNED);
    return SignInAs(call, *account, request);
}

/// A guest keeps its player and its token; anyone else gets a new player.
PlayerLoginResponse Register(Call& call, const PlayerLoginRequest& request)
{
    DemandValidEmail(request.email.value_or(""));
    DemandValidPassword(request.password.value_or(""));
    Demand(!FindPlayerByEmail(call.db, *request.email), "There is already an account with that e-mail address.",
           "email");
    const PasswordTurn turn = TakeTurn(call);
    // A registration hashes as a sign-in does, and would otherwise let strangers keep every turn at hashing.
    if (!Attempt(call.db, kRegistrationsPerAddress, call.request.AddressShare()))
        RefuseTries(call, "Too many accounts were made from your network just now. Please try again in {}\u00a0min.",
                    SecondsUntilRoom(call.db, kRegistrationsPerAddress, call.request.AddressShare()));
    const std::string hash = InTurn(call, turn, [&] { return HashPassword(*request.password); });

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

/// Answers alike whether or not the address has an account, and whether or not a mail went: a mail that waits for
/// the account's next turn is not needed, since the link mailed a moment ago still works. Only mails are counted, but
/// an address that has sent its share is refused before any account is looked up, so that the refusal tells nothing
/// of the account.
void RequestPasswordReset(Call& call, const PlayerForgotPasswordRequest& request)
{
    DemandValidEmail(request.email);
    const std::string address = call.request.AddressShare();
    RefuseWhileSpent(
        call, kResetMailsPerAddress, address,
        "Too many reset mails were asked for from your network just now. Please try again in {}\u00a0min.");
    const std::optional<Player> account = FindPlayerByEmail(call.db, request.email);
    if (!account)
        return;
    const std::string lifeId = std::to_string(account->lifeId);
    const std::string pair = lifeId + "@" + address;
    if (IsSpent(call.db, kResetMailsPerAccount, lifeId) || IsSpent(call.db, kResetMailsPerAccountAndAddress, pair))
        return;
    Attempt(call.db, kResetMailsPerAddress, address);
    Attempt(call.db, kResetMailsPerAccount, lifeId);
    Attempt(call.db, kResetMailsPerAccountAndAddress, pair);
    SendPasswordResetMail(call, *account);
}

PlayerChangePasswordResponse ChangePassword(Call& call, const PlayerChangePasswordRequest& request)
{
    DemandEmailAccount(call);
    DemandValidPassword(request.newPassword);
    const std::string oldHash = call.player.passwordHash;
    const PasswordTurn turn = TakeTurn(call);
    // A device that holds the account's token has signed in to it.
    Guess guess(call, call.player.lifeId, HashToken(call.Token()));
    const std::string newHash = InTurn(call, turn, [&] {
        return PasswordMatches(request.currentPassword, oldHash) ? HashPassword(request.newPassword) : std::string();
    });
    Demand(!newHash.empty() && call.player.passwordHash == oldHash, "The current password is wrong.",
           "currentPassword");
    guess.WasRight();
    ForgetGuessesAt(call.db, call.player.lifeId);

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
