#pragma once
// Reading a small text file that a player or a maintainer may have got wrong: a link to
// a device, a FIFO or a huge file must not hang the game or fill its memory.

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

struct FileText {
    std::string text;      ///< the whole file, when read
    std::string error;     ///< why it was not read ("" when it was)
    bool missing{false};   ///< there is no such file (error says so, too)
};

/// Reads `file` whole when it is a regular file of at most `limit` bytes. The file is
/// opened without blocking and checked on the opened descriptor, so a FIFO or a device
/// (even behind a link) is refused at once and never read.
FileText readRegularFile(const std::filesystem::path& file, std::size_t limit);

/// A size as people write it: "4 MiB", "64 KiB", "512 bytes".
std::string sizeText(std::size_t bytes);

}  // namespace platform
