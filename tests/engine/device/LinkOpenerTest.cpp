/*
 * Checks which addresses may be handed on for opening, and that the accepted ones are recorded in
 * order and unchanged.
 */
#include "engine/device/LinkOpener.h"

#include "engine/device/Application.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using Links = WorldTest;

TEST_F(Links, OnlyWebAndMailAddressesAreOpened)
{
    Application::Get().SetScripted(true);
    const std::vector<std::string> allowed{"http://127.0.0.1/a b", "HTTPS://example.test/?a=$(b);c", "mailto:a@b.test"};
    for (const std::string& address : allowed)
        EXPECT_TRUE(LinkOpener::Get().Open(address)) << address;
    for (const char* address :
         {"", "file:///etc/passwd", "--help", "/bin/sh", " http://a", "http://a\n", "ssh://http://"})
        EXPECT_FALSE(LinkOpener::Get().Open(address)) << address;
    EXPECT_EQ(LinkOpener::Get().Opened(), allowed);
}

} // namespace
} // namespace engine
