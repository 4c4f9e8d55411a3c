#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"
#include "protocol/records/ClientConfig.h"

namespace game {

/// One of the server's video ads with its count. A press plays it.
class ZRCustomAdDebugRow final : public Component {
public:
    Ref<RectTransform> rowPanel;
    Ref<Text> urlText;
    Ref<Text> androidText;
    Ref<Text> iosText;
    Ref<Text> miscText;
    Ref<Text> overrideText;

    void Init(const ZRCustomVideoAd& ad);
    void rowPressed();

private:
    ZRCustomVideoAd displayAd;
};
BOOST_DESCRIBE_STRUCT(ZRCustomAdDebugRow, (Component),
                      (rowPanel, urlText, androidText, iosText, miscText, overrideText, rowPressed))

/// The debug panel's list of video ads and cached files.
class ZRCustomAdDebugController final : public Component {
public:
    Ref<SceneObject> listPanel;
    Ref<ZRCustomAdDebugRow> rowTemplate;
    Ref<Text> gamesLoggedInText;
    Ref<Text> localURLs;

    /// Fills it anew.
    void Init();

private:
    std::vector<Ref<ZRCustomAdDebugRow>> mRows;
};
BOOST_DESCRIBE_STRUCT(ZRCustomAdDebugController, (Component), (listPanel, rowTemplate, gamesLoggedInText, localURLs))

} // namespace game
