#pragma once

namespace backend {

/// Times are Unix seconds. Whatever belongs to a player goes when the player's row does. Tokens, passwords and the
/// secrets of mailed links are only ever stored as hashes.
inline constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS state (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS forcedAnswers (path TEXT PRIMARY KEY, status INTEGER, times INTEGER, afterHandling INTEGER);

CREATE TABLE IF NOT EXISTS players (
    lifeId INTEGER PRIMARY KEY AUTOINCREMENT, playerId TEXT NOT NULL UNIQUE,
    nickname TEXT COLLATE NOCASE, nicknameStatus INTEGER,
    email TEXT COLLATE NOCASE, passwordHash TEXT, emailVerified INTEGER,
    sc INTEGER CHECK (sc >= 0), hc INTEGER CHECK (hc >= 0), stars INTEGER CHECK (stars >= 0), packDiscount INTEGER,
    skin INTEGER, outfit INTEGER, title INTEGER, banner INTEGER, portal INTEGER, blaster INTEGER,
    playerType INTEGER, banned INTEGER, forceAds INTEGER, forceIAPConfirm INTEGER, sendRemoteLog INTEGER,
    remoteLogEndAt INTEGER, providedFeedback INTEGER, pushesOn INTEGER, pushLanguage TEXT,
    idleSince INTEGER, lastNewsRead INTEGER,
    day INTEGER, tasksToday INTEGER, starsToday INTEGER, adsToday INTEGER, fullDaysThisWeek INTEGER);
CREATE UNIQUE INDEX IF NOT EXISTS playersByEmail ON players (email) WHERE email != '';
CREATE INDEX IF NOT EXISTS playersByNickname ON players (nickname);

CREATE TABLE IF NOT EXISTS tokens (
    hash TEXT PRIMARY KEY, lifeId INTEGER NOT NULL REFERENCES players ON DELETE CASCADE, previousLifeId INTEGER);
CREATE INDEX IF NOT EXISTS tokensByPlayer ON tokens (lifeId);
CREATE TABLE IF NOT EXISTS mailLinks (
    hash TEXT PRIMARY KEY, lifeId INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    purpose INTEGER, expiresAt INTEGER);
CREATE TABLE IF NOT EXISTS attempts (kind TEXT NOT NULL, key TEXT NOT NULL, at INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS attemptsByKey ON attempts (kind, key);
CREATE INDEX IF NOT EXISTS attemptsByTime ON attempts (kind, at);
-- The devices that have signed in to an account, by the hash of the device's own id.
CREATE TABLE IF NOT EXISTS knownDevices (
    lifeId INTEGER REFERENCES players ON DELETE CASCADE, deviceHash TEXT, PRIMARY KEY (lifeId, deviceHash));
CREATE TABLE IF NOT EXISTS otherGames (
    lifeId INTEGER REFERENCES players ON DELETE CASCADE, gameId INTEGER, PRIMARY KEY (lifeId, gameId));
CREATE TABLE IF NOT EXISTS feedback (
    lifeId INTEGER PRIMARY KEY REFERENCES players ON DELETE CASCADE, rating INTEGER, feedback TEXT, at INTEGER);

CREATE TABLE IF NOT EXISTS cosmetics (
    lifeId INTEGER REFERENCES players ON DELETE CASCADE, cosmeticType INTEGER, bitPos INTEGER,
    PRIMARY KEY (lifeId, cosmeticType, bitPos));
CREATE TABLE IF NOT EXISTS emoteSlots (
    lifeId INTEGER REFERENCES players ON DELETE CASCADE, slot INTEGER, cosmeticType INTEGER, bitPos INTEGER,
    PRIMARY KEY (lifeId, slot));

CREATE TABLE IF NOT EXISTS priceChanges (
    productType INTEGER, productSeq INTEGER, productPriceId INTEGER,
    sc INTEGER, hc INTEGER, cash INTEGER, withdrawn INTEGER,
    PRIMARY KEY (productType, productSeq, productPriceId));
CREATE TABLE IF NOT EXISTS purchases (
    id INTEGER PRIMARY KEY AUTOINCREMENT, lifeId INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    productType INTEGER, productSeq INTEGER, quantity INTEGER, storeCode TEXT, transactionId TEXT UNIQUE);
CREATE TABLE IF NOT EXISTS boughtBundles (
    lifeId INTEGER REFERENCES players ON DELETE CASCADE, bundleId INTEGER, PRIMARY KEY (lifeId, bundleId));
CREATE TABLE IF NOT EXISTS premiumSeasons (
    lifeId INTEGER REFERENCES players ON DELETE CASCADE, season INTEGER, PRIMARY KEY (lifeId, season));
CREATE TABLE IF NOT EXISTS seasonClaims (
    lifeId INTEGER REFERENCES players ON DELETE CASCADE, season INTEGER, tier INTEGER, premium INTEGER,
    PRIMARY KEY (lifeId, season, tier, premium));

CREATE TABLE IF NOT EXISTS matchStarts (id INTEGER PRIMARY KEY AUTOINCREMENT, lobbyId TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS matchStartsByLobby ON matchStarts (lobbyId);
-- The players who held a seat when a match started, and when that was.
CREATE TABLE IF NOT EXISTS matchSeats (
    startId INTEGER NOT NULL REFERENCES matchStarts ON DELETE CASCADE,
    lifeId INTEGER NOT NULL REFERENCES players ON DELETE CASCADE, at INTEGER NOT NULL, PRIMARY KEY (startId, lifeId));
CREATE INDEX IF NOT EXISTS matchSeatsByPlayer ON matchSeats (lifeId, at);
-- Whose account signed in to the online services under an online id.
CREATE TABLE IF NOT EXISTS onlinePlayers (
    playerId TEXT PRIMARY KEY, lifeId INTEGER NOT NULL REFERENCES players ON DELETE CASCADE);
CREATE TABLE IF NOT EXISTS results (
    id INTEGER PRIMARY KEY AUTOINCREMENT, lifeId INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    startId INTEGER, at INTEGER, placement INTEGER, sc INTEGER, stars INTEGER, limitReached INTEGER,
    shared INTEGER DEFAULT 0, UNIQUE (lifeId, startId));
CREATE INDEX IF NOT EXISTS winsByTime ON results (at, lifeId) WHERE placement = 1;
CREATE TABLE IF NOT EXISTS statistics (
    lifeId INTEGER REFERENCES players ON DELETE CASCADE, key TEXT, value INTEGER, PRIMARY KEY (lifeId, key));
CREATE TABLE IF NOT EXISTS claimedMilestones (
    lifeId INTEGER REFERENCES players ON DELETE CASCADE, challengeId INTEGER, target INTEGER,
    PRIMARY KEY (lifeId, challengeId, target));

-- Two rows a pair, one from each side.
CREATE TABLE IF NOT EXISTS friends (
    lifeId INTEGER REFERENCES players ON DELETE CASCADE, otherId INTEGER REFERENCES players ON DELETE CASCADE,
    status INTEGER, PRIMARY KEY (lifeId, otherId));
CREATE INDEX IF NOT EXISTS friendsByOther ON friends (otherId);
CREATE TABLE IF NOT EXISTS news (
    id INTEGER PRIMARY KEY AUTOINCREMENT, startsAt INTEGER, title TEXT, text TEXT, picture TEXT, link TEXT,
    openExternal INTEGER, critical INTEGER);
CREATE TABLE IF NOT EXISTS shownNews (
    lifeId INTEGER REFERENCES players ON DELETE CASCADE, newsId INTEGER REFERENCES news ON DELETE CASCADE,
    PRIMARY KEY (lifeId, newsId));
CREATE TABLE IF NOT EXISTS pushDevices (
    tokenHash TEXT, lifeId INTEGER REFERENCES players ON DELETE CASCADE, deviceId TEXT, active INTEGER,
    PRIMARY KEY (tokenHash, lifeId));
CREATE INDEX IF NOT EXISTS pushDevicesByPlayer ON pushDevices (lifeId);
CREATE TABLE IF NOT EXISTS pushes (
    id INTEGER PRIMARY KEY AUTOINCREMENT, lifeId INTEGER NOT NULL REFERENCES players ON DELETE CASCADE,
    type TEXT, title TEXT, body TEXT, joinCode TEXT, expiresAt INTEGER);
CREATE INDEX IF NOT EXISTS pushesByPlayer ON pushes (lifeId);
)sql";

} // namespace backend
