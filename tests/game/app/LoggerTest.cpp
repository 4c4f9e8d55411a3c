/*
 * Drives the logger from its start to its disposal and checks what reaches the file, the console,
 * the archives and the stored preferences. Start opens it on the test's folder, and Finish ends it
 * and reads the day's file, while a redirected sink gathers the console's lines. Tests of the
 * remote window send profiles through Request and move the clock; the window's state lies in the
 * preferences, so it outlasts a restart. The rest covers upload names, download paths and the
 * unpacking of archives.
 */
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/device/Application.h"
#include "game/app/BF_Logger.h"
#include "game/app/PrefManager.h"
#include "game/app/ServerTimeManager.h"
#include "game/app/logging/LogArchive.h"
#include "game/app/logging/LogUploadName.h"
#include "game/app/logging/ReplayFTP.h"
#include "protocol/ZRCompression.h"
#include "protocol/records/Player.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

namespace fs = std::filesystem;
using LogLevel = BFM_Enums::LogLevel;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

class LoggerTest : public WorldTest {
protected:
    ~LoggerTest() override
    {
        // The logger ends while the sink can still take its last messages. The sink refers to this
        // fixture, so it has to be replaced before the members are destroyed.
        BF_Logger::Dispose();
        Log::Redirect(mFormerSink);
    }

    void Start(bool toConsole = false)
    {
        // Taken from the preferences, so that a second Start resumes a window that was open when
        // the logger was disposed of.
        const bool remote = PrefManager::GetBool(PrefManager::pref_toggleRemoteLogging);
        BF_Logger::InitializeLogging({LogLevel::APPTRACE, logs, toConsole, remote}, mHost);
    }

    /// Ends the logger, and gives the lines of today's file.
    std::vector<std::string> Finish()
    {
        const fs::path file = BF_Logger::LogFileName();
        BF_Logger::Dispose();
        std::vector<std::string> lines = Split(ReadFileOrThrow(file), '\n');
        lines.pop_back();
        return lines;
    }

    static void Request(DateTime endTime)
    {
        PlayerResponse profile;
        profile.remoteLogEndAt = endTime;
        BF_Logger::HandleRemoteLogRequest(profile);
    }

    // These helpers dereference the instance or read what is stored; the first two may be called
    // only while a logger runs.
    static bool IsWindowOpen() { return BF_Logger::Instance()->RemoteLoggingEnabled(); }
    static LogLevel Level() { return BF_Logger::Instance()->LoggingLevel(); }
    static DateTime StoredEnd() { return {PrefManager::GetDeviceLong(PrefManager::pref_RemoteLoggingEndTime)}; }

    const fs::path data = Application::Get().DataFolder();
    // The word in the folder's name must not make its files count as archives.
    const fs::path logs = data / "Archived things" / "logs";
    // Declared before the sink that appends to it, so that it exists when the first message
    // arrives.
    std::vector<std::string> console;

private:
    Ref<Component> mHost = world.CreateObject("Host")->AddComponent<Component>();
    Log::Sink mFormerSink = Log::Redirect([this](Severity, std::string_view text) { console.emplace_back(text); });
};

