/*
 * Shows the chosen option in the caption and builds the list's rows afresh at each opening. A
 * row's handler closes the list, which destroys the rows, and then sets the value.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/World.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr float kGapToList = 6;

} // namespace

REGISTER_COMPONENT(Dropdown)

void Dropdown::SetValue(int index)
{
    const int before = mValue;
    SetValueSilently(index);
    if (mValue != before)
        mOnValueChanged.Raise(mValue);
}

void Dropdown::SetValueSilently(int index)
{
    // With three options, 7 becomes 2. With none the upper limit is -1, so the outer `max` must
    // come last to give 0.
    mValue = std::max(0, std::min(index, int(mOptions.size()) - 1));
    mCaption->SetText(mOptions.empty() ? "" : mOptions[mValue]);
}

void Dropdown::Open()
{
    if (IsOpen() || mOptions.empty())
        return;
    for (int index = 0; index < int(mOptions.size()); ++index)
        AddRow(index);
    mList->Object().SetActive(true);

    SceneObject& rows = *mItem->Object().Parent();
    // The rows' parent is taken to be stretched inside the list, so a size delta of -12 means a
    // frame of 12 around the rows.
    const float frame = -RectTransform::Of(*rows.Parent()).SizeDelta().y;
    mList->SetHeight(std::min(PreferredHeight(rows, mList->Width()) + frame, mMaxListHeight));
    // Side 0 puts the list's top edge 6 units below the control; side 1 puts its bottom edge 6
    // units above.
    const auto hang = [this](float side) {
        mList->SetAnchors({0, side}, {1, side});
        mList->SetPivot({0.5f, 1 - side});
        mList->SetAnchoredY(glm::mix(-kGapToList, kGapToList, side));
    };
    hang(0);
    if (mList->ScreenRect().min.y < 0)
        hang(1);
}

void Dropdown::Close()
{
    mList->Object().SetActive(false);
    // Rows are hidden at once because `Destroy` waits for the end of the frame, and reopening
    // before then would show them again.
    for (SceneObject* row : std::exchange(mRows, {})) {
        if (row)
            row->SetActive(false);
        Destroy(row);
    }
}

void Dropdown::AddRow(int index)
{
    const Ref<Toggle> row = Instantiate(mItem, mItem->Object().Parent());
    row->Object().SetName(fmt::format("Option{}", index));
    row->Object().SetActive(true);
    row->Object().GetComponentInChildren<Text>()->SetText(mOptions[index]);
    row->SetOnSilently(index == mValue);
    // The toggle's new state is ignored: picking the current option just closes the list and
    // raises nothing.
    row->mOnValueChanged.Add(this, [this, index](bool) {
        Close();
        SetValue(index);
    });
    mRows.emplace_back(&row->Object());
}

void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (IsOpen())
        Close();
    else if (IsInteractable())
        Open();
}

void Dropdown::OnEnable()
{
    Control::OnEnable();
    // Brings a value from content within the options and fills the caption, without an event.
    SetValueSilently(mValue);
}

void Dropdown::OnDisable()
{
    Control::OnDisable();
    if (mList)
        Close();
}

} // namespace engine
