#include "engine/content/Localization.h"
#include "engine/core/Utf8.h"
#include "engine/device/Display.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Paragraph.h"
#include "support/PackedContentTest.h"

#include <ranges>
#include <regex>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

using JapaneseLines = PackedContentTest;

/// Words of the shipped texts that a reader keeps whole and the break dictionary cuts in two, written down by hand
/// from reading the texts; each is found in a text at least once.
constexpr std::u32string_view kWholeWords[] = {
    U"ください", U"お客さん", U"お心当たり", U"ご連絡",           U"ご視聴",   U"ごほうび", U"ありがとうございました",
    U"わたあめ", U"くすぐり", U"できません", U"しました",         U"されて",   U"しょう",   U"使おう",
    U"撃とう",   U"遊ぼう",   U"進もう",     U"くわしく",         U"ねらおう", U"バスター", U"お楽しみ",
    U"受け取",   U"再設定",   U"ど真ん中",   U"満タン",           U"障害物",   U"爆発物",   U"何度",
    U"何倍",     U"確認済み", U"登録済み",   U"ダウンロード済み", U"整備中",   U"停止中",
};

bool IsKanji(char32_t character)
{
    return (character >= U'\u4e00' && character <= U'\u9fff') || character == U'\u3005';
}

bool IsKatakana(char32_t character)
{
    return character >= U'\u30a1' && character <= U'\u30fc' && character != U'\u30fb';
}

/// A reader's rule that knows no dictionary: a run of katakana is one loanword, and a suffix such as 物, 済み, 中,
/// 屋 or 用 stays with the kanji or katakana word before it.
bool BeginsInsideAWord(std::u32string_view text, std::size_t at)
{
    if (at == 0 || at >= text.size())
        return false;
    const char32_t before = text[at - 1];
    const char32_t after = text[at];
    const bool suffix = std::u32string_view(U"物済中屋用").find(after) != std::u32string_view::npos;
    return (IsKatakana(before) && IsKatakana(after)) || (suffix && (IsKanji(before) || IsKatakana(before)));
}

TEST_F(JapaneseLines, NoShippedTextMayBreakALineInsideAWord)
{
    std::set<std::u32string_view> met;
    for (const std::string& key : {StringTable::BuiltInKey("ja"), StringTable::DownloadedKey("ja")}) {
        for (const auto& [name, written] : world.Assets().Load<StringTable>(key)->texts) {
            const std::u32string text = Utf8::Decode(written);
            const Paragraph paragraph(world.Get<Fonts>(), {{written, {}}}, Typeface::Body);
            std::vector<bool> mayBreak(text.size() + 1);
            for (const Paragraph::Glyph& glyph : paragraph.glyphs)
                mayBreak[glyph.character] = mayBreak[glyph.character] || glyph.mayBreak;
            for (const std::u32string_view word : kWholeWords) {
                for (auto at = text.find(word); at != std::u32string::npos; at = text.find(word, at + 1)) {
                    met.insert(word);
                    for (std::size_t inside = at + 1; inside < at + word.size(); ++inside) {
                        EXPECT_FALSE(mayBreak[inside]) << name << " may break \"" << Utf8::Encode(word) << "\" after "
                                                       << Utf8::Encode(word.substr(0, inside - at));
                    }
                }
            }
        }
    }
    EXPECT_EQ(met.size(), std::size(kWholeWords)) << "a word of the list is in no text any more";
}

TEST_F(JapaneseLines, NoLineBeginsInsideALoanwordOrBeforeASuffixAtAnyWidth)
{
    int swept = 0;
    for (const std::string& key : {StringTable::BuiltInKey("ja"), StringTable::DownloadedKey("ja")}) {
        for (const auto& [name, written] : world.Assets().Load<StringTable>(key)->texts) {
            const std::u32string text = Utf8::Decode(written);
            const Paragraph paragraph(world.Get<Fonts>(), {{written, {}}}, Typeface::Body);
            // From one line down to a few characters to a line, as the narrowest boxes and their shrinking give.
            for (float width = 40; width >= 3; width -= 0.25f) {
                const std::vector<Paragraph::Line> lines = paragraph.Break(width);
                for (std::size_t i = 1; i < lines.size(); ++i) {
                    // A run longer than the whole line has to be cut somewhere, and the wrapper says so.
                    if (lines[i - 1].splitsWord || lines[i].first >= int(paragraph.glyphs.size()))
                        continue;
                    ++swept;
                    const int start = paragraph.glyphs[lines[i].first].character;
                    EXPECT_FALSE(BeginsInsideAWord(text, start))
                        << name << " at " << width << " ems: " << Utf8::Encode(text.substr(0, start)) << " | "
                        << Utf8::Encode(text.substr(start));
                }
            }
        }
    }
    EXPECT_GT(swept, 1000);
}

