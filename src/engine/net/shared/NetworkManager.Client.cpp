/*
 * Handles what the host sends to a client. `ReadInbox` decodes the queued messages in order and
 * passes each to the `Receive` for its kind. `Welcome` and `Spawn` bind components, and later
 * messages find these by network id. An error costs the one message, and the loop goes on.
 */
#include "engine/net/shared/NetworkManager.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

void NetworkManager::ReadInbox()
{
    // Reading stops while a scene loads, since the messages behind `LoadScene` may name components
    // that are bound only when the load is done.
    while (!mInbox.empty() && !mLoad) {
        const std::string bytes = std::move(mInbox.front());
        mInbox.pop_front();
        try {
            std::visit([this](const auto& kind) { Receive(kind); }, FromWire<peer::ToClient>(bytes));
        } catch (const DataError& error) {
            LogDrop(kHostClientId, "a message from the host", error.what());
        } catch (const std::exception& error) {
            Log::Error("NetworkManager: a message from the host: {}", error.what());
        }
    }
}

void NetworkManager::Receive(const peer::Welcome& welcome)
{
    const int session = mSession;
    // Said first, so that the host counts this client as connected before any call that a spawn hook makes.
    SendToHost(peer::Synchronised{});
    Bind(welcome.components);
    // A spawn hook run by `Bind` may have ended the session, and then the event must not be
    // raised.
    if (mSession == session)
        OnClientConnected.Raise(mLocalId);
}

void NetworkManager::Receive(const peer::Spawn& spawn)
{
    Bind(spawn.components);
}

void NetworkManager::Receive(const peer::Despawn& despawn)
{
    if (const Ref<NetworkComponent> component = Find(despawn.component); component && component->mIsPlayerObject)
        Destroy(component->Object());
}

void NetworkManager::Receive(const peer::PassToHost& pass)
{
    if (const Ref<NetworkComponent> component = Find(pass.component))
        component->mOwner = kHostClientId;
}

void NetworkManager::Receive(const peer::Change& change)
{
    const Ref<NetworkComponent> component = Find(change.component);
    // `Bind` skips what this peer lacks, so a change to an unknown component is no error.
    if (!component)
        return;
    if (change.index >= component->mReplicated.size())
        throw DataError("there is no such variable");
    component->mReplicated[change.index]->Receive(change.change);
}

void NetworkManager::SendToHost(const peer::ToHost& message)
{
    Queue(kHostClientId, ToWire(message));
}

} // namespace engine
