/*
 * Fills a mailbox row from a news record; what it does not set, such as the message type and the
 * buttons, keeps the header's defaults.
 */
#include "game/server/inbox/InboxMessage.h"

#include "game/app/StringUtils.h"

namespace game {

InboxMessage::InboxMessage(const NotificationNews& news)
    : headerText(news.title),
      bodyText(news.deck),
      imageURL(news.s3File),
      imageURLDetail(news.detailS3File),
      moreInfoURL(news.targetUrl),
      openExternal(news.openExternal),
      timeStampLabelText(StringUtils::UIString("NewsNewsTimeStampLabel")),
      lastUpDateTime(news.startsAt)
{}

} // namespace game