TEST_F(LoggerTest, WritesWhatPassesTheLevelAndTheEnginesComplaints)
{
    // There is no instance yet, so this leaves only a complaint on the console and nothing in the
    // file.
    BF_Logger::LogError("too early");
    // Moves UTC by the distance between local time and the wanted one, so that the expected stamp
    // holds in any time zone. If it is 10:00:00 that day, the clock goes back by 56 minutes and
    // 52.955 seconds.
    clock.SetUtc(clock.Utc() - (Time::Local() - DateTime::FromParts(2024, 5, 1, 9, 3, 7).AddSeconds(0.045)));
    Start();
    EXPECT_EQ(BF_Logger::LogFileName().filename(), "Tumblewick_20240501.log");
    BF_Logger::LogAppTrace("{} coins", 12);
    // Braces in a text without arguments must come through unchanged instead of being read as
    // places to fill in.
    BF_Logger::LogInfoMessage(R"({"plain": "text"})");
    BF_Logger::LogDebug("too fine");
    // Of the engine's own messages both reach the console, but only the warning is also written to
    // the file.
    Log::Info("chatter");
    Log::Warning("engine");
    Application::Get().OnLowMemory.Raise();

    EXPECT_THAT(Finish(), ElementsAre("20240501-09:03:07.045|APPTRACE|12 coins", EndsWith(R"(|INFO|{"plain": "text"})"),
                                      EndsWith("|WARNING|engine"), EndsWith("|WARNING|LOW MEMORY WARNING RECEIVED")));
    EXPECT_THAT(console,
                ElementsAre("BF_Logger:LogEvent - instance is null",
                            "BF_Logger:LogEvent - level is too low. DEBUG higher than APPTRACE", "chatter", "engine"));
}

