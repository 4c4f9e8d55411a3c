#pragma once

#include <boost/describe.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace protocol {

/// The contents of config/settings.yaml, which the game and the backend share.
struct Settings {
    /// Each may be relative to `root`; read them through Address().
    struct Servers {
        /// The production game server.
        std::string root;
        std::string test;
        std::string development;
        std::string developerA;
        std::string developerB;
        std::string developerC;
        /// The folder that holds "Prod/".
        std::string content;
        std::string search;
        /// Anonymous sign-in, lobbies and relay allocations.
        std::string online;
        std::string push;
    };

    struct Cipher {
        std::string currentDefaultKey;
        std::string legacyDefaultKey;
        std::string initVector;
    };

    /// The log server. TUMBLEWICK_FTP_SERVER, TUMBLEWICK_FTP_USER and TUMBLEWICK_FTP_PASSWORD override the file.
    struct Ftp {
        /// A host name, with or without a port.
        std::string server;
        std::string user;
        std::string password;
    };

    /// Each may be relative to the servers' root; read them through Address().
    struct Links {
        std::string store;
        std::string chat;
        std::string forum;
    };

    /// The accounts with the phone's services.
    struct Services {
        /// Signs the test store's receipts.
        std::string receiptKey;
        std::string adsAppKey;
        std::string attributionDevKey;
        std::string storeAppId;
        /// Videos on this domain are streamed and never downloaded.
        std::string videoDomain;
    };

    /// A plain decimal, such as "1.05".
    std::string appVersion;
    /// "Prod" in a build for players.
    std::string buildEnvironment;
    std::string debugPassword;
    Servers servers;
    Cipher cipher;
    Ftp ftp;
    Links links;
    Services services;

    /// A server's or link's absolute address: Address(servers.search), Address("tw/tos/").
    std::string Address(std::string_view addressOrPath) const;

    /// Moves the root, and with it everything relative to it. Throws std::runtime_error unless it is an http(s) URL.
    void UseServer(std::string_view url);

    /// Throws std::runtime_error with a one-line message that never holds a secret.
    static Settings Load(const std::filesystem::path& file);

    /// The file that TUMBLEWICK_SETTINGS names, or else the project's config/settings.yaml.
    static std::filesystem::path DefaultFile();

    /// The process's settings: those last installed, or else the default file's.
    static const Settings& Current();

    /// Call it at start-up, before other threads read Current().
    static void Install(Settings settings);
};
BOOST_DESCRIBE_STRUCT(Settings::Servers, (),
                      (root, test, development, developerA, developerB, developerC, content, search, online, push))
BOOST_DESCRIBE_STRUCT(Settings::Cipher, (), (currentDefaultKey, legacyDefaultKey, initVector))
BOOST_DESCRIBE_STRUCT(Settings::Ftp, (), (server, user, password))
BOOST_DESCRIBE_STRUCT(Settings::Links, (), (store, chat, forum))
BOOST_DESCRIBE_STRUCT(Settings::Services, (), (receiptKey, adsAppKey, attributionDevKey, storeAppId, videoDomain))
BOOST_DESCRIBE_STRUCT(Settings, (),
                      (appVersion, buildEnvironment, debugPassword, servers, cipher, ftp, links, services))

} // namespace protocol
