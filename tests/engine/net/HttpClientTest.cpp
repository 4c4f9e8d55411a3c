/*
 * Drives an HTTP client against a small server on loopback and checks what travels, what a caller
 * gets back and how failures are worded. An answer takes two steps: it arrives in the background,
 * and the world then delivers it on the test's side. Most tests go through a helper that does
 * both, while the cancellation test takes them apart. Handlers are registered on the server before
 * the request that needs them.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Files.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class HttpClientTest : public WorldTest {
protected:
    ~HttpClientTest() override { std::filesystem::remove_all(folder); }

    // Even a request that is refused outright must still be pending here, since results are handed
    // over by the delivery step and not from within the call. Result is read after that step.
    HttpResponse Fetch(HttpRequest request)
    {
        const Task<HttpResponse> answer = http.Fetch(std::move(request));
        EXPECT_FALSE(answer.IsDone());
        DeliverHttpAnswers(world);
        return answer.Result();
    }

    void ServeText(const std::string& path, const std::string& text)
    {
        // The handler outlives this call, so it holds its own copy of the text.
        server.Get(path, [text](const auto&, auto& response) { response.set_content(text, "text/plain"); });
    }

    /// Promises more bytes than it sends.
    void ServeBroken(const std::string& path)
    {
        server.Get(path, [](const auto&, httplib::Response& response) {
            // The header announces 100 bytes, the sink gets 4, and returning false aborts the
            // answer, so the client sees the connection end too early.
            response.set_content_provider(100, "text/plain", [](auto, auto, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
    }

    HttpClient& http = world.Get<HttpClient>();
    LoopbackServer server;
    // The process id keeps test programs that run side by side apart. Nothing here creates the
    // folder, so a download has to.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("http-{}", getpid());
};

TEST_F(HttpClientTest, SendsExactlyTheHeadersAndBodyGivenAndIgnoresAProxyOnLoopback)
{
    httplib::Request seen;
    server.Post("/echo", [&](const httplib::Request& request, httplib::Response& response) {
        seen = request;
        response.status = 996;
        response.set_content(request.body, "text/plain");
    });
    // Nothing is expected to listen on port 1, so a request that went by way of this proxy would
    // fail.
    setenv("http_proxy", "http://127.0.0.1:1/", 1);

    // The length is given because a plain literal would end at the zero byte.
    const std::string bytes("a\0b", 3);
    const HttpResponse response = Fetch({server.Url("echo"), "POST", {{"Content-Type", "x/y"}}, bytes});
    EXPECT_EQ(response.status, 996);
    EXPECT_EQ(response.body, bytes);
    EXPECT_EQ(response.Header("content-TYPE"), "text/plain");
    EXPECT_EQ(seen.get_header_value("Content-Type"), "x/y");

    Fetch({server.Url("echo"), "POST"});
    EXPECT_FALSE(seen.has_header("Content-Type"));
    unsetenv("http_proxy");
}

TEST_F(HttpClientTest, NamesEachFailure)
{
    ServeText("/big", std::string(2000, 'x'));
    ServeBroken("/broken");
    server.Get("/slow", [](const auto&, auto&) { std::this_thread::sleep_for(std::chrono::milliseconds(300)); });

    // An empty text stands for success. The size limit is inclusive: 2000 bytes pass a limit of
    // 2000 and fail one of 1999. Line breaks in a header or language would smuggle in a second
    // header, so such requests are refused as malformed.
    const struct {
        HttpRequest request;
        const char* text;
    } cases[] = {
        {{.url = "http://127.0.0.1:1/"}, "NoInternetConnection"},
        {{.url = server.Url("broken")}, "Failed to receive data"},
        {{.url = server.Url("slow"), .totalSeconds = 0.02}, "Failed to receive data"},
        {{.url = server.Url("big"), .maxBytes = 1999}, "The answer is too large"},
        {{.url = server.Url("big"), .maxBytes = 2000}, ""},
        {{.url = server.Url("missing")}, "HTTP 404"},
        {{.url = "file:///etc/passwd"}, "Malformed request"},
        {{.url = server.Url("big"), .headers = {{"Token", "a\r\nAdmin: yes"}}}, "Malformed request"},
        {{.url = server.Url("big"), .language = "de\nAdmin: yes"}, "Malformed request"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Fetch(c.request).ErrorText(), c.text) << c.request.url;
}

TEST_F(HttpClientTest, ADownloadAppearsWholeOrNotAtAll)
{
    const std::string bytes(300'000, 'b');
    ServeText("/whole", bytes);
    ServeBroken("/broken");

    // Each report overwrites the one before, so the comparison sees the last.
    std::pair<std::int64_t, std::int64_t> progress;
    const auto note = [&](std::int64_t received, std::int64_t expected) { progress = {received, expected}; };
    Fetch({.url = server.Url("whole"), .saveTo = folder / "file", .onProgress = Unowned(note)});
    EXPECT_EQ(progress, std::pair(300'000L, 300'000L));

    // Both failures aim at the file that the first download wrote. Its old bytes must survive, and
    // the folder must hold no partial file beside it.
    Fetch({.url = server.Url("broken"), .saveTo = folder / "file"});
    Fetch({.url = server.Url("missing"), .saveTo = folder / "file"});
    EXPECT_EQ(ReadFile(folder / "file"), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(HttpClientTest, ACancelledRequestIsNeverDeliveredEvenWhenItsAnswerHasCome)
{
    ServeText("/text", "hello");
    bool delivered = false;
    HttpCall call = http.Send({server.Url("text")}, Unowned([&](const HttpResponse&) { delivered = true; }));
    http.WaitForAnswer(10);
    // The answer has had time to come but counts as in flight until a frame delivers it, which is
    // the gap that Cancel has to cover.
    EXPECT_EQ(http.InFlight(), 1);

    call.Cancel();
    Step();
    EXPECT_FALSE(delivered || call.IsRunning());
    EXPECT_EQ(http.InFlight(), 0);
}

TEST_F(HttpClientTest, OnlyARequestWithoutHeadersFollowsARedirectAndItsLanguageGoesAlong)
{
    server.Get("/new", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content("moved " + request.get_header_value("Accept-Language"), "text/plain");
    });
    server.Get("/old", [](const auto&, auto& response) { response.set_redirect("/new"); });
    EXPECT_EQ(Fetch({server.Url("old")}).body, "moved ");
    EXPECT_EQ(Fetch({.url = server.Url("old"), .language = "ja"}).body, "moved ja");
    // The redirect itself comes back, so the secret header is not passed on to another address.
    EXPECT_EQ(Fetch({.url = server.Url("old"), .headers = {{"Authentication", "secret"}}}).status, 302);
}

TEST_F(HttpClientTest, TheCacheAnswersOnceTheServerConfirmsItsCopy)
{
    std::atomic<int> bodiesSent = 0;
    server.Get("/picture", [&](const httplib::Request& request, httplib::Response& response) {
        response.set_header("ETag", "\"1\"");
        if (request.get_header_value("If-None-Match") == "\"1\"")
            response.status = 304;
        else
            response.set_content(std::to_string(++bodiesSent), "text/plain");
    });
    // The first answer stores body 1 with its tag; the second request sends the tag, gets a 304
    // without a body and is given the stored 1. Without the cache no tag is sent, so the server
    // counts on to 2.
    EXPECT_EQ(Fetch({.url = server.Url("picture"), .useCache = true}).body, "1");
    EXPECT_EQ(Fetch({.url = server.Url("picture"), .useCache = true}).body, "1");
    EXPECT_EQ(Fetch({.url = server.Url("picture")}).body, "2");
}

} // namespace
} // namespace engine
