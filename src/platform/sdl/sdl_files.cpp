// Data files before they are decoded, the naming of those that fail, and the error box of a start
// that cannot go on.
#include "platform/platform.h"
#include "platform/regular_file.h"
#include "platform/sdl/sdl_files.h"

#include <SDL.h>

#include <cstdio>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace zx {

namespace sdl {

namespace {

// Opens path for reading (see openRegularFile); -1, and the file named, when it cannot be.
int openRegular(const char* path) {
    std::string why;
    int fd = openRegularFile(path, why);
    if (fd < 0) reportLoadFailure(path, why.c_str());
    return fd;
}

void reportTooLarge(const char* path, uint32_t w, uint32_t h) {
    std::string why = "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is larger than " +
                      std::to_string(MAX_PICTURE_SIDE) + " a side";
    reportLoadFailure(path, why.c_str());
}

}  // namespace

bool fileMayLoad(const char* path) {
    int fd = openRegular(path);
    if (fd >= 0) close(fd);
    return fd >= 0;
}

bool pictureMayLoad(const char* path) {
    int fd = openRegular(path);
    if (fd < 0) return false;
    unsigned char head[24];
    ssize_t n = read(fd, head, sizeof head);
    close(fd);
    uint32_t w = 0, h = 0;
    if (n > 0 && pngSize(head, static_cast<size_t>(n), w, h) && !pictureSizeAllowed(w, h)) {
        reportTooLarge(path, w, h);
        return false;
    }
    return true;
}

bool decodedPictureAllowed(const char* path, int w, int h) {
    if (pictureSizeAllowed(static_cast<uint32_t>(w), static_cast<uint32_t>(h))) return true;
    reportTooLarge(path, static_cast<uint32_t>(w), static_cast<uint32_t>(h));
    return false;
}

void reportLoadFailure(const char* path, const char* why) {
    static std::set<std::string> named;
    if (named.insert(path).second) std::fprintf(stderr, "ZEPHRONAX: cannot load %s: %s\n", path, why);
}

}  // namespace sdl

void showError(const char* caption, const char* text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption, text, nullptr);
}

bool dataFolderExists(const char* path) {
    struct stat st {};
    return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace zx
