/*
 * Holds one mailbox row as plain data, its content together with the state of its expandable text.
 * The defaults make a row of the news type, and whoever builds another kind must set the type.
 */
#pragma once

#include "game/Prelude.h"
#include "protocol/BFM_Enums.h"
#include "protocol/records/News.h"

namespace game {

/// One row of the mailbox.
struct InboxMessage {
    InboxMessage() = default;
    explicit InboxMessage(const NotificationNews& news);

    BFM_Enums::NotificationType messageType = BFM_Enums::NotificationType::NEWS;
    std::string headerText;
    std::string bodyText;
    std::string imageURL;
    std::string imageURLDetail;
    std::string imageOverlayName;
    int imageOverlayPadding = 0;
    std::string moreInfoURL;
    bool openExternal = false;
    std::string additionalImageName;
    bool showSeeMoreAnyway = false;
    std::string timeStampLabelText;
    DateTime lastUpDateTime;
    int messageTypeId = 0;
    std::string actionButton1ImageName;
    std::string actionButton2ImageName;
    bool showDeleteAction = false;
    // The one flag that starts as true.
    bool replayValid = true;
    std::string backgroundColor;

    // The news constructor sets none of these four, so a new row starts collapsed and unmeasured.
    bool isTextExpanded = false;
    bool canExpandText = false;
    float expandedSize = 0;
    bool expandSizeChecked = false;
};

} // namespace game
