/*
 * Keeps up to two headless GL contexts for the device tests, records the device's traced GL calls,
 * and snapshots GL state for comparison around a draw. AcquireContext fills a slot on its first
 * request and makes the context current on each later one. A failed creation leaves its reason in
 * the slot, so ContextUnavailableReason is useful only after an acquire. A TraceLog receives
 * records from its construction to its destruction.
 */
#include "EffectsGL.h"

#include <GLES3/gl3.h>

#include <memory>

#include "base/Log.h"
#include "gl/GLContext.h"

namespace effects_test {
namespace {

struct Slot {
    bool Tried = false;
    engine::GLContext* Context = nullptr;
    std::string Reason;
};
Slot g_Slots[2];

}  // namespace

engine::GLContext* AcquireContext(int esMajorVersion) {
    Slot& slot = g_Slots[esMajorVersion >= 3 ? 1 : 0];
    if (!slot.Tried) {
        // Set before the attempt, so a failed creation is not retried: later calls return null and
        // the first reason stays.
        slot.Tried = true;
        engine::LogCapture capture;
        std::unique_ptr<engine::GLContext> context =
            engine::GLContext::create(kSurfaceSize, kSurfaceSize, esMajorVersion);
        if (context)
            slot.Context = context.release();  // lives for the process
        else
            slot.Reason = capture.joined().empty() ? "GLContext::create failed" : capture.joined();
    }
    if (slot.Context == nullptr || !slot.Context->makeCurrent()) return nullptr;
    // The context outlives each test: an earlier test's viewport (a larger
    // target's) would leave most of this surface undrawn.
    glViewport(0, 0, kSurfaceSize, kSurfaceSize);
    return slot.Context;
}

std::string ContextUnavailableReason(int esMajorVersion) { return g_Slots[esMajorVersion >= 3 ? 1 : 0].Reason; }

TraceLog::TraceLog() { MIRNEngine::OpenGL::SetTrace(&TraceLog::Record, this); }
// The hook holds this object's address, so it has to be cleared before the object goes.
TraceLog::~TraceLog() { MIRNEngine::OpenGL::SetTrace(nullptr, nullptr); }

void TraceLog::Record(const MIRNEngine::OpenGL::TraceRecord& r, void* user) {
    TraceEntry e{r.Call, r.A, r.B, r.C, r.D, r.E, {}, 0, 0, 0, 0};
    // The bytes are copied, so an entry does not depend on the record's pointer after the callback
    // returns.
    if (r.Data != nullptr && r.Size != 0) {
        const uint8_t* p = static_cast<const uint8_t*>(r.Data);
        e.Data.assign(p, p + r.Size);
    }
    // The state is read while the draw is being reported; entries for other calls keep zeros here.
    if (e.Call == "glDrawArrays" || e.Call == "glDrawElements") {
        GLint mode = 0;
        glGetIntegerv(GL_CULL_FACE_MODE, &mode);
        e.CullFaceMode = mode;
        GLboolean write = GL_FALSE;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &write);
        e.DepthTest = glIsEnabled(GL_DEPTH_TEST);
        e.DepthWrite = write;
        glGetIntegerv(GL_DEPTH_FUNC, &e.DepthFunc);
    }
    static_cast<TraceLog*>(user)->Entries.push_back(std::move(e));
}

std::vector<TraceEntry> TraceLog::Find(const std::string& call) const {
    std::vector<TraceEntry> found;
    for (const TraceEntry& e : Entries)
        if (e.Call == call) found.push_back(e);
    return found;
}

std::vector<GLint> CaptureHostState() {
    std::vector<GLint> state;
    // The order is fixed, so two snapshots can be compared element by element.
    // GL_TEXTURE_BINDING_2D covers the active texture unit only.
    for (GLenum e : {GL_CURRENT_PROGRAM, GL_ARRAY_BUFFER_BINDING, GL_ELEMENT_ARRAY_BUFFER_BINDING, GL_ACTIVE_TEXTURE,
                     GL_TEXTURE_BINDING_2D, GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA,
                     GL_BLEND_DST_ALPHA, GL_DEPTH_FUNC, GL_CULL_FACE_MODE, GL_FRONT_FACE, GL_FRAMEBUFFER_BINDING}) {
        GLint v = -1;
        glGetIntegerv(e, &v);
        state.push_back(v);
    }
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    state.insert(state.end(), viewport, viewport + 4);
    for (GLenum e : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_STENCIL_TEST})
        state.push_back(glIsEnabled(e));
    GLboolean mask[4], depth;
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depth);
    state.insert(state.end(), mask, mask + 4);
    state.push_back(depth);
    return state;
}

}  // namespace effects_test
