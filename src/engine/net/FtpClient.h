#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Plain FTP. Each operation blocks for one whole connection, and throws `std::runtime_error` when it fails, with a
/// message that never holds the password.
struct FtpClient {
    enum class Transfer { Binary, Text };

    /// A host name, with or without a port.
    std::string server;
    std::string user;
    std::string password;
    /// How long the server may keep silent before the operation is given up.
    int timeoutSeconds = 10;

    void Upload(std::string_view folder, std::string_view name, std::string_view bytes, Transfer transfer) const;
    std::string Download(std::string_view folder, std::string_view name) const;
    std::vector<std::string> List(std::string_view folder) const;
};

} // namespace engine
