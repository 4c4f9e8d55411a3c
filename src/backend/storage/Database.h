#pragma once

#include "engine/core/Reflect.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace backend {

/// The backend's one SQLite file. The server and the operator's commands may have it open at the same time.
class Database {
public:
    /// Creates the file and its tables when they are missing.
    explicit Database(const std::filesystem::path& file);
    ~Database();

    /// A number that changes when another process, such as an operator's command, has written to the file. It
    /// takes no transaction.
    std::int64_t ChangesElsewhere();

private:
    friend class Transaction;

    SQLite::Statement& Prepared(std::string_view sql);

    std::mutex mMutex;
    std::unique_ptr<SQLite::Database> mConnection;
    std::map<std::string, std::unique_ptr<SQLite::Statement>, std::less<>> mStatements;
};

/// Sole use of the database until it is committed or destroyed; without a commit nothing stays.
///
/// Arguments are bound to the statement's "?" marks. A row is read into a scalar from its first column, or into a
/// described struct by column name.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    /// What is committed survives the end of the process, but a power cut may still take the last moments.
    void Commit();

    /// Makes the commit wait for the disk, for what a player has paid money for.
    void InsistOnDisk() { mWaitsForDisk = true; }

    /// Commits, runs slow work while others use the database, and begins anew. What was read before may be stale.
    template <class Work>
    auto Interrupt(Work work)
    {
        Commit();
        auto result = work();
        Begin();
        return result;
    }

    /// Unix seconds at the transaction's start, on the clock that the operator can move.
    std::int64_t Now() const { return mNow; }

    /// Returns how many rows changed.
    template <class... Arguments>
    int Run(std::string_view sql, const Arguments&... arguments)
    {
        Execute(sql, Bound(arguments...), Shape::Scalar);
        return Changes();
    }

    template <class Row, class... Arguments>
    std::vector<Row> All(std::string_view sql, const Arguments&... arguments)
    {
        std::vector<Row> rows;
        for (const engine::Value& row :
             Execute(sql, Bound(arguments...), engine::Described<Row> ? Shape::Record : Shape::Scalar))
            rows.push_back(Read<Row>(row));
        return rows;
    }

    template <class Row, class... Arguments>
    std::optional<Row> One(std::string_view sql, const Arguments&... arguments)
    {
        std::vector<Row> rows = All<Row>(sql, arguments...);
        return rows.empty() ? std::nullopt : std::optional<Row>(std::move(rows.front()));
    }

    template <class... Arguments>
    bool Any(std::string_view sql, const Arguments&... arguments)
    {
        return !Execute(sql, Bound(arguments...), Shape::Scalar).empty();
    }

    /// Binds a described struct's fields, in their order.
    template <engine::Described Record>
    void RunWithFields(std::string_view sql, const Record& record)
    {
        std::vector<engine::Value> fields;
        engine::ForEachField<Record>(
            [&](const char*, auto field) { fields.push_back(engine::ToValue(record.*field)); });
        Execute(sql, fields, Shape::Scalar);
    }

    /// Single values that belong to the whole backend, such as the manifest, kept as JSON under a name.
    template <class T>
    std::optional<T> State(const std::string& name)
    {
        const auto json = One<std::string>("SELECT value FROM state WHERE name = ?", name);
        return json ? std::optional<T>(engine::FromJson<T>(*json)) : std::nullopt;
    }

    template <class T>
    void SetState(const std::string& name, const T& value)
    {
        Run("REPLACE INTO state (name, value) VALUES (?, ?)", name, engine::ToJson(value));
    }

    void MoveClock(std::int64_t seconds);

    /// When this database was made. Seasons and offers are scheduled from here.
    std::int64_t OpenedAt();

private:
    enum class Shape { Scalar, Record };

    template <class... Arguments>
    static std::array<engine::Value, sizeof...(Arguments)> Bound(const Arguments&... arguments)
    {
        return {engine::ToValue(arguments)...};
    }

    template <class T>
    static T Read(const engine::Value& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            return value.AsInteger() != 0;
        } else if constexpr (engine::Described<T>) {
            T record{};
            engine::ForEachField<T>([&]<class Field, class Owner>(const char* name, Field Owner::*field) {
                if (const engine::Value* column = value.Find(name))
                    record.*field = Read<Field>(*column);
            });
            return record;
        } else {
            return engine::FromValue<T>(value);
        }
    }

    void Begin();
    std::vector<engine::Value> Execute(std::string_view sql, std::span<const engine::Value> arguments, Shape shape);
    int Changes() const;

    Database& mDatabase;
    std::unique_lock<std::mutex> mLock;
    std::int64_t mNow = 0;
    bool mWaitsForDisk = false;
};

} // namespace backend
