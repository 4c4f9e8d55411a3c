/*
 * Sets a dispatcher's drag threshold in pixels from the screen's density, once, when the scaler is
 * created.
 */
#include "game/ui/widgets/CustomStandaloneInputModule.h"

#include "game/app/StaticFunctions.h"

namespace game {
namespace {

constexpr float kDragInches = 0.1f;

} // namespace

REGISTER_COMPONENT(CustomStandaloneInputModule)
REGISTER_COMPONENT(EventSystemDragDPIScaler)

void EventSystemDragDPIScaler::OnCreate()
{
    // At 326 dots per inch, 32.6 is cut to 32 pixels.
    const Ref<UiDispatcher> own = GetComponent<UiDispatcher>();
    (own ? *own : UiDispatcher::Current()).mDragThreshold = int(StaticFunctions::GetScreenDPI() * kDragInches);
}

} // namespace game
