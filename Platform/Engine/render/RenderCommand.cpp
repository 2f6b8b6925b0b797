/*
 * Fills in commands before they are submitted. Each init passes the sort key, transform and flags
 * to RenderCommand::init, and initQuad reduces a quad to the general triangle case. Vertex and
 * index data are not copied; the command keeps the submitter's pointers.
 */
#include "render/RenderCommand.h"

#include "core/Director.h"
#include "render/Renderer.h"

namespace engine {

const BlendFunc BlendFunc::DISABLE = {1, 0};
const BlendFunc BlendFunc::ALPHA_PREMULTIPLIED = {1, 0x0303};
const BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED = {0x0302, 0x0303};
const BlendFunc BlendFunc::ADDITIVE = {0x0302, 1};

// With corners stored bl, br, tl, tr, both triangles wind counterclockwise and share the diagonal
// from br to tl.
const uint16_t TrianglesCommand::QUAD_INDICES[6] = {0, 1, 2, 3, 2, 1};

void RenderCommand::init(float globalZOrder, const Mat4& modelView, uint32_t flags) {
    _globalZOrder = globalZOrder;
    _modelView = modelView;
    _flags = flags;
}

void GroupCommand::init(float globalZOrder, const Mat4& modelView, uint32_t flags, Renderer* renderer) {
    RenderCommand::init(globalZOrder, modelView, flags);
    if (!renderer) renderer = Director::getInstance()->getRenderer();
    // The id lasts only until the renderer clears its queues, so init must run again each frame
    // before the group is pushed.
    _queueId = renderer->createRenderQueue();
}

void TrianglesCommand::init(float globalZOrder, uint32_t textureId, uint32_t programId, const BlendFunc& blend,
                            const Triangles& triangles, const Mat4& modelView, uint32_t flags) {
    RenderCommand::init(globalZOrder, modelView, flags);
    _textureId = textureId;
    _programId = programId;
    // A command reused from the last frame would otherwise keep its old state, so setProgramState
    // has to come after init.
    _programState = nullptr;
    _blend = blend;
    _triangles = triangles;
}

void TrianglesCommand::initQuad(float globalZOrder, uint32_t textureId, uint32_t programId, const BlendFunc& blend,
                                const V3F_C4B_T2F_Quad* quad, const Mat4& modelView, uint32_t flags) {
    Triangles t;
    t.verts = reinterpret_cast<const V3F_C4B_T2F*>(quad);
    t.vertCount = 4;
    t.indices = QUAD_INDICES;
    t.indexCount = 6;
    init(globalZOrder, textureId, programId, blend, t, modelView, flags);
}

}  // namespace engine
