/*
 * Transfers files and lists folders over FTP with libcurl's blocking interface. Each operation
 * builds a session of its own, which holds the address, the login and the time limits, adds its
 * own options and then performs the transfer once. What the server sends is gathered in a string,
 * and a failure becomes an exception.
 */
#include "engine/net/FtpClient.h"

#include "engine/core/Strings.h"

#include <curl/curl.h>

namespace engine {
namespace {

/// One connection, aimed at a file or, with an empty name, at a folder.
class FtpSession {
public:
    FtpSession(const FtpClient& client, std::string_view folder, std::string_view name)
    {
        if (!mHandle)
            throw std::runtime_error("cannot start an FTP transfer");
        Set(CURLOPT_URL, fmt::format("ftp://{}/{}/{}", client.server, Escape(folder), Escape(name)).c_str());
        Set(CURLOPT_USERNAME, client.user.c_str());
        Set(CURLOPT_PASSWORD, client.password.c_str());
        // An empty name also overrules a proxy that the environment sets.
        Set(CURLOPT_PROXY, "");
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ERRORBUFFER, mError.data());
        Set(CURLOPT_CONNECTTIMEOUT, long(client.timeoutSeconds));
        Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, long(client.timeoutSeconds));
        // Less than one byte a second for the whole timeout ends the transfer, so a slow but
        // steady one may take as long as it needs.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, long(client.timeoutSeconds));
    }

    template <class T>
    void Set(CURLoption option, T value)
    {
        // The library copies text options, so temporaries will do, but it keeps bare pointers to
        // buffers and callback data, which must live until the transfer ends.
        curl_easy_setopt(mHandle.get(), option, value);
    }

    /// Gives what the server sent.
    std::string Perform()
    {
        std::string received;
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &received);
        if (const CURLcode code = curl_easy_perform(mHandle.get()); code != CURLE_OK)
            throw std::runtime_error(mError[0] ? mError.data() : curl_easy_strerror(code));
        return received;
    }

private:
    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* received)
    {
        static_cast<std::string*>(received)->append(bytes, count);
        return count;
    }

    std::string Escape(std::string_view text) const
    {
        // A slash is escaped too: "a/b" becomes "a%2Fb" and stays one part of the address.
        const std::unique_ptr<char, decltype(&curl_free)> escaped(
            curl_easy_escape(mHandle.get(), std::string(text).c_str(), int(text.size())), &curl_free);
        return escaped ? escaped.get() : "";
    }

    std::array<char, CURL_ERROR_SIZE> mError{};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> mHandle{curl_easy_init(), &curl_easy_cleanup};
};

// Hands out the next piece and shortens the view by it. With 40 bytes left and room for 16, the
// calls give 16, 16, 8 and then 0, which ends the upload.
std::size_t Send(char* buffer, std::size_t, std::size_t capacity, void* source)
{
    auto& unsent = *static_cast<std::string_view*>(source);
    const std::size_t count = unsent.copy(buffer, capacity);
    unsent.remove_prefix(count);
    return count;
}

} // namespace

void FtpClient::Upload(std::string_view folder, std::string_view name, std::string_view bytes, Transfer transfer) const
{
    FtpSession session(*this, folder, name);
    session.Set(CURLOPT_UPLOAD, 1L);
    session.Set(CURLOPT_TRANSFERTEXT, long(transfer == Transfer::Text));
    session.Set(CURLOPT_READFUNCTION, &Send);
    // `Send` shortens this parameter itself, which lives until `Perform` returns.
    session.Set(CURLOPT_READDATA, &bytes);
    session.Perform();
}

std::string FtpClient::Download(std::string_view folder, std::string_view name) const
{
    return FtpSession(*this, folder, name).Perform();
}

std::vector<std::string> FtpClient::List(std::string_view folder) const
{
    FtpSession session(*this, folder, "");
    session.Set(CURLOPT_DIRLISTONLY, 1L);
    // Each "\r\n" becomes two line breaks, and the empty names that this leaves between them are
    // erased below.
    std::vector<std::string> names = Split(ReplaceAll(session.Perform(), "\r", "\n"), '\n');
    std::erase(names, "");
    return names;
}

} // namespace engine
