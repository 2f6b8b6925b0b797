#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "core/Node.h"
#include "platform/FileUtils.h"
#include "render/Renderer.h"

namespace tv2fuzz {

namespace {

std::string& dir() {
    static std::string d;
    return d;
}

void removeDir() {
    std::error_code ignored;
    if (!dir().empty()) std::filesystem::remove_all(dir(), ignored);
}

}  // namespace

void setUpEngine() {
    if (!dir().empty()) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/tv2fuzz-XXXXXX";
    if (::mkdtemp(templ.data()) == nullptr) {
        std::perror("tv2fuzz: mkdtemp");
        std::abort();
    }
    dir() = templ + "/";
    std::atexit(removeDir);
    // TV2_FUZZ_LOG=1 keeps the log, for reading what a reproducer does.
    if (!std::getenv("TV2_FUZZ_LOG")) {
        engine::Log::setMinimumLevel(engine::LogLevel::Error);
        engine::Log::setSink(nullptr);
    }
    engine::FileUtils::getInstance()->setWritablePath(dir());
}

const std::string& writableDir() { return dir(); }

std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

std::string writeFile(const std::string& name, const std::string& bytes) {
    const std::string path = dir() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
    std::fclose(f);
    return path;
}

void drawFrame(engine::Node* node) {
    static engine::Renderer* renderer = new engine::Renderer();
    node->visit(renderer, engine::Mat4(), 0);
    renderer->render();
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace tv2fuzz
