#pragma once

#include "engine/device/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

/// Text that the player types. Lengths count characters, not bytes.
class TextField final : public Control, public DragHandler {
public:
    /// Fills a masked parent, within which it is moved to keep the caret in view.
    Ref<Text> mLabel;
    OptionalRef<Text> mPlaceholder;
    /// A child of the label. It also shows the selection, and underlines what an input method is composing.
    Ref<Image> mCaret;
    /// Active while the field has the focus.
    OptionalRef<SceneObject> mWhenFocused;
    /// 0 for none. It holds for `SetText` too.
    int mCharacterLimit = 0;
    bool mMultiLine = false;

    SceneEvent<std::string> mOnValueChanged;
    /// Enter was pressed in a field of one line.
    SceneEvent<std::string> mOnSubmit;
    /// The field lost the focus, for whatever reason.
    SceneEvent<std::string> mOnEndEdit;
    /// When set, it says which typed or pasted characters are taken.
    std::function<bool(char32_t)> mAccepts;

    /// The field that has the keyboard, or null. Escape belongs to the game, even then.
    static Ref<TextField> Focused();

    const std::string& GetText() const { return mText; }
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);
    /// A masked field shows dots, and cannot be copied from.
    void SetMasked(bool masked);

    bool IsFocused() const { return Focused() == this; }
    /// Takes the keyboard and selects the whole text.
    void Focus();
    void Unfocus();

    /// A key, text or composition; the UI system calls it on the focused field.
    void Take(const InputEvent& event);
    void OnPointerDown(const PointerEvent& event) override;
    bool ClaimsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool SinksWhenPressed() const override { return false; }

    void TakeKey(Key key);
    void FocusNext();
    std::u32string Admit(std::string_view text, std::size_t kept, bool typed) const;
    void ReplaceSelection(std::string_view text);
    void MoveCaret(int character);
    int CharacterUnder(Vec2 pixel) const;
    void Show();
    void ShowCaret();
    Sequence Blink();

    std::string mText;
    bool mMasked = false;

    /// The selection runs from the anchor to the caret.
    int mCaretIndex = 0;
    int mAnchorIndex = 0;
    std::u32string mComposition;
    SequenceHandle mBlink;

    BOOST_DESCRIBE_CLASS(TextField, (Control),
                         (mLabel, mPlaceholder, mCaret, mWhenFocused, mCharacterLimit, mMultiLine, mOnValueChanged,
                          mOnSubmit, mOnEndEdit, Focus),
                         (), (mText, mMasked))
};

} // namespace engine
