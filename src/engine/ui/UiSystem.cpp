/*
 * Drives the UI through a frame from handlers registered in the constructor: polled input goes to
 * a dispatcher, queued arrangers run in the layout phase, and the collected widgets go to the
 * painter when the renderer collects. Collect walks each active root canvas depth first, handing
 * inherited state down, and then sorts the result from back to front. Invalidate and
 * QueueArrangers fill mQueue, and RunLayout drains it from the shallowest object to the deepest. A
 * change of language texts or of the font fallback order reshapes the Text components, inactive
 * ones included.
 */
#include "engine/ui/UiSystem.h"

#include "engine/content/Localization.h"
#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiDispatcher.h"
#include "engine/ui/drawing/UiPainter.h"

namespace engine {
namespace {

/// Each pass settles at least one level of nesting; only layouts that contradict each other need more.
constexpr int kMostLayoutPasses = 32;

int DepthOf(const SceneObject& object)
{
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

// The state comes by value, so what one subtree changes never reaches its siblings.
void CollectBelow(const SceneObject& object, WidgetState state, std::vector<PlacedWidget>& placed)
{
    const std::size_t first = placed.size();
    for (const auto& component : object.Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (widget && widget->IsActiveAndEnabled()) {
            placed.push_back({widget, {}});
        } else if (dynamic_cast<Canvas*>(widget)) {
            // A canvas that is switched off hides its whole object: widgets already placed for
            // earlier components are taken back, and the children are not visited.
            placed.resize(first);
            return;
        }
    }
    // All components change the state before any of them receives it, so a mask or group also
    // applies to widgets that stand before it on the same object.
    for (std::size_t i = first; i < placed.size(); ++i)
        placed[i].widget->Affect(state);
    for (std::size_t i = first; i < placed.size(); ++i)
        placed[i].state = state;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActive())
            CollectBelow(object.Child(i), state, placed);
    }
}

/// Canvases of a lower rank are drawn first, whatever their sorting orders.
std::tuple<CanvasMode, float, int> RankOf(const Canvas& canvas)
{
    const Camera* camera = canvas.GetCamera();
    if (!camera)
        return {canvas.Mode(), 0, 0};
    // A stacked camera takes the depth of its base and its place in the stack, counted from 1. The
    // second camera stacked on a base of depth 5 gives (5, 2), after the base's own (5, 0).
    for (const Camera* base : canvas.Object().GetWorld().Get<RenderSystem>().Cameras()) {
        if (const auto stacked = std::ranges::find(base->mStack, camera, &Ref<Camera>::Get);
            stacked != base->mStack.end())
            return {canvas.Mode(), base->mDepth, int(stacked - base->mStack.begin()) + 1};
    }
    return {canvas.Mode(), camera->mDepth, 0};
}

} // namespace

Rect PlacedWidget::VisibleScreenRect() const
{
    const Canvas& root = *state.root;
    const Rect visible = widget->GetRect().ScreenRect().Intersection(root.PixelRect());
    if (!state.clip)
        return visible;
    // The corners may swap sides on their way to the screen, so min and abs restore a rectangle of
    // positive size.
    const Vec2 a = root.WorldToScreen(root.Object().TransformPoint({state.clip->min, 0}));
    const Vec2 b = root.WorldToScreen(root.Object().TransformPoint({state.clip->Max(), 0}));
    return state.clip->IsEmpty() ? Rect{} : visible.Intersection({glm::min(a, b), glm::abs(b - a)});
}

UiSystem::UiSystem(World& world) : mWorld(world), mPainter(std::make_unique<UiPainter>(world))
{
    world.Get<Input>().OnPolled.Add(this, &UiSystem::TakeInput);
    world.On(FramePhase::Layout).Add(this, &UiSystem::RunLayout);
    world.Get<RenderSystem>().OnCollect.Add(this, &UiSystem::Draw);
    world.Get<Localization>().OnTextsChanged.Add(this, &UiSystem::ReshapeTexts);
    world.Get<Fonts>().OnFallbackOrderChanged.Add(this, &UiSystem::ReshapeTexts);
}

// Defined here because the header only declares UiPainter, and the unique_ptr needs the full type
// to delete it.
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Of(const Component& component)
{
    return component.Object().GetWorld().Get<UiSystem>();
}