/// What a word carries after it, as ICU's dictionary segments it: particles, the endings and auxiliaries of verbs,
/// suffixes and forms of address. A line may not begin with one. Those of one character are whole segments; the
/// longer ones may begin a segment that runs on.
const std::set<std::u32string, std::less<>> kCarriedOn = {
    U"は",       U"が",     U"を",     U"に",       U"で",       U"と",       U"も",       U"へ",     U"や",
    U"の",       U"ね",     U"よ",     U"か",       U"な",       U"て",       U"た",       U"だ",     U"し",
    U"れ",       U"ず",     U"う",     U"ば",       U"わ",       U"ぞ",       U"屋",       U"用",     U"です",
    U"でした",   U"ます",   U"ました", U"ません",   U"ませ",     U"ましょう", U"ください", U"くださ", U"する",
    U"した",     U"します", U"され",   U"れる",     U"られ",     U"ない",     U"なかった", U"よう",   U"から",
    U"まで",     U"より",   U"けど",   U"ので",     U"のに",     U"たら",     U"ながら",   U"など",   U"だけ",
    U"しか",     U"ほど",   U"くらい", U"さん",     U"さま",     U"ちゃん",   U"くん",     U"でき",   U"できる",
    U"できます", U"ている", U"います", U"いません", U"いました", U"いる",     U"おう",     U"よね",
};

bool IsCarriedOn(std::u32string_view segment, std::u32string_view rest)
{
    if (kCarriedOn.contains(segment))
        return true;
    return std::ranges::any_of(
        kCarriedOn, [&](const std::u32string& carried) { return carried.size() > 1 && rest.starts_with(carried); });
}

bool IsOpening(char32_t character)
{
    return std::u32string_view(U"「『（(［【〈《“‘").find(character) != std::u32string_view::npos;
}

bool IsClosing(char32_t character)
{
    return std::u32string_view(U"」』）)］】〉》”’。、，．！？!?,.…:：;；・ー～ぁぃぅぇぉっゃゅょァィゥェォッャュョ")
               .find(character) != std::u32string_view::npos;
}

/// The places where a line may begin without cutting a word, by a reference that is not the wrapper's: ICU's
/// dictionary segmentation into words, with what a word carries before and after it kept on, and the reader's rule
/// above.
std::vector<bool> WordStarts(std::u32string_view text)
{
    static const std::unique_ptr<icu::BreakIterator> words = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(icu::BreakIterator::createWordInstance(icu::Locale("ja"), status));
    }();
    const auto utf16 = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), int(text.size()));
    words->setText(utf16);
    std::vector<int> bounds;
    for (int at = words->first(); at != icu::BreakIterator::DONE; at = words->next())
        bounds.push_back(utf16.countChar32(0, at));
    std::vector<bool> starts(text.size() + 1);
    for (std::size_t i = 1; i + 1 < bounds.size(); ++i) {
        const std::u32string_view before = text.substr(bounds[i - 1], bounds[i] - bounds[i - 1]);
        const std::u32string_view after = text.substr(bounds[i], bounds[i + 1] - bounds[i]);
        // A verb's stem and the verb that it makes a compound with, as in "し直す".
        const bool compoundVerb = before.ends_with(U'し') && after.starts_with(U'直');
        // A prefix and the number that it belongs to, as in "約12分".
        const bool countedOn = std::u32string_view(U"約第全計").find(before.back()) != std::u32string_view::npos &&
                               after.front() >= U'0' && after.front() <= U'9';
        starts[bounds[i]] = !BeginsInsideAWord(text, bounds[i]) && !IsCarriedOn(after, text.substr(bounds[i])) &&
                            !IsClosing(after.front()) && !IsOpening(before.back()) && !compoundVerb && !countedOn &&
                            before != U"お" && before != U"ご" && before != U"御" && before != U"再";
    }
    for (std::size_t i = 0; i < text.size(); ++i)
        starts[i + 1] = starts[i + 1] || text[i] <= U' ' || text[i] == U'\u3000';
    // The dictionary cuts these words as well.
    for (const std::u32string_view word : kWholeWords) {
        for (auto at = text.find(word); at != std::u32string::npos; at = text.find(word, at + 1))
            std::fill(starts.begin() + at + 1, starts.begin() + at + word.size(), false);
    }
    return starts;
}

