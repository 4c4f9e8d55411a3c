/*
 * Keys, typed text and compositions are sent to a text field, and the tests compare what it stores
 * with what it shows. ShowField builds the field and taps it, because typing reaches a field only
 * while it is being edited.
 */
#include "support/UiTest.h"

namespace engine {
namespace {

class TextFieldTest : public UiTest {
protected:
    TextField& ShowField(const std::string& fields = "")
    {
        Show(fmt::format(R"(Name:
    RectTransform: {{size: [200, 50]}}
    TextField: {{label: Value, caret: Caret, {}}}
    children: {{Value: {{Text: {{}}, children: {{Caret: {{Image: {{}}}}}}}}}})",
                         fields));
        Tap("Name");
        return Find<TextField>("Name");
    }
    std::string Shown() { return Find<Text>("Value").ShownText(); }
};

TEST_F(TextFieldTest, EditsByCharacterAndHoldsToItsLimit)
{
    TextField& field = ShowField("characterLimit: 5");
    // The limit counts characters, not bytes, so five of the seven kana stay.
    Type("ぬいぐるみだよ");
    EXPECT_EQ(field.GetText(), "ぬいぐるみ");
    Press(Key::Left);
    Press(Key::Backspace);
    Press(Key::Home);
    Press(Key::Delete);
    // Three characters are left at this point, with the caret in front of them, so the paste has
    // room for two.
    Display::Get().SetClipboard("<b>\tx");
    Press(Key::Paste);
    EXPECT_EQ(field.GetText(), "<bいぐみ");
    Press(Key::SelectAll);
    Type("<b>\n!");
    // The line break is dropped, and the tag appears as typed instead of being read as markup.
    EXPECT_EQ(Shown(), "<b>!");
}

TEST_F(TextFieldTest, ACompositionIsShownButCountsOnlyOnceConfirmed)
{
    TextField& field = ShowField();
    Type("にほん", InputEvent::Kind::Composition);
    // Enter belongs to the composition while one is open, so the field stays in use and its text
    // stays empty. The confirmed text then replaces the composition.
    Press(Key::Enter);
    EXPECT_EQ(Shown(), "にほん");
    EXPECT_EQ(field.GetText(), "");
    Type("日本");
    EXPECT_EQ(Shown(), "日本");
    EXPECT_EQ(field.GetText(), "日本");
}

TEST_F(TextFieldTest, AMaskedFieldGivesNothingAway)
{
    TextField& field = ShowField("masked: true");
    Type("pw1");
    Press(Key::SelectAll);
    // Cut neither copies nor deletes in a masked field, and the probe sees only the dots.
    Press(Key::Cut);
    EXPECT_EQ(Display::Get().Clipboard(), "");
    EXPECT_EQ(probe.Elements().front().text, "•••");
    EXPECT_EQ(field.GetText(), "pw1");
}

TEST_F(TextFieldTest, EnterSubmitsAndATapElsewhereOnlyEndsTheEdit)
{
    TextField& field = ShowField();
    std::vector<std::string> submitted;
    field.mOnSubmit.Add(Unowned([&](std::string text) { submitted.push_back(text); }));
    Type("a");
    Tap(Vec2(5, 5));
    // The tap outside has ended the edit, so this text goes nowhere. The next tap on the field
    // takes up the edit behind the "a" that it kept.
    Type("lost");
    Tap("Name");
    Type("b");
    Press(Key::Enter);
    EXPECT_EQ(submitted, std::vector<std::string>{"ab"});
    EXPECT_FALSE(TextField::Focused());
}

TEST_F(TextFieldTest, TheCaretStaysInView)
{
    for (const char* fields : {"multiLine: false", "multiLine: true"}) {
        TextField& field = ShowField(fields);
        // The text is far too long for 200 x 50, so the field has to scroll to the caret at the
        // end and back again after Home.
        Type("a long story about a plush toy that went to the fair and won");
        EXPECT_TRUE(RectOf("Name").Contains(RectOf("Caret").Center())) << fields;
        Press(Key::Home);
        EXPECT_TRUE(RectOf("Name").Contains(RectOf("Caret").Center())) << fields;
        // The whole canvas goes, so that the next round finds its own field by the same name.
        world.DestroyNow(field.Object().Root());
    }
}

} // namespace
} // namespace engine
