/*
 * Wraps one SQLite connection that the threads of this process share. A Transaction holds the
 * database's mutex from Begin until Commit or its destruction, so they take turns, and BEGIN
 * IMMEDIATE does the same between processes. Statements run through Execute, which reuses prepared
 * ones by their SQL text and turns rows into Values. Work that is not committed is rolled back.
 */
#include "backend/storage/Database.h"

#include "backend/storage/Schema.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>

namespace backend {
namespace {

using engine::Value;

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMilliseconds = 10'000;
const std::string kClockOffsetState = "clockOffset";
const std::string kOpenedAtState = "openedAt";

void Bind(SQLite::Statement& statement, int mark, const Value& value)
{
    switch (value.GetKind()) {
    case Value::Kind::Null:
        return statement.bind(mark);
    case Value::Kind::Bool:
        return statement.bind(mark, value.AsBool() ? 1 : 0);
    case Value::Kind::Integer:
        return statement.bind(mark, value.AsInteger());
    case Value::Kind::Real:
        return statement.bind(mark, value.AsReal());
    default:
        return statement.bind(mark, value.AsText());
    }
}

Value ReadColumn(SQLite::Statement& statement, int index)
{
    const SQLite::Column column = statement.getColumn(index);
    if (column.isNull())
        return {};
    if (column.isFloat())
        return column.getDouble();
    if (!column.isInteger())
        return column.getString();
    // Integers come last, after null, real and everything that is read as text.
    return column.getInt64();
}

} // namespace

Database::Database(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    mConnection = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                     kBusyTimeoutMilliseconds);
    // In this mode a commit may not have reached the disk when it returns. Commit forces a
    // checkpoint where that matters.
    mConnection->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    mConnection->exec("PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON");
    mConnection->exec(kSchema);

    Transaction transaction(*this);
    // Written only for a new database, so later starts keep the first time.
    if (!transaction.State<std::int64_t>(kOpenedAtState))
        transaction.SetState(kOpenedAtState, transaction.Now());
    transaction.Commit();
}

Database::~Database() = default;

std::int64_t Database::ChangesElsewhere()
{
    const std::lock_guard lock(mMutex);
    // SQLite changes this number when another connection commits, not for commits made through
    // this one. Callers must count those themselves.
    return mConnection->execAndGet("PRAGMA data_version").getInt64();
}

SQLite::Statement& Database::Prepared(std::string_view sql)
{
    auto found = mStatements.find(sql);
    if (found == mStatements.end())
        found = mStatements.emplace(sql, std::make_unique<SQLite::Statement>(*mConnection, std::string(sql))).first;
    return *found->second;
}

Transaction::Transaction(Database& database) : mDatabase(database)
{
    Begin();
}

Transaction::~Transaction()
{
    // Commit releases the lock, so holding it here means that the transaction was left unfinished.
    if (mLock.owns_lock())
        mDatabase.mConnection->tryExec("ROLLBACK");
}

void Transaction::Begin()
{
    std::unique_lock lock(mDatabase.mMutex);
    // Takes the write lock at once, so a transaction that reads first cannot fail later when it
    // starts to write. The mutex moves to mLock only after this succeeds, so a failed start leaves
    // nothing to roll back.
    Run("BEGIN IMMEDIATE");
    mLock = std::move(lock);

    const auto systemTime = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    // Read once, so everything in a transaction sees the same time.
    mNow = systemTime.time_since_epoch().count() + State<std::int64_t>(kClockOffsetState).value_or(0);
}

void Transaction::Commit()
{
    Run("COMMIT");
    if (mWaitsForDisk)
        Run("PRAGMA wal_checkpoint(FULL)");
    mLock.unlock();
}

void Transaction::MoveClock(std::int64_t seconds)
{
    // Moves add up: 3600 and then 60 store an offset of 3660. The current time moves along, so the
    // rest of this transaction sees it too.
    SetState(kClockOffsetState, State<std::int64_t>(kClockOffsetState).value_or(0) + seconds);
    mNow += seconds;
}

std::int64_t Transaction::OpenedAt()
{
    return State<std::int64_t>(kOpenedAtState).value();
}

std::vector<Value> Transaction::Execute(std::string_view sql, std::span<const Value> arguments, Shape shape)
{
    SQLite::Statement& statement = mDatabase.Prepared(sql);
    // A statement from the cache may have stopped part way, and SQLite refuses to bind to one that
    // is not reset.
    statement.tryReset();
    for (int i = 0; i < std::ssize(arguments); ++i)
        Bind(statement, i + 1, arguments[i]);

    std::vector<Value> rows;
    while (statement.executeStep()) {
        if (shape == Shape::Scalar) {
            rows.push_back(ReadColumn(statement, 0));
            continue;
        }
        Value& row = rows.emplace_back(Value::Map());
        for (int i = 0; i < statement.getColumnCount(); ++i)
            row.Set(statement.getColumnName(i), ReadColumn(statement, i));
    }
    return rows;
}

int Transaction::Changes() const
{
    return mDatabase.mConnection->getChanges();
}

} // namespace backend
