#pragma once

#include "game/Prelude.h"
#include "protocol/records/Player.h"
#include "protocol/records/Products.h"

namespace game {

class ModalPanel;
struct RestResponseError;

/// Asks for a new nickname, at its price if it has one, and sends it. The popup opens on this object's canvas.
class NicknameDialog final : public Component {
public:
    /// From the canvas's top edge, which keeps the dialog clear of an on-screen keyboard.
    float mTopMargin = 100;
    /// A paid change shows the rules above the field too.
    bool mExplainsPaidChange = false;
    bool mGreyWhileUnchanged = true;
    bool mBuzzesWhenLocked = true;
    /// The till rings for a free change too.
    bool mAlwaysRings = false;

    /// The new name, once the profile that holds it is installed.
    Event<const std::string&> OnChanged;

    void Open();

private:
    void OnNameChange(std::string aNewName);
    void SubmitNameChange(const std::string& aNewName);
    void SubmitNameChangeSuccess(const PlayerResponse& profile);
    void SubmitNameChangeFailure(const RestResponseError& error);

    Ref<ModalPanel> mPopup;
    std::optional<ProductPrice> mNicknameChangePrice;
};
BOOST_DESCRIBE_STRUCT(NicknameDialog, (Component),
                      (mTopMargin, mExplainsPaidChange, mGreyWhileUnchanged, mBuzzesWhenLocked, mAlwaysRings, Open))

} // namespace game
