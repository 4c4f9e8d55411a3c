#include "backend/content/WebPage.h"

#include "engine/core/Strings.h"

#include <ranges>

namespace backend {

std::vector<std::string> AcceptedLanguages(std::string_view header)
{
    struct Wanted {
        std::string language;
        double weight;
    };
    std::vector<Wanted> wanted;
    for (const std::string& item : engine::Split(header, ',')) {
        const std::vector<std::string> parts = engine::Split(item, ';');
        std::string language(engine::Trim(parts.front()));
        language = language.substr(0, language.find_first_of("-_"));
        std::ranges::transform(language, language.begin(), [](unsigned char c) { return std::tolower(c); });
        double weight = 1;
        for (const std::string& parameter : parts | std::views::drop(1))
            if (const std::string_view value = engine::Trim(parameter); value.starts_with("q="))
                weight = engine::ParseReal(value.substr(2)).value_or(0);
        // A primary tag is a few letters only, which also keeps a language from naming a folder outside the pages,
        // or a name longer than a file's may be.
        constexpr std::size_t kLongestTag = 8;
        const bool isTag = !language.empty() && language.size() <= kLongestTag &&
                           std::ranges::all_of(language, [](char c) { return c >= 'a' && c <= 'z'; });
        if (isTag && weight > 0)
            wanted.push_back({std::move(language), weight});
    }
    std::ranges::stable_sort(wanted, std::greater{}, &Wanted::weight);
    std::vector<std::string> languages;
    for (Wanted& one : wanted)
        languages.push_back(std::move(one.language));
    return languages;
}

HttpResponse WebPage(std::string_view title, std::string_view body, int status, std::string_view language)
{
    // The game's own look: its well, panels with a dark rim and a lip, the ribbon of a heading, its two typefaces and
    // its cream text, at the size of a dialog's text. The game's web view shows a page given as HTML text in the same
    // look, by the styles of assets/ui/web_view.yaml.
    constexpr std::string_view kFrame = R"(<!DOCTYPE html>
<html lang="{0}"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>{1}</title><style>
html {{ background: #2d1a5a; }}
body {{ margin: 0; padding: 18px 22px 12px; color: #fff6e6; font: 28px/1.4 Quicksand, sans-serif; }}
h1 {{ margin: 0 0 22px; padding: 8px 24px 6px; background: #ef5839; color: #fff6e6; border: 4px solid #1e1040;
      border-bottom-width: 11px; border-radius: 26px; font: 42px/1.2 Dosis, sans-serif; text-align: center;
      text-transform: uppercase; }}
section {{ margin: 0 0 22px; padding: 14px 28px 6px; background: #432585; border: 4px solid #1e1040;
           border-bottom-width: 12px; border-radius: 28px; }}
h2 {{ margin: 0 0 8px; color: #f7cc23; font: 34px/1.2 Dosis, sans-serif; text-transform: uppercase; }}
p {{ margin: 0 0 14px; }}
b, strong {{ color: #f7cc23; }}
a {{ color: #8fd3ff; }}
:lang(ja) {{ word-break: auto-phrase; line-break: strict; }}
input, button {{ font: inherit; }}
</style></head><body><h1>{1}</h1>{2}</body></html>
)";
    return {status, fmt::format(kFrame, language, title, body), "text/html; charset=utf-8"};
}

} // namespace backend
