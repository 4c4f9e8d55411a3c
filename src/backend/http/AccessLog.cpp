/*
 * Logs each request once its handler has answered, so that status and size are known. The filter's
 * copies share one log through a shared pointer. One mutex covers the size check, the move aside
 * and the write, which keeps lines from several threads whole.
 */
#include "backend/http/AccessLog.h"

#include <chrono>
#include <fstream>
#include <mutex>

namespace backend {
namespace {

class AccessLog {
public:
    explicit AccessLog(const std::filesystem::path& file) : mFile(file), mStream(file, std::ios::app) {}

    void Write(const HttpRequest& request, const HttpResponse& response)
    {
        // Fields are split by spaces and entries by line breaks, so neither may remain in the
        // path.
        std::string path = request.path;
        std::ranges::replace_if(
            path, [](unsigned char c) { return c <= ' '; }, '_');
        const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
        const std::string line = fmt::format("{} {} {} {} {}\n", now.time_since_epoch().count(), request.method, path,
                                             response.status, response.body.size());

        const std::lock_guard lock(mMutex);
        if (mStream.tellp() > kLargestBytes)
            BeginAnew();
        mStream << line << std::flush;
    }

private:
    static constexpr std::streamoff kLargestBytes = 16 * 1024 * 1024;

    void BeginAnew()
    {
        std::error_code ignored;
        // The rename replaces an earlier ".old", so at most one is kept beside the current log.
        rename(mFile, std::filesystem::path(mFile) += ".old", ignored);
        mStream = std::ofstream(mFile);
    }

    const std::filesystem::path mFile;
    std::mutex mMutex;
    std::ofstream mStream;
};

} // namespace

HttpServer::Filter AccessLogFilter(const std::filesystem::path& file)
{
    return [log = std::make_shared<AccessLog>(file)](const HttpRequest& request, const HttpServer::Handler& next) {
        HttpResponse response = next(request);
        log->Write(request, response);
        return response;
    };
}

} // namespace backend
