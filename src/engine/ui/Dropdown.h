#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

/// One choice from a list that opens over everything else.
class Dropdown final : public Control {
public:
    Ref<Text> mCaption;
    /// Inactive until it is opened. It is moved above the control when there is no room below.
    Ref<RectTransform> mList;
    /// An inactive row in the list, copied for each option.
    Ref<Toggle> mItem;
    float mMaxListHeight = 300;
    SceneEvent<int> mOnValueChanged;

    const std::vector<std::string>& Options() const { return mOptions; }
    int GetValue() const { return mValue; }
    /// Held within the options.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return mList->Object().IsActive(); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent&) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool SinksWhenPressed() const override { return !IsOpen(); }
    void AddRow(int index);

    std::vector<std::string> mOptions;
    int mValue = 0;
    std::vector<Ref<SceneObject>> mRows;

    BOOST_DESCRIBE_CLASS(Dropdown, (Control), (mCaption, mList, mItem, mMaxListHeight, mOnValueChanged, Close), (),
                         (mOptions, mValue))
};

} // namespace engine
