/*
 * Plays celebration overlays one after another from a queue in `NavigationState`. `PlayUIExciter`
 * opens one as a modal menu and hooks `ExciterFinish` to its hide callback. `ExciterFinish` drops
 * the front entry and plays the next, or raises the finish event once the queue is empty.
 */
#include "game/ui/navigation/NavigationManager.h"

#include "game/app/CentralDispatch.h"
#include "game/ui/exciters/UIExciterController.h"
#include "game/ui/menus/ModalMenuManager.h"
#include "game/ui/navigation/NavigationState.h"

namespace game {

void NavigationManager::PlayUIExciter(NodeData objectForNextNode, bool addToStack)
{
    NavigationState& state = NavigationState::Get();
    if (addToStack) {
        // An overlay that went with its scene never finishes, and must not hold up the queue for good.
        if (!state.lastExciter)
            state.exciterDataStack.clear();
        state.exciterDataStack.push_back(objectForNextNode);
        // With A on screen, adding B makes the size 2 and B waits; when A hides, `ExciterFinish`
        // plays it.
        if (state.exciterDataStack.size() > 1)
            return;
    }
    EndTransition();
    LoadMenuOverlay(UIExciterController::kName, false, std::move(objectForNextNode));

    const Ref<ModalMenuManager> menus = ModalMenuManager::Instance();
    const Ref<ModalMenuController> overlay = menus ? menus->GetCurrentMenuController() : nullptr;
    // Without an open overlay no hide callback would come, so the entry is finished here to keep
    // the queue moving.
    if (!overlay || overlay->Name() != UIExciterController::kName || overlay->IsClosing())
        return ExciterFinish();
    state.lastExciter = &overlay->Object();
    overlay->mHideCallback.Add(&ExciterFinish);
}

void NavigationManager::ExciterFinish()
{
    NavigationState& state = NavigationState::Get();
    std::vector<NodeData>& queue = state.exciterDataStack;
    if (queue.empty())
        return;
    queue.erase(queue.begin());
    if (state.lastExciter)
        state.lastExciter->SetActive(false);
    // The front stays queued while it plays, hence false: adding it again would leave it waiting
    // behind itself.
    if (queue.empty())
        CentralDispatch::OnNavigationExciterFinish.Raise();
    else
        PlayUIExciter(queue.front(), false);
}

Ref<SceneObject> NavigationManager::GetLastExciter()
{
    return NavigationState::Get().lastExciter;
}

bool NavigationManager::IsExciterStackPlaying()
{
    const NavigationState& state = NavigationState::Get();
    return state.lastExciter && !state.exciterDataStack.empty();
}

} // namespace game
