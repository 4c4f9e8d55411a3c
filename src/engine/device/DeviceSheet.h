#pragma once

#include "engine/scene/World.h"

namespace engine {

class Button;
class Text;

struct SheetChoice {
    /// Of the button's object.
    std::string name;
    std::string label;
    /// Called once the sheet has closed.
    Callback<> onChosen;
};

/// What a desktop shows where a phone would show a screen of its own. It says that it is a test, lies over everything,
/// outlives scene loads and takes input even while the game does not.
class DeviceSheet final : public Component {
public:
    static constexpr std::string_view kTemplate = "device/sheet";

    Ref<Text> mTitle;
    Ref<Text> mBody;
    Ref<SceneObject> mChoices;
    /// The patterns of the first button and of the others.
    Ref<Button> mFirstChoice;
    Ref<Button> mOtherChoice;

    static Ref<DeviceSheet> Show(std::string title, std::string body, std::vector<SheetChoice> choices);
    /// While one is, the back key is not the game's.
    static bool IsAnyShown();

    void SetBody(std::string body);
    void Close();
    void Touch() { OnTouched.Raise(); }

    /// A tap on the sheet itself.
    Event<> OnTouched;

private:
    void AddChoice(SheetChoice choice, const Ref<Button>& pattern);
};

} // namespace engine
