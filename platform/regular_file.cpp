/*
 * Reads a whole regular file into memory, up to a limit, and puts any trouble into words. The kind
 * and size are checked on the opened descriptor rather than the path, so the file checked is the
 * one read. The result holds either the complete text or an error with the text emptied, never a
 * part of a file.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a directory";
    if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
    if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
    return "it is not a regular file";
}

}  // namespace

std::string sizeText(std::size_t bytes) {
    // Only exact multiples are shortened, so no limit is shown rounded: 2048 gives "2 KiB", 1536
    // stays "1536 bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

FileText readRegularFile(const std::filesystem::path& file, std::size_t limit) {
    FileText out;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer forever.
    int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Only ENOENT counts as missing; a file that exists but may not be opened gives an error
        // with `missing` false.
        out.missing = errno == ENOENT;
        out.error = out.missing ? "not found" : std::strerror(errno);
        return out;
    }
    struct stat st{};
    if (::fstat(fd, &st) != 0) {
        out.error = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        out.error = kindOf(st.st_mode);
    } else if (static_cast<std::uintmax_t>(st.st_size) > limit) {
        out.error = "it is larger than " + sizeText(limit);
    } else {
        // The size is read again as the bytes come: a file that grows meanwhile is still
        // cut off at the limit.
        out.text.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        for (;;) {
            if (got == out.text.size()) {
                if (out.text.size() > limit) break;
                // A full buffer does not prove the end of the file, only a read of 0 does, so
                // there must be room for another read. One byte past the limit is enough to tell:
                // with a limit of 100, a file of 100 bytes gets a buffer of 101, reads 0 and
                // passes, while a 101st byte makes it too large.
                out.text.resize(std::min(out.text.size() + 4096, limit + 1));
            }
            ssize_t n = ::read(fd, out.text.data() + got, out.text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                out.error = std::strerror(errno);
                break;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        // Cuts off the room that was never filled, also when the file shrank after its size was
        // taken.
        out.text.resize(got);
        if (out.error.empty() && got > limit) out.error = "it is larger than " + sizeText(limit);
        if (!out.error.empty()) out.text.clear();
    }
    ::close(fd);
    return out;
}

}  // namespace platform
