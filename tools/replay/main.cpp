// zx_replay FILE --difficulty N [--practice STAGE LEVEL WEAPON] [--hash-every FRAMES]
#include <cstdio>

int main() {
    std::fprintf(stderr, "zx_replay: not built yet\n");
    return 2;
}
