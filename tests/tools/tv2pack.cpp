// tv2pack OUT.cpk MANIFEST: builds an archive for tests and fixtures, with
// the game's own scramble over entries that carry a user string.
#include <cstdio>
#include <string>

#include "Cri/CpkManifest.h"
#include "lib/cri/CriFileSystem.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tv2pack OUT.cpk MANIFEST\n");
        return 2;
    }
    std::string error;
    const bool ok = cri::packManifest(argv[2], argv[1], [](uint8_t* data, size_t size, const std::string& name) {
        scrambleBuffer(data, static_cast<int64_t>(size), name);
    }, &error);
    if (!ok) {
        std::fprintf(stderr, "tv2pack: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
