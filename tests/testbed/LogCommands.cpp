/*
 * Lets the test driver write to the game's log, read its level, and exchange log files with the
 * log server. Commands for writing, reading the level and uploading first run frames until the
 * logger exists, for ten seconds at most, and throw if it does not appear; listing and expanding
 * do not wait for it.
 */
#include "game/app/BF_Logger.h"
#include "game/app/logging/ReplayFTP.h"
#include "tools/drive/Command.h"

namespace game {
namespace {

using tools::Arguments;
using tools::Driver;

void AwaitLogger(Driver& driver)
{
    constexpr double kPatienceSeconds = 10;
    if (!driver.RunUntil([] { return BF_Logger::Instance() != nullptr; }, kPatienceSeconds))
        throw std::runtime_error("there is no logger");
}

Value Write(Driver& driver, Arguments& arguments)
{
    AwaitLogger(driver);
    // Taken first, so that `Rest` is left with just the message.
    const auto level = FromValue<BFM_Enums::LogLevel>(arguments.Word());
    BF_Logger::LogEvent(level, arguments.Rest());
    return {};
}

Value Level(Driver& driver, Arguments&)
{
    AwaitLogger(driver);
    return NameOf(BF_Logger::Instance()->LoggingLevel());
}

Value Upload(Driver& driver, Arguments& arguments)
{
    AwaitLogger(driver);
    return ToValue(arguments.IsEmpty() ? BF_Logger::UploadFile() : BF_Logger::UploadFiles(arguments.Word()));
}

Value List(Driver&, Arguments&)
{
    return ToValue(ReplayFTP::GetFTPLogFileList());
}

Value Expand(Driver&, Arguments& arguments)
{
    const std::string name = arguments.Rest();
    // The download has to come first, because the expansion is given only the name and not the
    // data.
    ReplayFTP::DownloadGZLog(name);
    BF_Logger::ExpandLogGZ(name);
    return {};
}

const tools::CommandSet kCommands{
    {"log", "LEVEL TEXT: logs a message", &Write},
    {"log-level", ": the logger's level", &Level},
    {"log-upload", "[SUFFIX]: uploads the log folder or, without a suffix, today's file", &Upload},
    {"log-list", ": the packed uploads on the log server", &List},
    {"log-expand", "NAME: fetches an upload and turns it into one text", &Expand},
};

} // namespace
} // namespace game
