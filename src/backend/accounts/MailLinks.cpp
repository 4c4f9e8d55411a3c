/*
 * Mails links that work once and serves the web pages that they open. Sending a mail stores the
 * hash of a fresh code with its player, purpose and expiry, and writes the message to the outbox
 * folder. Opening the link hashes the code again to find the player, and the change to the player
 * is committed together with the deletion of the link. A password reset takes two requests, one
 * for the form and one for the new password, and both check the code.
 */
#include "backend/accounts/MailLinks.h"

#include "backend/accounts/Attempts.h"
#include "backend/accounts/Credentials.h"
#include "backend/accounts/Secrets.h"
#include "backend/accounts/Tokens.h"
#include "backend/content/WebPage.h"
#include "backend/storage/Calendar.h"
#include "engine/core/Files.h"

#include <chrono>
#include <ranges>

namespace backend {
namespace {

enum class Purpose { Verification, PasswordReset };

constexpr std::size_t kCodeBytes = 24;
constexpr std::int64_t kLinkLifetimeSeconds = kSecondsPerDay;
// These have no leading slash, because NewLink puts them straight after the request's own root;
// AddMailLinkPages adds the slash for its routes.
const std::string kVerifyPath = "tw/account/verify";
const std::string kResetPath = "tw/account/reset";

/// Only the newest link of each purpose works.
std::string NewLink(Call& call, const Player& player, Purpose purpose)
{
    // The code itself goes into the link and only its hash into the table, so a stored row does
    // not yield a working link. 24 bytes make 48 hexadecimal digits, which need no escaping in a
    // URL.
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
    // The blank line ends the mail's headers, and the link stands on a line of its own below the
    // text.
    const std::string mail = fmt::format("To: {}\nSubject: {}\nContent-Type: text/plain; charset=utf-8\n\n{}\n{}\n",
                                         player.email, call.Translate(subject), call.Translate(text), link);
    if (!engine::WriteFileAtomically(file, mail))
        throw std::runtime_error("cannot write " + file.string());
}

// Looks for the hash that NewLink stored. The purpose is part of the match, so a verification link
// cannot change a password. A link that expires at 5000 still works at 4999 but not at 5000.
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

/// The pages that a mailed link opens are in the language of the browser that opens it, as the web site's are.
class Reader {
public:
    Reader(const Economy& economy, const HttpRequest& request) : mEconomy(economy), mLanguage(kDefaultLanguage)
    {
        // The first accepted language that the economy speaks wins; without a match the default
        // language stays.
        const std::vector<std::string> wanted = AcceptedLanguages(request.Header("Accept-Language"));
        const auto spoken = std::ranges::find_if(wanted, [&](const std::string& one) { return economy.Speaks(one); });
        if (spoken != wanted.end())
            mLanguage = *spoken;
    }

    std::string operator()(const std::string& english) const { return mEconomy.Translate(english, mLanguage); }

