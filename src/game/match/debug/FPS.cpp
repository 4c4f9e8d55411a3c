/*
 * Shows a frame rate averaged over about a second, and carries out debug switches that resize the
 * picture or toggle objects and components found by name.
 */
#include "game/match/debug/FPS.h"

#include "engine/device/Display.h"
#include "engine/scene/ComponentLookup.h"

namespace game {

REGISTER_COMPONENT(FPS)

void FPS::OnUpdate()
{
    // A frame without elapsed time would divide by zero below.
    if (Time::Delta() <= 0)
        return;
    ++mFPSFrames;
    mFPSTimer -= Time::Delta();
    // The time scale cancels out of the delta: at half speed a 0.02 s frame has a delta of 0.01,
    // and 0.5 / 0.01 still gives 50.
    mFPSAccum += Time::Scale() / Time::Delta();
    if (mFPSTimer > 0)
        return;
    mText->SetText(fmt::format("FPS: {:.0f}", mFPSAccum / float(mFPSFrames)));
    mFPSFrames = 0;
    mFPSAccum = 0;
    mFPSTimer = cFPSUpdateInterval;
}

void FPS::SetResoultion(int aQuality)
{
    constexpr std::array kScales{1.0f, 0.8f, 0.6f};
    const Vec2 size = Display::Get().Size() * kScales.at(aQuality);
    Display::Get().Resize(int(size.x), int(size.y));
}

void FPS::ToggleObject(const std::string& aObject)
{
    SceneObject& object = Below(aObject);
    object.SetActive(!object.IsActive());
}

void FPS::ToggleBehaviour(const std::string& aBehaviour)
{
    // Without a colon, find returns npos, and npos + 1 wraps to 0. Both parts are then the whole
    // text, so "Foo" means the component Foo on the object Foo.
    const std::size_t colon = aBehaviour.find(':');
    const ComponentType* type = ComponentType::Named(aBehaviour.substr(colon + 1));
    const Ref<Component> behaviour = type ? ComponentOfType(Below(aBehaviour.substr(0, colon)), *type) : nullptr;
    if (!behaviour)
        throw DataError(fmt::format("'{}' names no component", aBehaviour));
    behaviour->SetEnabled(!behaviour->IsEnabled());
}

SceneObject& FPS::Below(const std::string& name) const
{
    const Ref<SceneObject> object = Object().FindDescendant(name);
    if (!object)
        throw DataError(fmt::format("there is no '{}' below {}", name, Name()));
    return *object;
}

} // namespace game