/// What code puts into each place of a text, when it is not a count: the texts that a place stands for, by the key of
/// the text and the place's number. The times left are as the countdowns write them.
const std::map<std::pair<std::string_view, int>, std::string_view> kPlacedTexts = {
    {{"ErrorDownloadingBundle", 0}, "BundleMain"},
    {{"NewsAppVersionDetail", 0}, "1.4.2"},
    {{"NewsAppVersionDetail", 1}, "1.5.0"},
    {{"NotEnoughCurrencyHeader", 0}, "CurrencyHard"},
    {{"NotEnoughCurrencyBody", 0}, "CurrencySoft"},
    {{"PlayerIdValue", 0}, "K7Q2-9XWD-4M3P"},
    {{"OptionsVerifiedSuccess", 0}, "mika.tanaka@example.com"},
    {{"SeasonStartsIn", 0}, "2日 5時間"},
    {{"SeasonEndsIn", 0}, "2日 5時間"},
    {{"LeaderboardResetsIn", 0}, "2日 5時間"},
    {{"ResetsIn", 0}, "5時間 12分"},
    {{"FullCollectIn", 0}, "5時間 12分"},
};

/// The text as a player reads it: each place filled with a typical value of its kind, a count (grouped where the
/// place says so), a date and time, or the text that code puts there.
std::string Filled(Localization& languages, const std::string& key)
{
    const std::string pattern = languages.Get(key);
    static const std::regex kPlace{R"(\{([0-9]+)(?::([^}]*))?\})"};
    std::vector<FormatArgument> values;
    for (std::sregex_iterator place{pattern.begin(), pattern.end(), kPlace}; place != std::sregex_iterator{}; ++place) {
        const int index = std::stoi((*place)[1]);
        const std::string format = (*place)[2];
        values.resize(std::max<std::size_t>(values.size(), index + 1), FormatArgument(0));
        if (const auto placed = kPlacedTexts.find({key, index}); placed != kPlacedTexts.end()) {
            const std::string* worded = languages.Find(placed->second);
            values[index] = FormatArgument(worded ? *worded : std::string(placed->second));
        } else if (format == "g") {
            values[index] = FormatArgument(DateTime::FromParts(2026, 12, 29, 14 + 2 * index, 30));
        } else if (format == "n0" || format == "N0") {
            values[index] = FormatArgument(12'480);
        } else {
            // A count, and a larger one after it, as in "ラウンド 12/30".
            values[index] = FormatArgument(12 + 18 * index);
        }
    }
    return FormatList(Culture::Current(), pattern, values);
}

/// Each Japanese text in each box that shows it, laid out as the game does in the narrowest windows and the widest:
/// at 4:3 and 16:9 the screens are as wide, and at 16:9 lower, so that more texts shrink; at 21:9 the panels that
/// stretch with the screen lay their texts out anew.
class JapaneseBoxes : public PackedContentTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    JapaneseBoxes()
    {
        Display::Get().Resize(GetParam().first, GetParam().second);
        world.Get<Localization>().SelectLocale("ja");
    }
    ~JapaneseBoxes() override
    {
        KeepJapaneseWordsWhole(true);
        Display::Get().Resize(1280, 720);
    }

    /// Shows the key's text in the box, filled in.
    void Show(const Ref<Text>& box, const std::string& key)
    {
        const std::string filled = Filled(world.Get<Localization>(), key);
        EXPECT_EQ(filled.find('{'), std::string::npos) << key << ": " << filled;
        box->SetText(filled);
        Step();
    }

    /// The key's text as the box lays it out: each line that begins inside a word.
    std::vector<std::string> CutWords(const Ref<Text>& box, const std::string& key)
    {
        Show(box, key);
        if (!box)
            return {};
        const std::u32string text(box->ShapedCharacters());
        const std::vector<bool> starts = WordStarts(text);
        std::vector<std::string> cuts;
        for (const int start : box->LineStarts() | std::views::drop(1)) {
            const bool afterNewline = start > 0 && text[start - 1] == U'\n';
            if (start < int(text.size()) && !afterNewline && !starts[start]) {
                cuts.push_back(Utf8::Encode(text.substr(0, start)) + " | " + Utf8::Encode(text.substr(start)));
            }
        }
        return cuts;
    }

    using Check = std::function<void(const Ref<Text>& box, const std::string& key, std::string_view where)>;
    /// Calls `check` with each box and each Japanese text that it shows: the texts of every screen, panel and popup
    /// and of their hidden parts, the texts that code sets into labels, and the rest in a popup's body.
    void ForEachBox(const Check& check);

    Ref<SceneObject> canvas = Spawn("{Canvas: {}, RectTransform: {}}");
};

