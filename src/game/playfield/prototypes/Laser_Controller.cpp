/*
 * Fires the chosen laser while the pointer is held and keeps this object aimed at what lies under
 * it. Each frame handles the press, the release, the choice and then the aim. A new choice shows
 * from the next shot on, as the laser already firing is left alone.
 */
#include "game/playfield/prototypes/Laser_Controller.h"

#include "engine/animation/Animator.h"
#include "engine/device/Display.h"
#include "engine/device/Input.h"
#include "engine/physics/Physics.h"
#include "game/app/BF_Logger.h"

namespace game {

REGISTER_COMPONENT(Laser_Controller)

namespace {

// The shortest time between two changes of laser.
constexpr float kKeyRepeatSeconds = 0.4f;
constexpr float kSwitchOffSeconds = 1;
/// The help grows on screens that are finer than this.
constexpr float kPlainDotsPerInch = 200;

} // namespace

void Laser_Controller::Validate() const
{
    if (LaserTemplates.empty())
        throw DataError("there must be a laser to show");
}

void Laser_Controller::OnStart()
{
    if (!HelpText)
        return;
    // At 400 dots per inch the help is doubled in size; at 200 or fewer it keeps a scale of 1.
    const float windowDpi = std::max(Display::Get().DotsPerInch() / kPlainDotsPerInch, 1.0f);
    HelpText->Object().SetLocalScale(Vec3(windowDpi));
    HelpText->SetText("Use the keyboard buttons A/<- and D/-> to change lazers!\n"
                      "Use left mouse button for shooting!");
}

void Laser_Controller::OnUpdate()
{
    if (Input::Get().WasPointerPressed())
        Fire();
    if (Input::Get().WasPointerReleased())
        Release();
    Choose();
    Aim();
}

void Laser_Controller::Fire()
{
    // A quick second shot removes the previous laser at once, even if it is still switching off.
    Destroy(Instance);
    Instance = Instantiate(LaserTemplates[LaserIndex], FirePoint->Position(), FirePoint->Rotation(), &Object());
}

void Laser_Controller::Release()
{
    if (const Ref<Animator> animator = Instance ? Instance->GetComponent<Animator>() : nullptr)
        animator->SetTrigger("doDisable");
    // The delay leaves the animator time to play the switch-off before the object goes.
    Destroy(Instance, kSwitchOffSeconds);
}

void Laser_Controller::Choose()
{
    const Input& input = Input::Get();
    const bool next = input.WasPressed(Key::D) || input.WasPressed(Key::Right);
    const bool previous = input.WasPressed(Key::A) || input.WasPressed(Key::Left);
    buttonSaver += Time::Delta();
    // Keys for both directions at once cancel out.
    if (next == previous || buttonSaver < kKeyRepeatSeconds)
        return;
    buttonSaver = 0;
    const int count = int(LaserTemplates.size());
    // Adding count - 1 steps back without going negative: with 3 lasers, index 0 goes to 2.
    LaserIndex = (LaserIndex + (next ? 1 : count - 1)) % count;
}

void Laser_Controller::Aim()
{
    if (!Cam) {
        BF_Logger::LogDebug("No camera");
        return;
    }
    const Ray ray = Cam->ScreenPointToRay(Input::Get().PointerPosition());
    const std::optional<CastHit> hit = Physics::Current().Raycast(ray, MaxLength);
    Object().LookAt(hit ? hit->point : ray.At(MaxLength));
}

} // namespace game
