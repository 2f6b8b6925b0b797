#pragma once
// GL helpers of the effects device tests: an ES 2.0 and an ES 3.0 context
// from the engine's headless GLContext (made on first use, kept for the
// process) and a recorder of the device's GL trace; the DDS and KTX writers
// (TextureFileWriter.h) come with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Listenner/DeviceOpenGL/OpenGLProc.h"
#include "TextureFileWriter.h"

namespace engine {
class GLContext;
}

namespace effects_test {

// The contexts' surfaces are this many pixels square.
constexpr int kSurfaceSize = 32;

// The context of that ES major version made current, its viewport the whole
// surface again; null when EGL gives none.
engine::GLContext* AcquireContext(int esMajorVersion);
std::string ContextUnavailableReason(int esMajorVersion);

struct TraceEntry {
    std::string Call;
    uint32_t A, B, C, D, E;
    std::vector<uint8_t> Data;
    int CullFaceMode;  // GL's cull face mode when a draw was issued
    // GL's depth state when a draw was issued: test enabled, write mask, function.
    int DepthTest, DepthWrite, DepthFunc;
};

// The GL state a host keeps across the engine's draw: bindings, blend,
// depth and cull state, the viewport, enables and write masks.
std::vector<GLint> CaptureHostState();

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

}  // namespace effects_test

#define EFFECTS_REQUIRE_GL(version)                                                                     \
    do {                                                                                                \
        if (!::effects_test::AcquireContext(version))                                                   \
            GTEST_SKIP() << "EGL/GLES unavailable: " << ::effects_test::ContextUnavailableReason(version); \
    } while (0)
