/*
 * Edits one UTF-8 string from the keyboard, an input method, the clipboard and the pointer, and
 * draws it through a label, a caret image and an optional placeholder. Events arrive in Take;
 * edits pass through ReplaceSelection, which filters with Admit, splices the decoded characters
 * and ends in MoveCaret. Caret and anchor count characters of mText and must lie within it before
 * Show runs. Show rebuilds the label from that state and, while the field is focused, leaves
 * caret, selection and scrolling to ShowCaret. The focus itself is kept in the UiSystem.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Utf8.h"
#include "engine/device/Display.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

constexpr char32_t kMaskDot = U'•';
// Also the thickness of the line beneath a composition.
constexpr float kCaretWidth = 3;
constexpr float kSelectionAlpha = 0.3f;
constexpr double kBlinkSeconds = 0.53;

// Covers the codes below the space and 0x7f to 0x9f; 0xa0, the no-break space, passes.
bool IsControlCharacter(char32_t character)
{
    return character < U' ' || (character >= 0x7f && character < 0xa0);
}

} // namespace

REGISTER_COMPONENT(TextField)

Ref<TextField> TextField::Focused()
{
    return World::Current().Get<UiSystem>().mFocused;
}

void TextField::SetText(std::string_view text)
{
    // Compared after filtering: with a limit of 3, setting "abcd" over "abc" raises nothing.
    const std::string before = mText;
    SetTextSilently(text);
    if (mText != before)
        mOnValueChanged.Raise(mText);
}

void TextField::SetTextSilently(std::string_view text)
{
    const std::u32string admitted = Admit(text, 0, false);
    // Setting the same text again leaves the caret and the selection where they are.
    if (std::string encoded = Utf8::Encode(admitted); encoded != mText) {
        mText = std::move(encoded);
        mCaretIndex = mAnchorIndex = int(admitted.size());
    }
    Show();
}

void TextField::SetMasked(bool masked)
{
    mMasked = masked;
    Show();
}

void TextField::Focus()
{
    if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable())
        return;
    // The other field goes first: its Unfocus clears mFocused and ends text entry, which would
    // undo the two calls below if it came after them.
    if (const Ref<TextField> other = Focused())
        other->Unfocus();
    UiSystem::Of(*this).mFocused = this;
    Display::Get().BeginTextEntry(GetRect().ScreenRect());
    mAnchorIndex = 0;
    mCaretIndex = int(Utf8::Length(mText));
    Show();
}

void TextField::Unfocus()
{
    if (!IsFocused())
        return;
    // Cleared before mOnEndEdit is raised, so listeners find the field already without focus. An
    // unfinished composition is dropped, not added to the text.
    UiSystem::Of(*this).mFocused = nullptr;
    Display::Get().EndTextEntry();
    mComposition.clear();
    Show();
    mOnEndEdit.Raise(mText);
}

void TextField::Take(const InputEvent& event)
{
    if (!IsInteractable()) {
        Unfocus();
    } else if (event.kind == InputEvent::Kind::Text) {
        mComposition.clear();
        ReplaceSelection(event.text);
    } else if (event.kind == InputEvent::Kind::Composition) {
        // The first piece of a composition replaces the selection, as typed text would. The
        // composed characters themselves stay out of mText.
        if (!event.text.empty() && mAnchorIndex != mCaretIndex)
            ReplaceSelection("");
        mComposition = Utf8::Decode(event.text);
        Show();
    } else if (mComposition.empty()) {
        TakeKey(event.key);
    }
}

void TextField::TakeKey(Key key)
{
    const int length = int(Utf8::Length(mText));
    const int low = std::min(mAnchorIndex, mCaretIndex);
    const int high = std::max(mAnchorIndex, mCaretIndex);
    switch (key) {
    case Key::Backspace:
    case Key::Delete:
        // With nothing selected, the anchor steps over one character to select it: Backspace at 3
        // selects 2 to 3. Backspace at the start or Delete at the end selects nothing, so nothing
        // is erased.
        if (low == high)
            mAnchorIndex = std::clamp(low + (key == Key::Delete ? 1 : -1), 0, length);
        return ReplaceSelection("");
    case Key::Left:
        // A selection collapses without a further step: with 2 to 5 selected, Left goes to 2 and
        // Right to 5.
        return MoveCaret(low == high ? low - 1 : low);
    case Key::Right:
        return MoveCaret(low == high ? high + 1 : high);
    case Key::Home:
        return MoveCaret(0);
    case Key::End:
        return MoveCaret(length);
    case Key::Up:
    case Key::Down: {
        // Aims one caret height above or below the middle of the caret, with y pointing up.
        const Rect caret = mLabel->CaretRect(mCaretIndex);
        return MoveCaret(mLabel->CharacterAt(caret.Center() + Vec2(0, key == Key::Up ? caret.size.y : -caret.size.y)));
    }
    case Key::SelectAll:
        mAnchorIndex = 0;
        mCaretIndex = length;
        return Show();
    case Key::Copy:
    case Key::Cut:
        if (mMasked || low == high)
            return;
        Display::Get().SetClipboard(Utf8::Encode(Utf8::Decode(mText).substr(low, high - low)));
        if (key == Key::Cut)
            ReplaceSelection("");
        return;
    case Key::Paste:
        return ReplaceSelection(Display::Get().Clipboard());
    case Key::Enter:
        if (mMultiLine)
            return ReplaceSelection("\n");
        // Unfocus comes first, so mOnEndEdit is raised before mOnSubmit.
        Unfocus();
        return mOnSubmit.Raise(mText);
    case Key::A:
    case Key::D:
        // Letters arrive as text.
        return;
    case Key::Tab:
        return FocusNext();
    case Key::Escape:
        return;
    }
}

void TextField::FocusNext()
{
    // After the last field it wraps to the first. A field that is alone finds itself, and Focus
    // then returns at once.
    const std::vector<Ref<TextField>> fields = Canvas::RootOf(Object())->Object().GetComponentsInChildren<TextField>();
    const auto own = std::ranges::find(fields, this, &Ref<TextField>::Get);
    (own + 1 == fields.end() ? fields.front() : *(own + 1))->Focus();
}

std::u32string TextField::Admit(std::string_view text, std::size_t kept, bool typed) const
{
    std::u32string admitted;
    for (const char32_t character : Utf8::Decode(text)) {
        // Rejected characters use up no room. With a limit of 10 and 8 kept, "abc" gives "ab".
        if (mCharacterLimit > 0 && kept + admitted.size() >= std::size_t(mCharacterLimit))
            break;
        const bool printable = !IsControlCharacter(character) || (mMultiLine && character == U'\n');
        // Text set by code skips mAccepts, but not the limit or the check for control characters.
        if (printable && (!typed || !mAccepts || mAccepts(character)))
            admitted += character;
    }
    return admitted;
}

void TextField::ReplaceSelection(std::string_view text)
{
    std::u32string characters = Utf8::Decode(mText);
    const int low = std::min(mAnchorIndex, mCaretIndex);
    characters.erase(low, std::abs(mAnchorIndex - mCaretIndex));
    // Room is counted after the erase, so a selection makes way for its replacement even in a full
    // field.
    const std::u32string added = Admit(text, characters.size(), true);
    const std::string before = std::exchange(mText, Utf8::Encode(characters.insert(low, added)));
    // Needs the new mText, to whose length it clamps, and runs before the event so that listeners
    // find caret and text in step.
    MoveCaret(low + int(added.size()));
    if (mText != before)
        mOnValueChanged.Raise(mText);
}

void TextField::MoveCaret(int character)
{
    mCaretIndex = mAnchorIndex = std::clamp(character, 0, int(Utf8::Length(mText)));
    Show();
}

int TextField::CharacterUnder(Vec2 pixel) const
{
    // During a composition the label holds more characters than mText, hence the upper bound.
    return std::min(mLabel->CharacterAt(mLabel->GetRect().ScreenToLocal(pixel)), int(Utf8::Length(mText)));
}

void TextField::OnPointerDown(const PointerEvent& event)
{
    Control::OnPointerDown(event);
    // Found before Focus, which moves the caret to the end and may scroll the label, putting
    // another character under the pixel.
    const int character = CharacterUnder(event.position);
    Focus();
    MoveCaret(character);
}

bool TextField::ClaimsDrag(const PointerEvent& event) const
{
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    // A field of one line claims just the drags that go more sideways than up or down, so a
    // vertical one can still reach a parent that scrolls.
    return IsFocused() && (mMultiLine || way.x > way.y);
}

void TextField::OnDrag(const PointerEvent& event)
{
    // The anchor stays where the press put it, so the selection stretches.
    mCaretIndex = CharacterUnder(event.position);
    Show();
}

void TextField::OnEnable()
{
    Control::OnEnable();
    Show();
}

void TextField::OnDisable()
{
    Control::OnDisable();
    Unfocus();
}

void TextField::Show()
{
    // The composition goes into a copy: "abcd" with the caret at 2 and "xy" being composed shows
    // "abxycd".
    std::u32string shown = Utf8::Decode(mText).insert(mCaretIndex, mComposition);
    if (mMasked)
        std::ranges::fill(shown, kMaskDot);
    mLabel->SetMarkup(false);
    mLabel->SetWrap(mMultiLine);
    mLabel->SetOverflow(TextOverflow::Spill);
    mLabel->SetAlignment(mMultiLine ? Alignment::TopLeft : Alignment::Left);
    mLabel->SetText(Utf8::Encode(shown));
    if (mPlaceholder) {
        mPlaceholder->SetAlignment(mMultiLine ? Alignment::TopLeft : Alignment::Left);
        mPlaceholder->SetEnabled(shown.empty());
    }
    if (mWhenFocused)
        mWhenFocused->SetActive(IsFocused());

    // Blinking may have left the caret hidden, so it is stopped and the caret switched on again.
    // After each edit or move it thus starts out visible.
    mBlink.Stop();
    mCaret->SetEnabled(IsFocused());
    if (IsFocused())
        ShowCaret();
    else
        mLabel->GetRect().SetAnchoredPosition({});
}

void TextField::ShowCaret()
{
    const Rect caret = mLabel->CaretRect(mCaretIndex + int(mComposition.size()));
    const Rect anchor = mLabel->CaretRect(mAnchorIndex);
    // A selection over several lines is drawn as one block across the full width of the label.
    const bool spansLines = anchor.min.y != caret.min.y;
    const Rect window = mLabel->GetRect().LocalRect();
    const Vec2 low{spansLines ? window.min.x : std::min(anchor.min.x, caret.min.x),
                   std::min(anchor.min.y, caret.min.y)};
    const Vec2 high{spansLines ? window.Max().x : std::max(anchor.min.x, caret.min.x),
                    std::max(anchor.Max().y, caret.Max().y)};
    const bool selects = mAnchorIndex != mCaretIndex;
    mCaret->SetAlpha(selects ? kSelectionAlpha : 1);
    mCaret->GetRect().DriveRect(
        {low, {std::max(high.x - low.x, kCaretWidth), mComposition.empty() ? high.y - low.y : kCaretWidth}});
    if (!selects && mComposition.empty())
        mBlink = StartSequence(Blink());

    // The label stays where it is while the caret is in view, and never leaves a gap behind the end of the text.
    const Rect end = mLabel->CaretRect(mLabel->CharacterCount());
    // First the shift is raised or lowered to keep the caret in view and the text's end at the
    // window's edge, then bounded by the opposite edge and 0. The 0 comes last so that short text
    // stays at its start. With a window from 0 to 200 and caret and end at 300, the shift goes
    // from 0 to 200 - 3 - 300 = -103.
    Vec2 shift = mLabel->GetRect().AnchoredPosition();
    if (mMultiLine) {
        shift.y = std::min({shift.y, window.Max().y - caret.Max().y, window.min.y - end.min.y});
        shift = {0, std::max({shift.y, window.min.y - caret.min.y, 0.0f})};
    } else {
        shift.x = std::max({shift.x, window.min.x - caret.min.x, window.Max().x - kCaretWidth - end.min.x});
        shift = {std::min({shift.x, window.Max().x - kCaretWidth - caret.min.x, 0.0f}), 0};
    }
    mLabel->GetRect().SetAnchoredPosition(shift);
}

Sequence TextField::Blink()
{
    // Runs until Show stops it through mBlink.
    while (true) {
        co_await RealSeconds(kBlinkSeconds);
        mCaret->SetEnabled(!mCaret->IsEnabled());
    }
}

} // namespace engine