TEST_F(LoggerTest, ConsoleCopiesAreCutAndAnErrorIsStillWrittenOnce)
{
    Start(true);
    BF_Logger::LogError("broken");
    BF_Logger::LogInfoMessage(std::string(20'000, 'x'));
    // The error's line holds one stamp inside another, but there is only one such line:
    // ElementsAre would reject a second. The long text is whole in the file.
    EXPECT_THAT(Finish(), ElementsAre(MatchesRegex(R"([-0-9:.]+\|FATAL\|[-0-9:.]+\|FATAL\|broken)"),
                                      EndsWith(std::string(20'000, 'x'))));
    // Entry 0 is the error. The copy of the long line ends after 15,000 characters, followed by
    // the notice.
    EXPECT_EQ(console.at(1).substr(15'000), "<message truncated>");
}

TEST_F(LoggerTest, NoLineIsLostAcrossThreadsPausesAndDisposal)
{
    Start();
    {
        // The threads are joined at the end of this block, so all 4 x 500 lines have been logged
        // before Finish is called.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([] {
                for (int line = 0; line < 500; ++line)
                    BF_Logger::LogAppTrace("line {}", line);
            });
        }
        BF_Logger::PauseLogThread();
        BF_Logger::ResumeLogThread();
        // Not resumed on purpose: disposal must also write the lines that gathered during a pause.
        BF_Logger::PauseLogThread();
    }
    EXPECT_EQ(Finish().size(), 2000u);
}

TEST_F(LoggerTest, LeftOverDaysAreArchivedOldestFirst)
{
    // Written out of order, so that the result depends on the dates in the names and not on the
    // order of creation.
    for (const char* day : {"20240103", "20231231", "20240102", "20240101"})
        WriteFileOrThrow(logs / fmt::format("Tumblewick_{}.log", day), day);
    Start();
    BF_Logger::Dispose();
    // A second start finds no old day left and must not move the archives again.
    Start();

    // Each archived day pushes the earlier ones up by a number. 20231231 goes in first, moves
    // through 1, 2 and 3, and drops out when 20240103 arrives.
    EXPECT_EQ(LogArchive::Read(logs / "Archive1.gz"), "20240103");
    EXPECT_EQ(LogArchive::Read(logs / "Archive2.gz"), "20240102");
    EXPECT_EQ(LogArchive::Read(logs / "Archive3.gz"), "20240101");
    // Three archives and today's log.
    EXPECT_EQ(std::distance(fs::directory_iterator(logs), {}), 4);
}

TEST_F(LoggerTest, AFailedDayChangeDoesNotEndTheWriter)
{
    Start();
    // A folder that is not empty cannot be replaced by the next archive.
    WriteFileOrThrow(logs / "Archive2.gz", "old");
    WriteFileOrThrow(logs / "Archive3.gz" / "obstacle", "");
    clock.Advance(24 * 3600);
    // The clock has moved on, but no line has been logged since, so this is still the old day's
    // name. Otherwise the wait below would not end.
    const fs::path yesterday = BF_Logger::LogFileName();
    BF_Logger::LogAppTrace("first");
    // The writer changes the file on its own thread. Waiting for the new name makes sure that
    // "second" comes after the change and its failure.
    while (BF_Logger::LogFileName() == yesterday)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    BF_Logger::LogAppTrace("second");

    EXPECT_THAT(Finish(), ElementsAre(EndsWith("first"), HasSubstr("Failed to archive"), EndsWith("second")));
    // The day that could not be archived keeps its file.
    EXPECT_TRUE(fs::exists(yesterday));
}

TEST_F(LoggerTest, WithoutAFileTheConsoleGoesOnAndAnUploadFailsQuietly)
{
    // A file in the folder's place makes it impossible to create the log file.
    WriteFileOrThrow(logs, "a file where the folder should be");
    Start(true);
    BF_Logger::LogInfoMessage("still here");
    EXPECT_THAT(console, ElementsAre(StartsWith("Failed to Init Logger: Error "), EndsWith("still here")));

    PlayerResponse profile;
    profile.sendRemoteLog = true;
    BF_Logger::HandleRemoteLogRequest(profile);
    EXPECT_THAT(console.back(), EndsWith("Logfile upload on server request failed"));
}

TEST_F(LoggerTest, AProfileOpensMovesAndClosesTheWindow)
{
    Start();
    // An end that has already passed opens nothing.
    Request(Time::Utc().AddSeconds(-1));
    EXPECT_FALSE(IsWindowOpen());

    for (const int minutes : {30, 45}) {
        Request(Time::Utc().AddMinutes(minutes));
        // The second profile moves the end of the window that the first one opened. The exact
        // comparison relies on the test's clock standing still between the calls.
        EXPECT_EQ(StoredEnd(), Time::Utc().AddMinutes(minutes));
    }
    BF_Logger::Dispose();
    Start();
    // The new logger was given APPTRACE; the window, resumed from the preferences, raises it to
    // DEBUG.
    EXPECT_EQ(Level(), LogLevel::DEBUG);

    // The epoch as the end closes the window and clears both stored values.
    Request(ServerTimeManager::UnixEpoch);
    EXPECT_FALSE(IsWindowOpen());
    EXPECT_EQ(Level(), LogLevel::APPTRACE);
    EXPECT_EQ(StoredEnd(), DateTime{});
    EXPECT_FALSE(PrefManager::GetBool(PrefManager::pref_toggleRemoteLogging));
}

TEST_F(LoggerTest, AWindowOpenedByHandOutlastsProfilesButNotItsTenMinutes)
{
    Start();
    BF_Logger::Instance()->ToggleRemoteLogging(true);
    // Switching on twice must leave the window open.
    BF_Logger::Instance()->ToggleRemoteLogging(true);
    // A profile without an end time does not close a window that was opened by hand.
    Request({});
    // 595 + 2 = 597 seconds lie within the ten minutes; five more make 602 and lie beyond them.
    clock.Advance(595);
    RunFor(2);
    EXPECT_TRUE(IsWindowOpen());
    RunFor(5);
    EXPECT_FALSE(IsWindowOpen());
    EXPECT_EQ(Level(), LogLevel::APPTRACE);
}

TEST_F(LoggerTest, OnlyTheMainThreadClosesAnExpiredWindow)
{
    Start();
    Request(Time::Utc().AddMinutes(1));
    // The window runs out while no logger exists, so the next one starts with an open window that
    // is already a second overdue.
    BF_Logger::Dispose();
    clock.Advance(61);
    Start();
    // Joined at once, so the worker's line has been handled before the window is looked at.
    std::jthread([] { BF_Logger::LogAppTrace("from a worker"); }).join();
    EXPECT_TRUE(IsWindowOpen());
    BF_Logger::LogAppTrace("from the main thread");
    EXPECT_FALSE(IsWindowOpen());
    EXPECT_EQ(StoredEnd(), DateTime{});
}

TEST(LogUploadName, HoldsTheSenderTheTimeAndTheSuffix)
{
    const auto name = [](const char* id, const char* suffix, EnvServerPointers server) {
        return PackedLogName(id, DateTime::FromParts(2024, 5, 1, 17, 3), suffix, server);
    };
    constexpr const char* kId = "0123456789abcdef01234567";
    using enum EnvServerPointers;
    // The id is cut to ten characters. A suffix gets an underscore unless it brings one, and
    // servers other than PROD add their name.
    EXPECT_EQ(name(kId, "Requested", PROD), "TW_0123456789_20240501-1703_Requested.log.gz");
    EXPECT_EQ(name(kId, "_Direct", TEST), "TW_0123456789_20240501-1703_DirectTEST.log.gz");
    EXPECT_EQ(name(kId, "", PROD), "TW_0123456789_20240501-1703.log.gz");
    EXPECT_EQ(name(kId, "", DEV), "TW_0123456789_20240501-1703_DEV.log.gz");
    // Nine characters are too few for the cut, so a generated id takes the place of "TW_" and the
    // sender.
    EXPECT_THAT(name("012345678", "", PROD),
                MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}_20240501-1703.log.gz"));
}

TEST_F(LoggerTest, NamesThatLeadElsewhereAreRefused)
{
    // Some would leave the folder and one would smuggle a second command in behind a line break.
    // Stars are dropped from names, so ".*." would become ".." and "*" would become empty.
    for (const char* name : {"../x.log.gz", "a/b", "a\\b", "a\r\nDELE b", ".*.", "*", "."})
        EXPECT_THROW(ReplayFTP::DownloadPath(name), std::runtime_error) << name;
    EXPECT_EQ(ReplayFTP::DownloadPath("a*.log.gz"), data / "Logs_gz" / "a.log.gz");
}

TEST_F(LoggerTest, ExpandingGoesOnPastADamagedArchive)
{
    for (const int number : {1, 3}) {
        WriteFileOrThrow(data / "day", fmt::format("day {}\n", number));
        LogArchive::Write(LogArchive::PathOf(logs, number), data / "day");
    }
    WriteFileOrThrow(logs / "Archive2.gz", "damaged");
    WriteFileOrThrow(logs / "Tumblewick_20240501.log", "today\n");
    fs::create_directories(data / "Logs_gz");
    ZRCompression::CompressDirectory(logs, data / "Logs_gz" / "a.log.gz");

    const fs::path work = BF_Logger::ExpandLogGZ("a.log.gz");
    // The highest number is the oldest day and comes first, today's log last. The message stands
    // where day 2 belongs and has no line break of its own.
    EXPECT_EQ(ReadFile(data / "ExpandedLogs" / "a.log"),
              "day 3\n**Error expanding " + (work / "a" / "Archive2.gz").string() + "day 1\ntoday\n");
    EXPECT_TRUE(fs::is_empty(work));
}

TEST_F(LoggerTest, TheSelfTestsGiveBackWhatTheyPacked)
{
    Start();
    WriteFileOrThrow(BF_Logger::LogFileName(), "a line\n");
    // The order matters: each decompression unpacks what the compression before it has packed.
    for (const auto step : {BF_Logger::TestCompression, BF_Logger::TestDecompression, BF_Logger::TestFileCompression,
                            BF_Logger::TestFileDecompression})
        step();
    EXPECT_EQ(ReadFile(data / "DebugCompression" / "logs" / BF_Logger::LogFileName().filename()), "a line\n");
    EXPECT_EQ(ReadFile(data / "DebugCompression" / "ArchiveTest.log"), "a line\n");
    BF_Logger::ClearCurrentLog();
    // Clearing empties the file but does not remove it.
    EXPECT_EQ(ReadFile(BF_Logger::LogFileName()), "");
}

} // namespace
} // namespace game
