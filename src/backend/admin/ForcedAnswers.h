#pragma once

#include "backend/http/HttpServer.h"
#include "backend/storage/Database.h"

namespace backend {

/// The operator's way to rehearse a failure.
struct ForcedAnswer {
    /// Applies to every request whose path ends with this, or, when it ends in "*", holds the rest.
    std::string path;
    std::int32_t status = 0;
    /// 0 is until it is lifted.
    std::int32_t times = 0;
    /// The request is carried out and only its answer replaced, as when an answer is lost.
    bool afterHandling = false;
};
BOOST_DESCRIBE_STRUCT(ForcedAnswer, (), (path, status, times, afterHandling))

void ForceAnswer(Transaction& db, const ForcedAnswer& answer);

/// An empty path lifts all.
void LiftForcedAnswer(Transaction& db, const std::string& path);

HttpServer::Filter ForcedAnswerFilter(Database& database);

} // namespace backend
