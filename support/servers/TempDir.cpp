#include "TempDir.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

namespace tv2test {

ScopedTempDir::ScopedTempDir() {
    static std::atomic<int> counter{0};
    // GoogleTest's temporary directory rule, kept here so the writers link without it.
    const char* env = std::getenv("TEST_TMPDIR");
    std::string base = env && *env ? env : "/tmp/";
    if (!base.empty() && base.back() == '/') base.pop_back();
    _path = base + "/tv2-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

ScopedTempDir::~ScopedTempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace tv2test
