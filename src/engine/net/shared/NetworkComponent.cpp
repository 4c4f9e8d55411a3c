/*
 * Answers who owns and hosts a shared component, and packs its replicated members into one byte
 * string and back. `SaveState` fills the snapshots that the host sends, and `LoadState` applies
 * them on a client. The string holds the members in `mReplicated` order without names, so both
 * peers must list them in the same order.
 */
#include "engine/net/shared/NetworkComponent.h"

#include "engine/net/shared/NetworkManager.h"

namespace engine {

REGISTER_COMPONENT(NetworkComponent)

bool NetworkComponent::IsOwner() const
{
    // `mOwner` is the host by default, so the check of `mNetwork` keeps an unspawned component
    // from looking owned.
    return mNetwork && mOwner == mNetwork->LocalClientId();
}

bool NetworkComponent::IsHost() const
{
    const Ref<NetworkManager> network = mNetwork ? mNetwork : NetworkManager::Instance();
    return network && network->IsHost();
}

std::string_view NetworkComponent::TypeName() const
{
    const ComponentType* type = Type();
    return type ? type->name : typeid(*this).name();
}

std::string NetworkComponent::SaveState() const
{
    WireWriter writer;
    for (const Replicated* replicated : mReplicated)
        replicated->Save(writer);
    return writer.TakeBytes();
}

void NetworkComponent::LoadState(std::string_view state)
{
    WireReader reader(state);
    for (Replicated* replicated : mReplicated)
        replicated->Load(reader);
    reader.ExpectEnd();
}

} // namespace engine