    /// The texts are English, and the body holds "{}" where its one text goes.
    HttpResponse Page(const std::string& title, std::string_view body, const std::string& text, int status = 200) const
    {
        // The body is not known when compiling, so fmt needs fmt::runtime to accept it as a
        // format.
        return WebPage((*this)(title), fmt::format(fmt::runtime(body), (*this)(text)), status, mLanguage);
    }

private:
    const Economy& mEconomy;
    std::string mLanguage;
};

HttpResponse DeadLinkPage(const Reader& reader)
{
    return reader.Page("This link no longer works", "<p>{}</p>",
                       "It was used already, or it is too old. Ask for a new one in the game.", 404);
}

HttpResponse TooManyTriesPage(const Reader& reader)
{
    return reader.Page("Too many tries", "<p>{}</p>", "Wait a while, then try again.", 503);
}

HttpResponse BusyPage(const Reader& reader)
{
    return reader.Page("The fairground is packed", "<p>{}</p>", "Please try again in a moment.", 503);
}

/// A code that leads nowhere counts against the address that sent it.
HttpResponse DeadLinkPage(Database& database, const HttpRequest& request, const Reader& reader)
{
    // The try is counted in a transaction of its own, which is committed whether or not the try
    // was allowed.
    Transaction db(database);
    const bool allowed = Attempt(db, kDeadResetLinksPerAddress, request.AddressShare()).has_value();
    db.Commit();
    return allowed ? DeadLinkPage(reader) : TooManyTriesPage(reader);
}

bool IsLiveResetCode(Database& database, const std::string& code)
{
    Transaction db(database);
    return AddresseeOf(db, code, Purpose::PasswordReset).has_value();
}

/// The problem is English, or empty.
HttpResponse ResetForm(const Reader& reader, const std::string& problem, int status)
{
    // This text is formatted twice. Here "{{}}" becomes "{}" and the button gets its label; Page
    // then puts the problem into that "{}". The label must therefore hold no braces. The form
    // names no action, so the browser posts it to the page's own address, which still carries the
    // code.
    const std::string form = fmt::format(
        R"(<p>{{}}</p><form method="post"><input type="password" name="password"> <button>{}</button></form>)",
        reader("Save"));
    return reader.Page("Choose a new password", form, problem, status);
}

HttpResponse Verify(Database& database, const Economy& economy, const HttpRequest& request)
{
    const Reader reader(economy, request);
    Transaction db(database);
    std::optional<Player> player = AddresseeOf(db, request.Parameter("code"), Purpose::Verification);
    if (!player)
        return DeadLinkPage(reader);
    player->emailVerified = true;
    SavePlayer(db, *player);
    SpendLinks(db, *player, Purpose::Verification);
    db.Commit();
    return reader.Page("Thank you!", "<p>{}</p>", "Your e-mail address is verified. See you at the fair.");
}

HttpResponse OfferReset(Database& database, const Economy& economy, const HttpRequest& request)
{
    const Reader reader(economy, request);
    // Showing the form does not spend the link, so the page can be reloaded before a password is
    // chosen.
    return IsLiveResetCode(database, request.Parameter("code")) ? ResetForm(reader, "", 200)
                                                                : DeadLinkPage(database, request, reader);
}

/// The code is looked up before the password is hashed, so that made-up codes cost next to nothing.
HttpResponse Reset(Database& database, const Economy& economy, const HttpRequest& request)
{
    const Reader reader(economy, request);
    if (!IsLiveResetCode(database, request.Parameter("code")))
        return DeadLinkPage(database, request, reader);
    const std::string password = ParseForm(request.body)["password"];
    try {
        DemandValidPassword(password);
    } catch (const Refusal& refusal) {
        // An unfit password brings the form back with the reason and the refusal's status, and the
        // link stays usable.
        return ResetForm(reader, refusal.what(), static_cast<int>(refusal.status));
    }
    // The place in the queue is held until this function returns. If there is none, the link is
    // still unspent and the player can send the form again.
    const std::optional<PasswordTurn> turn = PasswordTurn::Take(request.AddressShare());
    if (!turn)
        return BusyPage(reader);
    const std::string hash = HashPassword(password);

    Transaction db(database);
    // The code is looked up again because no transaction was open during the slow hashing, and
    // another request may have spent the link meanwhile.
    std::optional<Player> player = AddresseeOf(db, request.Parameter("code"), Purpose::PasswordReset);
    if (!player)
        return DeadLinkPage(reader);
    player->passwordHash = hash;
    SavePlayer(db, *player);
    // Logins made under the old password end in the same commit that stores the new hash.
    RevokeAllTokens(db, player->lifeId);
    ForgetGuessesAt(db, player->lifeId);
    SpendLinks(db, *player, Purpose::PasswordReset);
    db.Commit();
    return reader.Page("Password changed", "<p>{}</p>", "Sign in to the game with your new password.");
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

// Drops the links of both purposes, where SpendLinks drops those of one.
void CancelMailLinks(Transaction& db, std::int64_t lifeId)
{
    db.Run("DELETE FROM mailLinks WHERE lifeId = ?", lifeId);
}

void AddMailLinkPages(HttpServer& server, Database& database, const Economy& economy)
{
    // The handlers hold references, so the database and the economy must outlive the server's use
    // of these routes.
    server.Get("/" + kVerifyPath, std::bind_front(Verify, std::ref(database), std::cref(economy)));
    server.Get("/" + kResetPath, std::bind_front(OfferReset, std::ref(database), std::cref(economy)));
    server.Post("/" + kResetPath, std::bind_front(Reset, std::ref(database), std::cref(economy)));
}

} // namespace backend
