/*
 * Seals JSON for the client. If encryption gives no result, value() throws, so the plain JSON is
 * not sent in its place.
 */
#include "backend/api/SealedAnswer.h"

#include "protocol/ZREncryption.h"

namespace backend {

std::string Seal(const std::string& json, const std::string& key)
{
    return protocol::ZREncryption::TryEncrypt(json, key, protocol::ZREncryption::DefaultKey::Current, true).value();
}

HttpResponse SealedAnswer(const std::string& json, const std::string& key)
{
    return {.body = Seal(json, key), .contentType = "application/octet-stream"};
}

} // namespace backend
