#pragma once

#include "backend/accounts/Player.h"
#include "backend/api/Refusal.h"
#include "backend/economy/Economy.h"
#include "backend/http/HttpServer.h"
#include "backend/storage/Database.h"

namespace backend {

/// One request to the game server: its transaction and the player it acts for.
class Call {
public:
    /// Looks up the owner of the request's token.
    Call(Database& database, const Economy& aEconomy, const std::filesystem::path& aDataFolder,
         const HttpRequest& aRequest);

    bool IsSignedIn() const { return player.lifeId != 0; }
    std::string Token() const { return request.Header("Authentication"); }

    /// Into the language that the request names.
    std::string Translate(const std::string& english) const
    {
        return economy.Translate(english, request.Header("Client-Locale"));
    }

    /// The address as it stands when absolute or empty, and otherwise below the server's root.
    std::string Address(const std::string& addressOrPath) const;

    /// Acts for another player from here on. The answer stays keyed for the one who asked.
    void ActFor(Player other);

    /// Runs slow work outside the transaction and reads the player anew. Call it before changing anything.
    template <class Work>
    auto Aside(Work work)
    {
        auto result = db.Interrupt(work);
        ReloadPlayer();
        return result;
    }

    void Commit();

    Transaction db;
    const Economy& economy;
    const std::filesystem::path& dataFolder;
    const HttpRequest& request;
    /// Changes to it are stored with the commit.
    Player player;

private:
    void LoadPlayer();
    void ReloadPlayer();
    void StorePlayer();

    Player mStored;
};

} // namespace backend
