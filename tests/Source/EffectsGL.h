#pragma once
// GL helpers of the effects device tests: an ES 2.0 and an ES 3.0 context
// from the engine's headless GLContext (made on first use, kept for the
// process), a recorder of the device's GL trace, and small writers of DDS and
// KTX files from readable field lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Listenner/DeviceOpenGL/OpenGLProc.h"

namespace engine {
class GLContext;
}

namespace effects_test {

// The context of that ES major version made current; null when EGL gives none.
engine::GLContext* AcquireContext(int esMajorVersion);
std::string ContextUnavailableReason(int esMajorVersion);

struct TraceEntry {
    std::string Call;
    uint32_t A, B, C, D, E;
    std::vector<uint8_t> Data;
    int CullFaceMode;  // GL's cull face mode when a draw was issued
};

class TraceLog {
public:
    TraceLog();
    ~TraceLog();
    TraceLog(const TraceLog&) = delete;
    TraceLog& operator=(const TraceLog&) = delete;

    std::vector<TraceEntry> Entries;
    std::vector<TraceEntry> Find(const std::string& call) const;
    size_t Count(const std::string& call) const { return Find(call).size(); }
    void Clear() { Entries.clear(); }

private:
    static void Record(const MIRNEngine::OpenGL::TraceRecord& record, void* user);
};

struct DdsFields {
    uint32_t Width = 0, Height = 0, MipCount = 0;
    const char* FourCC = nullptr;  // "DXT1" ...; null for uncompressed
    uint32_t BitCount = 0;
    uint32_t RedMask = 0, GreenMask = 0, BlueMask = 0, AlphaMask = 0;
    bool Cube = false;
};
std::vector<uint8_t> WriteDds(const DdsFields& fields, const std::vector<uint8_t>& texels);

// One entry per level; each level's image is used for every face.
std::vector<uint8_t> WriteKtx(uint32_t glType, uint32_t internalFormat, uint32_t width, uint32_t height,
                              uint32_t faces, const std::vector<std::vector<uint8_t>>& levels,
                              uint32_t keyValueBytes = 0);

}  // namespace effects_test

#define EFFECTS_REQUIRE_GL(version)                                                                     \
    do {                                                                                                \
        if (!::effects_test::AcquireContext(version))                                                   \
            GTEST_SKIP() << "EGL/GLES unavailable: " << ::effects_test::ContextUnavailableReason(version); \
    } while (0)
