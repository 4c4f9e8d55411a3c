#pragma once

#include "engine/core/Reflect.h"

#include <string>
#include <vector>

namespace protocol {

/// The server's result codes, sent as HTTP statuses.
enum class RestResponse {
    UNHANDLED_RESPONSE = 0,
    HTTP_OK = 200,
    HTTP_MISSINGPARM = 400,
    HTTP_UNAUTH = 401,
    HTTP_FORBIDDEN = 403,
    HTTP_NOTFOUND = 404,
    HTTP_METHODDENIED = 405,
    HTTP_VALIDATION_W_DATA = 421,
    HTTP_VALIDATION_ERROR = 422,
    IAP_CONFIRM_ERROR = 423,
    NICKNAME_VALIDATION_ERROR = 424,
    DAILY_CONTEST_EXPIRED = 425,
    PRODUCT_PRICING_VER_MISMATCH = 426,
    CONTEST_ACTIVE_LIMIT = 427,
    PRODUCT_UNAVAIL_TO_PURCHASE = 428,
    ACCT_DELETE_MULT_ACCTS = 430,
    HTTP_PIN_ERROR = 488,
    HTTP_SERVERERROR = 500,
    HTTP_BUSY = 503,
    JSON_FAILURE = 600,
    HTTP_OTHERERROR = 995,
    API_BANNED = 996,
    HTTP_NONET = 997,
    API_KILLSWITCH = 999
};
BOOST_DESCRIBE_ENUM(RestResponse, UNHANDLED_RESPONSE, HTTP_OK, HTTP_MISSINGPARM, HTTP_UNAUTH, HTTP_FORBIDDEN,
                    HTTP_NOTFOUND, HTTP_METHODDENIED, HTTP_VALIDATION_W_DATA, HTTP_VALIDATION_ERROR, IAP_CONFIRM_ERROR,
                    NICKNAME_VALIDATION_ERROR, DAILY_CONTEST_EXPIRED, PRODUCT_PRICING_VER_MISMATCH,
                    CONTEST_ACTIVE_LIMIT, PRODUCT_UNAVAIL_TO_PURCHASE, ACCT_DELETE_MULT_ACCTS, HTTP_PIN_ERROR,
                    HTTP_SERVERERROR, HTTP_BUSY, JSON_FAILURE, HTTP_OTHERERROR, API_BANNED, HTTP_NONET, API_KILLSWITCH)

/// The body of a 422, 423 or 424 answer is a plain JSON list of these.
struct ValidationError {
    std::string defaultMessage;
    std::string invalidField;
    std::string rejectedValue;
    std::string errorType;
};
BOOST_DESCRIBE_STRUCT(ValidationError, (), (defaultMessage, invalidField, rejectedValue, errorType))

/// The plain JSON body of a 421 answer.
struct ValidationErrorWData {
    std::vector<ValidationError> apiErrors;
    /// An answer record, compressed and encrypted for the player.
    std::string responseObject;
};
BOOST_DESCRIBE_STRUCT(ValidationErrorWData, (), (apiErrors, responseObject))

} // namespace protocol
