// Opening a file the game reads (a record, a picture, a sound) so that nothing can stall or fool the
// game: opening never waits on a pipe, and only a regular file counts, not a pipe, a device or a
// folder placed under the file's name.
#pragma once

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zx {

// A descriptor open for reading, or -1 with why.
inline int openRegularFile(const char* path, std::string& why) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return -1;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "not a regular file";
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace zx
