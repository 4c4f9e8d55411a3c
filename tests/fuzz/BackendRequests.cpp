/*
 * Sends fuzzed HTTP requests to the backend and fails the run when one is answered with status
 * 500. An input is split into path and body, and goes out with the token of a guest player. That
 * player is kept from one input to the next, so a request meets whatever the earlier ones changed.
 * The seeds are written in the same text form that the caller takes apart, so both sides have to
 * change together.
 */
#include "backend/BackendTest.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/messages/OnlineMessages.h"
#include "fuzz/FuzzTarget.h"

namespace fuzz {
namespace {

using namespace backend;
using namespace engine;

constexpr std::string_view kApi = "/api/tw/";
/// After so many requests a new player takes over, who has everything still to buy and to claim.
constexpr int kRequestsPerPlayer = 300;

/// An input is a path and, for a POST, a second line with the body in the clear.
class Caller final : BackendTest {
public:
    void Send(const std::string& input)
    {
        // True for requests 0, 300, 600 and so on. The first call therefore makes the player whose
        // token and id are used below.
        if (mSent++ % kRequestsPerPlayer == 0) {
            mDevice = Guest();
            Admin({"set", mDevice.Who(), "--gems", "100000"});
        }
        const std::size_t lineEnd = input.find('\n');
        const std::string path = input.substr(0, lineEnd);
        // Without a line break lineEnd is npos, and npos + 1 wraps to 0, which would make the
        // whole path the body as well.
        std::string body = lineEnd == input.npos ? "" : input.substr(lineEnd + 1);
        // Encrypting here lets the fuzzer change readable JSON rather than ciphertext. Other
        // bodies, such as the form "password=a%20b", go out as they are.
        if (path.starts_with(kApi) && body.starts_with('{'))
            body = ZREncryption::NewEncrypt(body, mDevice.playerId);
        // The line break alone decides the method, so a path with a break and nothing behind it is
        // a POST with an empty body.
        const Reply reply = mDevice.Send(lineEnd == input.npos ? "GET" : "POST", path, body,
                                         {{"Authorization", "Bearer " + mDevice.token}});
        Require(reply.status != 500, "no request makes the backend fail");
        // A 401 may be the answer to this one request, so a second, fixed request tells whether
        // the player is still let in. If not, a count of 0 brings a new player at the next call.
        if (reply.status == 401 && mDevice.Get("secure/play/start").status == 401)
            mSent = 0;
    }

private:
    // GoogleTest leaves this pure virtual, and without a body no Caller could be made outside a
    // test.
    void TestBody() override {}

    Device mDevice;
    int mSent = 0;
};

// The endpoint has no leading slash because kApi ends in one: "secure/launch" becomes
// "/api/tw/secure/launch", a line break and the JSON.
template <class Request>
std::string Post(std::string_view endpoint, const Request& request)
{
    return fmt::format("{}{}\n{}", kApi, endpoint, ToJson(request));
}

// These paths lie outside kApi, so their bodies are sent unencrypted.
template <class Request>
std::string Online(const Request& request)
{
    return fmt::format("/online/{}\n{}", Request::kPath, ToJson(request));
}

FuzzTarget::Seeds Seeds()
{
    const ProductPurchaseRequest coins{
        .productType = BFM_Enums::ProductType::CURRENCY, .productSeq = 1, .productPriceId = 1, .qty = 1};
    const LobbyData data{{"bracket", {"1", LobbyIndex::N1}}};
    return {
        Post("base/user/playasdefault", PlayerLoginRequest{"Biscuit"}),
        Post("base/user/login", PlayerLoginRequest{"Biscuit", "ann@example.com", "x"}),
        Post("base/user/passwordreset", PlayerForgotPasswordRequest{"ann@example.com"}),
        Post("secure/launch", DeviceInfo{}),
        Post("secure/errorlog", LogRequestContainer{{{}}}),
        Post("secure/play/report", ReportRequest{.score = 900, .placement = 1}),
        Post("secure/play/task/finish", TaskCompleteRequest{}),
        Post("secure/seasonpass/get", SeasonPassRequest{2}),
        Post("secure/seasonpass/purchasestars", SeasonPassBuyStarsRequest{20, 10}),
        Post("secure/seasonpass/claimaward", SeasonPassClaimAwardRequest{2, 1}),
        Post("secure/seasonpass/claimendless", SeasonPassClaimEndlessRequest{2, 40}),
        Post("secure/user/setplayeremail", PlayerEmailUpdateRequest{"ann@example.com"}),
        Post("secure/user/setplayernickname", PlayerNicknameUpdateRequest{"Toffee"}),
        Post("secure/user/feedback", FeedbackRequest{5, "Lovely"}),
        Post("secure/user/cosmetic/set", ClothingRequest{{{}}, {{}}}),
        Post("secure/user/cosmetic/pack/buy", PackRequest{1}),
        Post("secure/user/product/buy", coins),
        Post("secure/user/product/buy/externalsetup", coins),
        Post("secure/user/product/use", ProductsUsedRequest{}),
        Post("secure/user/watchedad", WatchedAdRequest{}),
        Post("secure/user/getopponentstats", OtherPlayerProfileRequest{1}),
        Post("secure/user/sns/register", SNSRequest{}),
        Post("secure/user/sns/preferences/reset", SNSRequest{}),
        Post("secure/user/sns/preferences/update", PushNotificationRequest{}),
        Post("users/playerobjects/saleBundle/buy", SaleBundleBuyRequest{1}),
        Post("secure/user/product/buy/externalcomplete", ProductExternalPurchaseResponse{}),
        Post("secure/user/sendfriendrequest", FriendBase{1}),
        Post("secure/user/respondfriendrequest", FriendBase{1}),
        Post("secure/user/sendfriendmatch", FriendInvite{1, "ABC123"}),
        "/search/2013-01-01/search?size=100&q=(env:6+AND+exclude:0+AND+nickname:Bis)+OR+"
        "(env:6+AND+exclude:0+AND+nickname:Bis*)",
        "/tw/tos?playerId=0123456789",
        "/tw/account/reset?code=0123456789\npassword=a%20b",
        Online(CreateLobbyRequest{"lobby", 4, false, data}),
        Online(QuickJoinRequest{{{}}}),
        Online(JoinLobbyByCodeRequest{"ABC123"}),
        Online(CreateAllocationRequest{3}),
        Online(JoinAllocationRequest{"ABC123"}),
        "/content/Prod/Android/Versions4.txt",
        "/content/Prod/Android/live/Art.bundle",
        "/uploads/../tumblewick.sqlite",
    };
}

void Read(std::string_view bytes)
{
    static Caller caller;
    caller.Send(std::string(bytes));
}

const FuzzTarget kBackend("backend-requests", &Seeds, &Read, true);

} // namespace
} // namespace fuzz
