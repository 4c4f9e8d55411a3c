/*
 * Checks that an upload to a listener that sends no greeting throws within a bounded time instead
 * of hanging.
 */
#include "engine/net/FtpClient.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <unistd.h>

namespace engine {
namespace {

TEST(FtpClient, GivesUpOnAServerThatNeverSpeaks)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // The kernel completes connections into this queue, so the client gets connected although
    // nothing calls accept.
    ASSERT_EQ(listen(listener, 1), 0);
    // The bind left the port at 0, so the system's choice is read back here.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    const FtpClient client{fmt::format("127.0.0.1:{}", ntohs(address.sin_port)), "user", "secret", 1};
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(client.Upload("Logs", "a.log", "text", FtpClient::Transfer::Text), std::runtime_error);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    close(listener);
}

} // namespace
} // namespace engine
