#include "backend/accounts/MailLinks.h"

#include "backend/accounts/Attempts.h"
#include "backend/accounts/Credentials.h"
#include "backend/accounts/Secrets.h"
#include "backend/accounts/Tokens.h"
#include "backend/content/WebPage.h"
#include "backend/storage/Calendar.h"
#include "engine/core/Files.h"

#include <chrono>

namespace backend {
namespace {

enum class Purpose { Verification, PasswordReset };

constexpr std::size_t kCodeBytes = 24;
constexpr std::int64_t kLinkLifetimeSeconds = kSecondsPerDay;
const std::string kVerifyPath = "tw/account/verify";
const std::string kResetPath = "tw/account/reset";

/// Only the newest link of each purpose works.
std::string NewLink(Call& call, const Player& player, Purpose purpose)
{
    const std::string code = RandomHex(kCodeBytes);
    call.db.Run("DELETE FROM mailLinks WHERE lifeId = ? AND purpose = ?", player.lifeId, purpose);
    call.db.Run("INSERT INTO mailLinks VALUES (?, ?, ?, ?)", HashToken(code), player.lifeId, purpose,
                call.db.Now() + kLinkLifetimeSeconds);
    return call.request.ownRoot + (purpose == Purpose::Verification ? kVerifyPath : kResetPath) + "?code=" + code;
}

void Send(const Call& call, const Player& player, const std::string& subject, const std::string& text,
          const std::string& link)
{
    const auto sentAt = std::chrono::system_clock::now().time_since_epoch().count();
    const std::filesystem::path file = call.dataFolder / "outbox" / fmt::format("{}.eml", sentAt);
    const std::string mail = fmt::format("To: {}\nSubject: {}\nContent-Type: text/plain; charset=utf-8\n\n{}\n{}\n",
                                         player.email, call.Translate(subject), call.Translate(text), link);
    if (!engine::WriteFileAtomically(file, mail))
        throw std::runtime_error("cannot write " + file.string());
}

std::optional<Player> AddresseeOf(Transaction& db, const std::string& code, Purpose purpose)
{
    const auto lifeId =
        db.One<std::int64_t>("SELECT lifeId FROM mailLinks WHERE hash = ? AND purpose = ? AND expiresAt > ?",
                             HashToken(code), purpose, db.Now());
    return lifeId ? FindPlayer(db, *lifeId) : std::nullopt;
}

void SpendLinks(Transaction& db, const Player& player, Purpose purpose)
{
    db.Run("DELETE FROM mailLinks WHERE lifeId = ? AND purpose = ?", player.lifeId, purpose);
}

HttpResponse DeadLinkPage()
{
    return WebPage("This link no longer works",
                   "<p>It was used already, or it is too old. Ask for a new one in the game.</p>", 404);
}

HttpResponse TooManyTriesPage()
{
    return WebPage("Too many tries", "<p>Wait a while, then try again.</p>", 503);
}

/// A code that leads nowhere counts against the address that sent it.
HttpResponse DeadLinkPage(Database& database, const HttpRequest& request)
{
    Transaction db(database);
    const bool allowed = Attempt(db, kDeadResetLinksPerAddress, request.AddressShare()).has_value();
    db.Commit();
    return allowed ? DeadLinkPage() : TooManyTriesPage();
}

bool IsLiveResetCode(Database& database, const std::string& code)
{
    Transaction db(database);
    return AddresseeOf(db, code, Purpose::PasswordReset).has_value();
}

HttpResponse ResetForm(std::string_view problem, int status)
{
    return WebPage(
        "Choose a new password",
        fmt::format(
            R"(<p>{}</p><form method="post"><input type="password" name="password"> <button>Save</button></form>)",
            problem),
        status);
}

HttpResponse Verify(Database& database, const HttpRequest& request)
{
    Transaction db(database);
    std::optional<Player> player = AddresseeOf(db, request.Parameter("code"), Purpose::Verification);
    if (!player)
        return DeadLinkPage();
    player->emailVerified = true;
    SavePlayer(db, *player);
    SpendLinks(db, *player, Purpose::Verification);
    db.Commit();
    return WebPage("Thank you!", "<p>Your e-mail address is verified. See you at the fair.</p>");
}

HttpResponse OfferReset(Database& database, const HttpRequest& request)
{
    return IsLiveResetCode(database, request.Parameter("code")) ? ResetForm("", 200) : DeadLinkPage(database, request);
}

/// The code is looked up before the password is hashed, so that made-up codes cost next to nothing.
HttpResponse Reset(Database& database, const HttpRequest& request)
{
    if (!IsLiveResetCode(database, request.Parameter("code")))
        return DeadLinkPage(database, request);
    const std::string password = ParseForm(request.body)["password"];
    try {
        DemandValidPassword(password);
    } catch (const Refusal& refusal) {
        return ResetForm(refusal.what(), static_cast<int>(refusal.status));
    }
    std::string hash;
    if (!TakePasswordTurn(request.AddressShare(), [&] { hash = HashPassword(password); }))
        return TooManyTriesPage();

    Transaction db(database);
    std::optional<Player> player = AddresseeOf(db, request.Parameter("code"), Purpose::PasswordReset);
    if (!player)
        return DeadLinkPage();
    player->passwordHash = hash;
    SavePlayer(db, *player);
    RevokeAllTokens(db, player->lifeId);
    SpendLinks(db, *player, Purpose::PasswordReset);
    db.Commit();
    return WebPage("Password changed", "<p>Sign in to the game with your new password.</p>");
}

} // namespace

void SendVerificationMail(Call& call, const Player& player)
{
    Send(call, player, "Verify your Tumblewick account",
         "Open this link to verify your address:", NewLink(call, player, Purpose::Verification));
}

void SendPasswordResetMail(Call& call, const Player& player)
{
    Send(call, player, "Reset your Tumblewick password",
         "Open this link to choose a new password:", NewLink(call, player, Purpose::PasswordReset));
}

void CancelMailLinks(Transaction& db, std::int64_t lifeId)
{
    db.Run("DELETE FROM mailLinks WHERE lifeId = ?", lifeId);
}

void AddMailLinkPages(HttpServer& server, Database& database)
{
    server.Get("/" + kVerifyPath, std::bind_front(Verify, std::ref(database)));
    server.Get("/" + kResetPath, std::bind_front(OfferReset, std::ref(database)));
    server.Post("/" + kResetPath, std::bind_front(Reset, std::ref(database)));
}

} // namespace backend
