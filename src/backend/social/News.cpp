/*
 * Stores news items and hands them to players in two ways. The mailbox lists the newest items and
 * moves the player's read mark, a news id from which the unread count is worked out. Critical
 * items are tracked apart, one shownNews row for each player and item, so reading the mailbox does
 * not mark them as sent. Both ways build their records with RecordOf, which fills in addresses and
 * translations for the calling player.
 */
#include "backend/social/News.h"

#include "protocol/Settings.h"

namespace backend {
namespace {

using namespace protocol;

constexpr std::int32_t kMailboxSize = 30;
const std::string kOpeningNewsState = "openingNewsPublished";

struct PublishedNews : NewsItem {
    std::int64_t id = 0;
    std::int64_t startsAt = 0;
};
BOOST_DESCRIBE_STRUCT(PublishedNews, (NewsItem), (id, startsAt))

NotificationNews RecordOf(const Call& call, const PublishedNews& news)
{
    const std::string picture = call.Address(news.picture);
    // The more to read may be the page itself, as HTML text, which the game shows as it is.
    const bool isPage = news.link.starts_with('<');
    return {UnixTime::FromSeconds(news.startsAt),
            picture,
            picture,
            isPage ? news.link : call.Address(news.link),
            call.Translate(news.title),
            call.Translate(news.text),
            news.openExternal};
}

NotificationResponse OpenMailbox(Call& call)
{
    // The count has to be taken before the loop below moves the read mark, or it would miss the
    // items listed here.
    NotificationResponse answer{.newsIndicator = UnreadNewsCount(call),
                                .storePage = call.Address(Settings::Current().links.store)};
    for (const PublishedNews& news :
         call.db.All<PublishedNews>("SELECT * FROM news ORDER BY id DESC LIMIT ?", kMailboxSize)) {
        answer.newsList.push_back(RecordOf(call, news));
        call.player.lastNewsRead = std::max(call.player.lastNewsRead, news.id);
    }
    return answer;
}

} // namespace

void PublishNews(Transaction& db, const NewsItem& item)
{
    // The values go in by position, so they must follow the order of the table's columns.
    db.Run("INSERT INTO news VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)", db.Now(), item.title, item.text, item.picture,
           item.link, item.openExternal, item.critical);
}

void PublishOpeningNews(Database& database, const Economy& economy)
{
    // The items and the mark that they are published commit together. A failure between them rolls
    // both back, and the next call starts afresh.
    Transaction db(database);
    if (db.State<bool>(kOpeningNewsState))
        return;
    for (const NewsItem& item : economy.openingNews)
        PublishNews(db, item);
    db.SetState(kOpeningNewsState, true);
    db.Commit();
}

std::int32_t UnreadNewsCount(Call& call)
{
    // With 45 unread items this gives 30, as many as the mailbox lists. A count without grouping
    // yields a row even for an empty table, so there is a value to take.
    return call.db
        .One<std::int32_t>("SELECT min(count(*), ?) FROM news WHERE id > ?", kMailboxSize, call.player.lastNewsRead)
        .value();
}

std::vector<NotificationNews> TakeCriticalNews(Call& call)
{
    const auto waiting = call.db.All<PublishedNews>("SELECT * FROM news WHERE critical AND id NOT IN "
                                                    "(SELECT newsId FROM shownNews WHERE lifeId = ?) ORDER BY id",
                                                    call.player.lifeId);
    std::vector<NotificationNews> records;
    for (const PublishedNews& news : waiting) {
        call.db.Run("INSERT INTO shownNews VALUES (?, ?)", call.player.lifeId, news.id);
        records.push_back(RecordOf(call, news));
    }
    return records;
}

void AddNewsEndpoints(Api& api)
{
    api.Get("secure/user/getplayernotifications", OpenMailbox);
}

} // namespace backend
