/*
 * Sets its object's active state from the stored preference at start, then follows changes until
 * it is destroyed.
 */
#include "game/app/debug/AllowDebugEnabler.h"

#include "game/app/CentralDispatch.h"
#include "game/app/PrefManager.h"

namespace game {

REGISTER_COMPONENT(AllowDebugEnabler)

void AllowDebugEnabler::Enable(bool aEnable)
{
    Object().SetActive(aEnable);
}

void AllowDebugEnabler::OnStart()
{
    Enable(PrefManager::GetBool(PrefManager::pref_allowDebug));
    // The handler stays registered while the object is inactive; otherwise a later unlock could
    // not show it.
    CentralDispatch::OnDebugAllowedChanged.Add(this, &AllowDebugEnabler::Enable);
}

void AllowDebugEnabler::OnDestroy()
{
    CentralDispatch::OnDebugAllowedChanged.Remove(this, &AllowDebugEnabler::Enable);
}

} // namespace game
