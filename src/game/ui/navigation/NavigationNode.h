#pragma once

#include "game/Prelude.h"

#include <any>
#include <map>

namespace game {

enum class NavigationNodeType {
    /// The scene of that name.
    Scene,
    /// A panel of the menu scene.
    MenuPanel,
    /// A modal menu, which opens over the current screen and is no location of its own.
    ModalMenuOverlay,
    /// The scene of that name, as a match.
    GameMode,
};
BOOST_DESCRIBE_ENUM(NavigationNodeType, Scene, MenuPanel, ModalMenuOverlay, GameMode)

/// A place that the player can go to.
struct NavigationNode {
    NavigationNode() = default;
    NavigationNode(NavigationNodeType type, std::string nodeName) : screenType(type), name(std::move(nodeName)) {}

    bool SameNode(const NavigationNode& other) const { return *this == other; }
    bool operator==(const NavigationNode&) const = default;
    std::string ToString() const { return fmt::format("{} ( {} ) ", name, NameOf(screenType)); }

    NavigationNodeType screenType = NavigationNodeType::Scene;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(NavigationNode, (), (screenType, name))

/// What one screen hands to the next: `NodeData{{NodeKey::WebViewTargetURL, url}}`. A value is read as exactly the type
/// that it was written as, so store texts as `std::string`.
using NodeData = std::map<std::string, std::any, std::less<>>;

/// The keys of node data, each with the type of its value.
namespace NodeKey {

constexpr const char* ModalMenuNavData = "ModalMenuNavData";                 // ModalMenuNavData
constexpr const char* ErrorDisplayData = "ErrorDisplayData";                 // ErrorDisplay
constexpr const char* WebViewTargetURL = "WebViewTargetURL";                 // std::string
constexpr const char* WebViewTargetFolder = "WebViewTargetFolder";           // std::string
constexpr const char* ExciterProperties = "ExciterProperties";               // ExciterProperties
constexpr const char* ExciterDebugNoClose = "ExciterDebugNoClose";           // only its presence counts
constexpr const char* GameStartData = "GameStartData";                       // GameStartData
constexpr const char* DisconnectedReason = "DisconnectedReason";             // DisconnectToMainMenuReason
constexpr const char* InviteJoinCode = "InviteJoinCode";                     // std::string
constexpr const char* ReconnectWithLobby = "ReconnectWithLobby";             // bool
constexpr const char* OpponentLifeId = "OpponentLifeId";                     // std::int64_t
constexpr const char* SeasonPassBuyStars = "SeasonPassBuyStars";             // bool
constexpr const char* StoreFirstTabResources = "StoreFirstTabResources";     // bool
constexpr const char* StoreFirstTabPacks = "StoreFirstTabPacks";             // bool
constexpr const char* StoreFirstTabSaleBundles = "StoreFirstTabSaleBundles"; // bool
constexpr const char* CustomizeStartRarity = "CustomizeStartRarity";         // CosmeticRarity
constexpr const char* CustomizeStartType = "CustomizeStartType";             // CosmeticType
constexpr const char* GameSettingDimPlane = "GameSettingDimPlane";           // bool
constexpr const char* GameSettingAllowDebug = "GameSettingAllowDebug";       // bool
constexpr const char* ForfeitButton = "ForfeitButton";                       // only its presence counts
constexpr const char* LanguagePickerDimPlane = "LanguagePickerDimPlane";     // bool
constexpr const char* AppRatingDebug = "AppRatingDebug";                     // only its presence counts
constexpr const char* ZRCustomVideoAd = "ZRCustomVideoAd";                   // CustomAdShowing
constexpr const char* VideoURL = "VideoURL";                                 // std::string
constexpr const char* HandleVolume = "HandleVolume";                         // only its presence counts

} // namespace NodeKey

} // namespace game