std::vector<PlacedWidget> UiSystem::Collect()
{
    std::vector<PlacedWidget> placed;
    std::map<const Canvas*, std::tuple<int, float, int>> ranks;
    for (Canvas* canvas : mCanvases) {
        if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->IsRoot())
            continue;
        const auto [mode, depth, placeInStack] = RankOf(*canvas);
        // The mode is negated, so canvases with a higher mode value are drawn first.
        ranks[canvas] = {-int(mode), depth, placeInStack};
        WidgetState state;
        state.root = canvas;
        CollectBelow(canvas->Object(), state, placed);
    }
    const auto order = [&](const PlacedWidget& one) {
        return std::pair(ranks[one.state.root], one.state.sortingOrder);
    };
    // The sort must be stable: widgets of equal order keep the walk's sequence, in which a parent
    // comes before its children and so lies behind them.
    if (!std::ranges::is_sorted(placed, {}, order))
        std::ranges::stable_sort(placed, {}, order);
    return placed;
}

void UiSystem::Add(Canvas& canvas)
{
    std::erase_if(mCanvases, [](const Ref<Canvas>& held) { return !held; });
    mCanvases.emplace_back(&canvas);
}

void UiSystem::Add(UiDispatcher& dispatcher)
{
    mDispatchers.emplace_back(&dispatcher);
}

UiDispatcher& UiSystem::Dispatcher()
{
    std::erase_if(mDispatchers, [](const Ref<UiDispatcher>& held) { return !held; });
    // The dispatcher is made on demand and outlives scene changes. The call to back() below
    // depends on the new component having registered through Add by then; with several, the latest
    // one wins.
    if (mDispatchers.empty()) {
        const Ref<SceneObject> object = mWorld.CreateObject("UiDispatcher");
        mWorld.KeepAcrossScenes(*object);
        object->AddComponent<UiDispatcher>();
    }
    return *mDispatchers.back();
}

// Climbs as long as the parent has a LayoutGroup. For a text in a row in a column on a plain
// panel, it queues the text, the row and the column, but not the panel.
void UiSystem::Invalidate(const SceneObject& object)
{
    QueueArrangers(object);
    if (object.Parent() && object.Parent()->GetComponent<LayoutGroup>())
        Invalidate(*object.Parent());
}

void UiSystem::QueueArrangers(const SceneObject& object)
{
    if (!object.IsActiveInHierarchy())
        return;
    for (const auto& component : object.Components()) {
        // The flag keeps an arranger from standing in the queue twice; RunLayout clears it.
        if (auto* arranger = dynamic_cast<Arranger*>(component.get());
            arranger && !std::exchange(arranger->mQueued, true))
            mQueue.emplace_back(arranger);
    }
}

void UiSystem::RunLayout()
{
    // A call from inside a layout returns at once; what it had queued is taken up by a later pass
    // of the outer call.
    if (std::exchange(mLayingOut, true))
        return;
    Guarded("fitting the canvases", [this] { FitCanvases(); });
    for (int pass = 0; pass < kMostLayoutPasses && !mQueue.empty(); ++pass) {
        std::vector<Ref<Arranger>> due = std::exchange(mQueue, {});
        // Dead references must go before the sort, which looks at each arranger's object.
        std::erase_if(due, [](const Ref<Arranger>& arranger) { return !arranger; });
        std::ranges::stable_sort(due, {}, [](const Ref<Arranger>& arranger) { return DepthOf(arranger->Object()); });
        for (Arranger* arranger : due) {
            // An arranger that ran earlier in this pass may have destroyed this one.
            if (!arranger)
                continue;
            // Cleared before Arrange, so that the arranger can be queued again for the next pass
            // while it runs. One that is disabled leaves the queue without running.
            arranger->mQueued = false;
            if (arranger->IsActiveAndEnabled())
                Guarded(arranger->Name(), [arranger] { arranger->Arrange(); });
        }
    }
    mLayingOut = false;
}

void UiSystem::TakeInput()
{
    const Input& input = mWorld.Get<Input>();
    // Without events, no dispatcher is created either.
    if (!input.Events().empty())
        Dispatcher().Dispatch(input);
}

void UiSystem::FitCanvases()
{
    // A resize handler may make another canvas.
    for (std::size_t i = 0; i < mCanvases.size(); ++i) {
        // Only the object has to be active: a canvas whose component is disabled is still fitted.
        if (Canvas* canvas = mCanvases[i]; canvas && canvas->Object().IsActiveInHierarchy())
            canvas->Fit();
    }
}

void UiSystem::Draw()
{
    mPainter->Draw(Collect());
}

void UiSystem::ReshapeTexts()
{
    for (Text* text : mWorld.FindComponents<Text>(Search::IncludeInactive))
        text->Reshape();
}

} // namespace engine