/// Keys that code sets into labels of these templates, by pattern. Every text that no template shows is also shown in
/// a popup's body, as errors and notices are.
const struct {
    std::string_view templateKey;
    std::string_view label;
    std::string_view keys;
} kCodeSetLabels[] = {
    {"popups/PopupPanel", "Title", "CommError|Error|Info|Claim|PurchaseLevels|.*Header|SeasonPassStarSurprise"},
    {"popups/PopupPanel", "Button1/Label", "Button[A-Z].*|Claim|Buy|Invite|EquipNow|Forfeit"},
    {"popups/ToastPanel", "Title", "TaskFinished|Friend.*Header|Notifications.*Title.*|.*Title"},
    {"popups/ToastPanel", "Body", "Task[0-9]+|Friend.*Body|Notifications.*Body.*"},
    {"social/missions/item", "Description", "Task[0-9]+"},
    {"social/challenges/milestone", "Description", "Challenge[A-Z][a-z]+[A-Z].*"},
    {"social/widgets/stat_row", "Header", "Stat_.*"},
    {"match/results/row", "Accolade/Header", "AccoladeHeader[0-9]+"},
    {"match/results/row", "Accolade/SubHeader", "AccoladeSubheader[0-9]+"},
    {"social/widgets/banner", "Title", "Title[0-9]+"},
    {"social/customize/item", "Title", "Title[0-9]+"},
    {"social/season/preview_half", "TitleText", "Title[0-9]+"},
    {"social/season/endless_item", "Title", "Title[0-9]+"},
    {"social/season/cell_side", "Title", "Title[0-9]+"},
    {"store/wheel_cell", "Words", "Title[0-9]+"},
    {"social/challenges/milestone", "Name", "Title[0-9]+"},
    {"social/challenges/milestone", "Kind", "CosmeticType[0-9]+"},
    {"match/level_intro", "Title", "Level[0-9]+"},
    {"store/pack_card", "Name", "Pack[0-9]+"},
    {"store/pack_detail", "Pack/Header/Title", "Pack[0-9]+"},
    {"ui/rarity_display", "Label", "Common|Rare|Epic|Legendary"},
    {"errors/bundle_row", "Label", "Bundle.*"},
    {"errors/screens/GenericFatalError", "Title", "Error.*Title"},
    {"errors/screens/GenericFatalError", "Body", "Error.*"},
};
constexpr std::string_view kPopup = "popups/PopupPanel";
constexpr std::string_view kPopupBody = "Body";
/// The folders of the screens, panels, popups and their parts.
constexpr std::string_view kScreenFolders[] = {"boot/",   "errors/",   "exciters/", "home/",   "lobby/",
                                               "match/",  "menu/",     "modals/",   "online/", "panels/",
                                               "popups/", "settings/", "social/",   "store/",  "ui/"};

