#pragma once

#include "backend/api/Call.h"
#include "backend/api/SealedAnswer.h"

namespace backend {

/// The game server's routes below "/api/tw/". An endpoint is a function from a Call, and a request record if it has a
/// body, to an answer record; this class does the tokens, the cipher, the transaction and the error bodies.
///
/// Every path needs a token but for those below "base/". An endpoint that returns nothing answers with an empty body,
/// and one that returns a bool answers in plain text.
class Api {
public:
    Api(HttpServer& server, Database& database, const Economy& economy, std::filesystem::path dataFolder);

    template <class Answer>
    void Get(const std::string& path, Answer (*endpoint)(Call&))
    {
        mServer.Get(kPrefix + path, Handle(path, [endpoint](Call& call, const std::string& key) {
                        return Finish(call, key, [&] { return endpoint(call); });
                    }));
    }

    template <class Request, class Answer>
    void Post(const std::string& path, Answer (*endpoint)(Call&, const Request&))
    {
        mServer.Post(kPrefix + path, Handle(path, [endpoint](Call& call, const std::string& key) {
                         const std::optional<Request> request = ReadBody<Request>(call, key);
                         // A token that is gone leaves a sign-in's body under a key that nobody knows any more.
                         if (!request)
                             throw Refusal(call.IsSignedIn() || call.Token().empty()
                                               ? protocol::RestResponse::HTTP_MISSINGPARM
                                               : protocol::RestResponse::HTTP_UNAUTH);
                         return Finish(call, key, [&] { return endpoint(call, *request); });
                     }));
    }

private:
    using Step = std::function<HttpResponse(Call&, const std::string& key)>;

    static inline const std::string kPrefix = "/api/tw/";

    template <class Request>
    static std::optional<Request> ReadBody(const Call& call, const std::string& key)
    {
        const std::optional<std::string> json = Open(call.request.body, key);
        return json ? engine::TryFromJson<Request>(*json) : std::nullopt;
    }

    /// Commits before the answer is written, so that others need not wait for its compression.
    template <class Work>
    static HttpResponse Finish(Call& call, const std::string& key, Work work)
    {
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            call.Commit();
            return {};
        } else {
            const auto answer = work();
            call.Commit();
            if constexpr (std::is_same_v<decltype(work()), bool>)
                return {.body = engine::ToJson(answer)};
            else
                return SealedAnswer(engine::ToJson(answer), key);
        }
    }

    /// The JSON object in a request's body, if it holds one.
    static std::optional<std::string> Open(const std::string& body, const std::string& key);

    HttpServer::Handler Handle(const std::string& path, Step step) const;

    HttpServer& mServer;
    Database& mDatabase;
    const Economy& mEconomy;
    const std::filesystem::path mDataFolder;
};

} // namespace backend
