#pragma once

#include "game/server/cache/ServerDataCacheManager.h"
#include "game/server/rest/RestLibrary.h"

namespace game {

/// Locks input, unless it is locked already, and shows the busy indicator over that object or the whole screen.
void BeginServerWait(SceneObject* cover = nullptr);
void EndServerWait();

/// How one screen's failure popup differs from the usual.
struct FailurePopup {
    /// The text for an error that has no message of its own and cannot be retried.
    std::string fallbackKey = "ServerGenError";
    bool playSound = true;
};

/// Ends the wait. A communication error offers a retry; any other only says what went wrong.
void GenericFailure(const RestResponseError& aRestError, Callback<> aRetryAction = {}, const FailurePopup& popup = {});

/// A screen's server call: it waits with the busy indicator, and ends the wait before the answer or the failure popup
/// shows. If the screen is gone by then, it only ends the wait.
///
///     ServerCall{.retry = {this, &Packs::Buy}}.Send(&RestLibrary::BuyPack, {this, &Packs::OnBought}, request);
///     ServerCall{.retry = {this, &Packs::Load}}.SendUnlessCached(
///         {ServerCacheDataType::PACKS_SUMMARY}, &RestLibrary::GetPackList, {this, &Packs::Show});
struct ServerCall {
    struct CacheKey {
        ServerCacheDataType type;
        std::int64_t id = 0;
    };

    template <class Success, class... Request>
    using Operation = void (RestLibrary::*)(Success, OnRequestErrorValidation, Request...) const;
    template <class Success, class Request>
    using RequestFirstOperation = void (RestLibrary::*)(const Request&, Success, OnRequestErrorValidation) const;
    template <class T>
    using Given = std::type_identity_t<T>;

    Callback<> retry;
    /// What the busy indicator covers; the whole screen when unset.
    Ref<SceneObject> cover;
    FailurePopup popup;
    /// Called, once the wait has ended, in place of showing the popup.
    OnRequestErrorValidation onFailure;

    template <class Success, class... Request>
    void Send(Operation<Success, Request...> operation, Given<Success> onAnswer, Given<Request>... request) const
    {
        BeginServerWait(cover);
        (RestLibrary{}.*operation)(EndingWait(onAnswer), Failing(onAnswer.Owner()), request...);
    }

    template <class Success, class Request>
    void Send(RequestFirstOperation<Success, Request> operation, Given<Success> onAnswer,
              const Given<Request>& request) const
    {
        BeginServerWait(cover);
        (RestLibrary{}.*operation)(request, EndingWait(onAnswer), Failing(onAnswer.Owner()));
    }

    /// Hands over a fresh cached answer at once, with no wait begun or ended. Otherwise sends, and caches the answer.
    template <class Answer, class... Request>
    void SendUnlessCached(CacheKey key, Operation<OnAnswer<Answer>, Request...> operation,
                          Given<OnAnswer<Answer>> onAnswer, Given<Request>... request) const
    {
        if (const auto cached = ServerDataCacheManager::GetFreshData<Answer>(key.type, key.id))
            return onAnswer(*cached);

        const OnAnswer<Answer> caching = Unowned([key, onAnswer](const Answer& answer) {
            ServerDataCacheManager::UpdateCacheEntry(key.type, answer, key.id);
            onAnswer(answer);
        });
        BeginServerWait(cover);
        (RestLibrary{}.*operation)(EndingWait(caching), Failing(onAnswer.Owner()), request...);
    }

private:
    template <class... Answer>
    static Callback<Answer...> EndingWait(Callback<Answer...> onAnswer)
    {
        return Unowned([onAnswer](Answer... answer) {
            EndServerWait();
            onAnswer(answer...);
        });
    }

    OnRequestErrorValidation Failing(Ref<Tracked> screen) const;
};

} // namespace game
