#include "backend/content/WebPage.h"

namespace backend {

HttpResponse WebPage(std::string_view title, std::string_view body, int status)
{
    constexpr std::string_view kFrame = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>{0}</title><style>
body {{ margin: 0; background: #fff4dc; color: #3a2352; font: 22px/1.4 Quicksand, sans-serif; }}
h1 {{ margin: 0; padding: 18px 36px; background: #e2483d; color: #fff4dc; border-bottom: 8px solid #ffc93c; }}
h2 {{ margin: 24px 0 4px; color: #b8322c; }}
div {{ padding: 8px 36px 32px; }}
input, button {{ font: inherit; }}
</style></head><body><h1>{0}</h1><div>{1}</div></body></html>
)";
    return {status, fmt::format(kFrame, title, body), "text/html; charset=utf-8"};
}

} // namespace backend
