/*
 * Holds the data exchanged when a player logs in or out, changes or recovers a password, updates
 * an e-mail address or deletes an account. The structs have no behaviour of their own; each is
 * followed by a Boost.Describe list that lets generic code walk its fields. A login request
 * carries the device's details, and its answer can bring the player, the products and the client's
 * configuration along in one go.
 */
#pragma once

#include "engine/core/Reflect.h"
#include "protocol/BFM_Enums.h"
#include "protocol/records/ClientConfig.h"
#include "protocol/records/Player.h"
#include "protocol/records/Products.h"

#include <cstdint>
#include <string>
#include <vector>

namespace protocol {

/// A login provider. AUTH_ZR is the game server's own e-mail account.
enum class AuthServer { AUTH_NONE, AUTH_GUEST, AUTH_ZR, AUTH_FACEBOOK, AUTH_GOOGLE, AUTH_APPLE };
// The enumerators count from 0, so AUTH_ZR is 2; one inserted in the middle would renumber those
// after it.
BOOST_DESCRIBE_ENUM(AuthServer, AUTH_NONE, AUTH_GUEST, AUTH_ZR, AUTH_FACEBOOK, AUTH_GOOGLE, AUTH_APPLE)

enum class DeleteStatus { DELETE_DEFAULT, DELETE_THIS_GAME, DELETE_ALL };
BOOST_DESCRIBE_ENUM(DeleteStatus, DELETE_DEFAULT, DELETE_THIS_GAME, DELETE_ALL)

struct DeviceInfo {
    std::string uniqueDeviceId;
    std::string deviceName;
    std::string deviceModel;
    std::string graphicsDeviceName;
    std::string graphicsDeviceType;
    std::string graphicsDeviceVersion;
    // Memory sizes and the processor's frequency are text, while the processor count and the
    // screen's measures are numbers.
    std::string graphicsMemorySize;
    std::string deviceOS;
    std::int32_t processorCount = 0;
    std::string processorFrequency;
    std::string processorType;
    std::string systemMemorySize;
    float screenDPI = 0.0f;
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
    std::string cultureInfo;
    std::string installerName;
    std::string clientVersion;
};
// The empty parentheses say that there are no base classes. A new field must be added to this list
// as well, or code that walks the description will not see it.
BOOST_DESCRIBE_STRUCT(DeviceInfo, (),
                      (uniqueDeviceId, deviceName, deviceModel, graphicsDeviceName, graphicsDeviceType,
                       graphicsDeviceVersion, graphicsMemorySize, deviceOS, processorCount, processorFrequency,
                       processorType, systemMemorySize, screenDPI, screenWidth, screenHeight, cultureInfo,
                       installerName, clientVersion))

struct PlayerLoginRequest {
    std::string nickname;
    // Nullable keeps a missing e-mail or password apart from an empty one.
    engine::Nullable<std::string> email;
    engine::Nullable<std::string> password;
    DeviceInfo deviceInfo;
    bool linkGlobalAccount = false;
};
BOOST_DESCRIBE_STRUCT(PlayerLoginRequest, (), (nickname, email, password, deviceInfo, linkGlobalAccount))

struct PlayerLoginResponse {
    std::string playerId;
    std::string authToken;
    std::string email;
    std::int64_t lifeId = 0;
    bool isNewUser = false;
    // This, clientConfig and gamesOwned can each be null, so check them before use; products is a
    // plain list that can only be empty.
    engine::Nullable<PlayerResponse> playerResponse;
    std::int32_t productVersion = 0;
    std::vector<Products> products;
    bool nativeAccount = false;
    engine::Nullable<ClientConfig> clientConfig;
    /// The maker's other games that the account has played, as BFM_Enums::GameID values.
    engine::Nullable<std::vector<std::int32_t>> gamesOwned;
};
BOOST_DESCRIBE_STRUCT(PlayerLoginResponse, (),
                      (playerId, authToken, email, lifeId, isNewUser, playerResponse, productVersion, products,
                       nativeAccount, clientConfig, gamesOwned))

struct PlayerChangePasswordRequest {
    std::string currentPassword;
    std::string newPassword;
};
BOOST_DESCRIBE_STRUCT(PlayerChangePasswordRequest, (), (currentPassword, newPassword))

struct PlayerChangePasswordResponse {
    std::string authToken;
};
BOOST_DESCRIBE_STRUCT(PlayerChangePasswordResponse, (), (authToken))

struct PlayerForgotPasswordRequest {
    std::string email;
    // Until it is set, the provider is AUTH_NONE and names no login provider.
    AuthServer provider = AuthServer::AUTH_NONE;
};
BOOST_DESCRIBE_STRUCT(PlayerForgotPasswordRequest, (), (email, provider))

struct LogoutRequest {
    std::string uniqueDeviceId;
    std::string guestAuthToken;
};
BOOST_DESCRIBE_STRUCT(LogoutRequest, (), (uniqueDeviceId, guestAuthToken))

struct DeleteRequest {
    // A request that is not filled in carries DELETE_DEFAULT, not one of the two named scopes.
    DeleteStatus deleteType = DeleteStatus::DELETE_DEFAULT;
};
BOOST_DESCRIBE_STRUCT(DeleteRequest, (), (deleteType))

struct PlayerEmailUpdateRequest {
    std::string email;
    AuthServer provider = AuthServer::AUTH_NONE;
};
BOOST_DESCRIBE_STRUCT(PlayerEmailUpdateRequest, (), (email, provider))

struct PlayerEmailResponse {
    std::string email;
};
BOOST_DESCRIBE_STRUCT(PlayerEmailResponse, (), (email))

} // namespace protocol
