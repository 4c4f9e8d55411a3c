/*
 * Shows a message with buttons, built from a template. Show fills in the texts and copies a
 * pattern button for each choice; a click closes the sheet and then runs that choice's handler.
 */
#include "engine/device/DeviceSheet.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

BOOST_DESCRIBE_STRUCT(DeviceSheet, (Component), (mTitle, mBody, mChoices, mFirstChoice, mOtherChoice, Touch))
REGISTER_COMPONENT(DeviceSheet)

Ref<DeviceSheet> DeviceSheet::Show(std::string title, std::string body, std::vector<SheetChoice> choices)
{
    World& world = World::Current();
    const Ref<DeviceSheet> sheet = Instantiate(world.Assets().LoadTemplate(kTemplate))->GetComponent<DeviceSheet>();
    world.KeepAcrossScenes(sheet->Object());
    sheet->mTitle->SetText(std::move(title));
    sheet->SetBody(std::move(body));
    // The first choice is told by its address, which stays the same even when its contents are
    // moved out, so the loop must go by reference.
    for (SheetChoice& choice : choices)
        sheet->AddChoice(std::move(choice), &choice == &choices.front() ? sheet->mFirstChoice : sheet->mOtherChoice);
    return sheet;
}

bool DeviceSheet::IsAnyShown()
{
    return bool(World::Current().FindComponent<DeviceSheet>());
}

void DeviceSheet::AddChoice(SheetChoice choice, const Ref<Button>& pattern)
{
    const Ref<Button> button = Instantiate(pattern, mChoices);
    button->Object().SetName(std::move(choice.name));
    button->Object().SetActive(true);
    button->Object().GetComponentInChildren<Text>()->SetText(std::move(choice.label));
    button->mOnClick.Add(this, [this, onChosen = std::move(choice.onChosen)] {
        // Closed first, so the handler runs with this sheet already inactive.
        Close();
        onChosen();
    });
}

void DeviceSheet::SetBody(std::string body)
{
    mBody->SetText(std::move(body));
}

void DeviceSheet::Close()
{
    // Switched off at once, so whoever polls whether the sheet is active sees it closed no matter
    // when the destruction takes effect.
    Object().SetActive(false);
    Destroy(Object());
}

} // namespace engine