void JapaneseBoxes::ForEachBox(const Check& check)
{
    const auto& texts = world.Assets().Load<StringTable>(StringTable::DownloadedKey("ja"))->texts;
    const auto& builtIn = world.Assets().Load<StringTable>(StringTable::BuiltInKey("ja"))->texts;
    std::set<std::string> inScreens;
    const auto isJapanese = [&](const std::string& key) { return texts.contains(key) || builtIn.contains(key); };
    const auto open = [&](std::string_view key) {
        const Ref<SceneObject> screen = Instantiate(world.Assets().LoadTemplate(key), canvas.Get());
        Step(2);
        TakeErrors();
        return screen;
    };

    for (const std::string& key : world.Get<ContentSystem>().Keys()) {
        const bool isScreen = std::ranges::any_of(kScreenFolders, [&](auto folder) { return key.starts_with(folder); });
        if (!isScreen || world.Assets().Data(key)->type != AssetData::kTemplate)
            continue;
        const Ref<SceneObject> screen = open(key);
        if (!screen)
            continue;
        // The parts that wait to be shown are shown too.
        for (const Ref<Text>& hiddenBox : screen->GetComponentsInChildren<Text>(Search::IncludeInactive)) {
            for (SceneObject* hidden = &hiddenBox->Object(); hidden && hidden != screen.Get();
                 hidden = hidden->Parent())
                hidden->SetActive(true);
        }
        Step(2);
        TakeErrors();
        if (!screen)
            continue;
        for (const Ref<Text>& box : screen->GetComponentsInChildren<Text>()) {
            if (box && isJapanese(box->Key())) {
                inScreens.insert(box->Key());
                const std::string shown = box->Key();
                check(box, shown, key + ": " + box->Object().Path());
            }
        }
        if (screen)
            world.DestroyNow(*screen);
    }
    EXPECT_GT(inScreens.size(), 150u) << "texts that the screens show";
    for (const auto& [templateKey, label, pattern] : kCodeSetLabels) {
        const Ref<SceneObject> screen = open(templateKey);
        const Ref<SceneObject> labelObject = screen->FindDescendant(label);
        // A label that waits to be shown.
        for (SceneObject* hidden = labelObject.Get(); hidden && hidden != screen.Get(); hidden = hidden->Parent())
            hidden->SetActive(true);
        const std::regex keys{std::string(pattern)};
        int matched = 0;
        for (const auto* table : {&texts, &builtIn}) {
            for (const auto& [key, text] : *table) {
                if (std::regex_match(key, keys) && ++matched)
                    check(labelObject->GetComponent<Text>(), key, std::string(templateKey) + ": " + std::string(label));
            }
        }
        EXPECT_GT(matched, 0) << pattern;
        world.DestroyNow(*screen);
    }
    const Ref<SceneObject> popup = open(kPopup);
    for (const auto* table : {&texts, &builtIn}) {
        for (const auto& [key, text] : *table) {
            if (!inScreens.contains(key))
                check(popup->FindDescendant(kPopupBody)->GetComponent<Text>(), key, kPopup);
        }
    }
    TakeErrors();
}

TEST_P(JapaneseBoxes, NoLineBeginsInsideAWordInAnyBoxThatShowsIt)
{
    ForEachBox([&](const Ref<Text>& box, const std::string& key, std::string_view where) {
        for (const std::string& cut : CutWords(box, key))
            ADD_FAILURE() << key << " in " << where << ": " << cut;
    });
}

/// Keeping words whole must not cost the text its size: where the rules refuse a break, a reader's break is near.
TEST_P(JapaneseBoxes, TheWordRulesShrinkAndCutNoTextMoreThanThePhraseBreaksAlone)
{
    int compared = 0;
    ForEachBox([&](const Ref<Text>& box, const std::string& key, std::string_view where) {
        Show(box, key);
        if (!box)
            return;
        const float whole = box->ShownFontSize();
        const bool cutWhole = box->IsTruncated();
        KeepJapaneseWordsWhole(false);
        box->Reshape();
        Step();
        const float alone = box ? box->ShownFontSize() : 0;
        const bool cutAlone = box && box->IsTruncated();
        KeepJapaneseWordsWhole(true);
        if (!box)
            return;
        box->Reshape();
        ++compared;
        EXPECT_GE(whole, alone * 0.999f) << key << " in " << where << " shrinks further";
        EXPECT_FALSE(cutWhole && !cutAlone) << key << " in " << where << " ends in an ellipsis";
    });
    EXPECT_GT(compared, 900);
}

INSTANTIATE_TEST_SUITE_P(Windows, JapaneseBoxes,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 720}, std::pair{1680, 720}));

} // namespace
} // namespace engine
