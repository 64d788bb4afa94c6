// zx_assetgen OUTDIR        writes every file the game loads under OUTDIR/data, and its icons
//                           under OUTDIR/icons
// zx_assetgen --preview OUT.png   draws every cut with its name
#include "assetgen.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--preview") == 0) {
        zx::assetgen::writePreview(argv[2]);
        return 0;
    }
    const char* usage = "usage: zx_assetgen OUTDIR | zx_assetgen --preview OUT.png\n";
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    // An option it does not know is never taken for a folder to fill.
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(usage, stderr);
        return 2;
    }
    std::string data = std::string(argv[1]) + "/data";
    std::filesystem::create_directories(data);
    // Pictures and sounds share nothing, so they are made side by side.
    std::thread sounds([&] { zx::assetgen::writeSounds(data); });
    zx::assetgen::writeImages(data);
    zx::assetgen::writeIcons(std::string(argv[1]) + "/icons");
    sounds.join();
    return 0;
}
