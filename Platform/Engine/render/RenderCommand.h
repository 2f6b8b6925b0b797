#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include "base/Types.h"

namespace engine {

// Blend factors use the GL enum values so a GL backend can pass them through.
struct BlendFunc {
    uint32_t src = 1;       // GL_ONE
    uint32_t dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
    static const BlendFunc DISABLE;                  // ONE, ZERO
    static const BlendFunc ALPHA_PREMULTIPLIED;      // ONE, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ADDITIVE;                 // SRC_ALPHA, ONE
};

struct Tex2F {
    float u = 0, v = 0;
    constexpr Tex2F() = default;
    constexpr Tex2F(float u_, float v_) : u(u_), v(v_) {}
};

// One vertex as the sprite/quad pipeline feeds it: position, colour, uv.
struct V3F_C4B_T2F {
    Vec3 vertices;
    Color4B colors;
    Tex2F texCoords;
};

// Four corners in the order bottom-left, bottom-right, top-left, top-right.
struct V3F_C4B_T2F_Quad {
    V3F_C4B_T2F bl, br, tl, tr;
};
static_assert(sizeof(V3F_C4B_T2F_Quad) == 4 * sizeof(V3F_C4B_T2F), "a quad is read as four vertices");

class GLProgramState;
class Renderer;

// Something the renderer executes once per frame. Commands are owned by
// whoever submits them (usually a node keeps one as a member) and must stay
// alive until Renderer::render() has run for that frame.
class RenderCommand {
public:
    enum class Type { Unknown, Custom, Group, Triangles };

    virtual ~RenderCommand() = default;

    Type getType() const { return _type; }
    float getGlobalZOrder() const { return _globalZOrder; }
    // Model-view transform of the submitting node (design units, y up).
    const Mat4& getModelView() const { return _modelView; }
    uint32_t getFlags() const { return _flags; }

    // Sets the sort key, transform and flags for this frame.
    void init(float globalZOrder, const Mat4& modelView, uint32_t flags);

protected:
    explicit RenderCommand(Type type) : _type(type) {}

    Type _type;
    float _globalZOrder = 0;
    Mat4 _modelView;
    uint32_t _flags = 0;
};

// Runs a function when executed: for drawing that does not fit the triangle
// path, and for state changes around other commands.
class CustomCommand : public RenderCommand {
public:
    CustomCommand() : RenderCommand(Type::Custom) {}
    std::function<void()> func;
    void execute() const {
        if (func) func();
    }
};

// Opens a nested render queue: commands submitted between Renderer::pushGroup
// and popGroup are sorted among themselves and executed where the group
// command sorts in its parent queue. Clipping and render targets build on it.
class GroupCommand : public RenderCommand {
public:
    GroupCommand() : RenderCommand(Type::Group) {}
    // Takes a fresh queue for this frame from renderer (the director's when null).
    void init(float globalZOrder, const Mat4& modelView, uint32_t flags, Renderer* renderer = nullptr);
    int getRenderQueueID() const { return _queueId; }

private:
    int _queueId = -1;
};

// Indexed triangles with one texture, program and blend mode. Vertex and index
// storage belongs to the submitter; the command only points at it.
class TrianglesCommand : public RenderCommand {
public:
    struct Triangles {
        const V3F_C4B_T2F* verts = nullptr;
        const uint16_t* indices = nullptr;
        size_t vertCount = 0;
        size_t indexCount = 0;
    };

    TrianglesCommand() : RenderCommand(Type::Triangles) {}

    void init(float globalZOrder, uint32_t textureId, uint32_t programId, const BlendFunc& blend,
              const Triangles& triangles, const Mat4& modelView, uint32_t flags);
    // Four vertices drawn as two triangles (0,1,2) and (3,2,1).
    void initQuad(float globalZOrder, uint32_t textureId, uint32_t programId, const BlendFunc& blend,
                  const V3F_C4B_T2F_Quad* quad, const Mat4& modelView, uint32_t flags);

    uint32_t getTextureId() const { return _textureId; }
    // Program 0 lets the backend pick the default for the texture (texture
    // times vertex colour, or vertex colour alone without a texture).
    uint32_t getProgramId() const { return _programId; }
    // When set (not owned; must outlive the frame), the backend draws with
    // this program and its uniform values instead of the program id. Reset
    // by init.
    void setProgramState(GLProgramState* state) { _programState = state; }
    GLProgramState* getProgramState() const { return _programState; }
    const BlendFunc& getBlendFunc() const { return _blend; }
    const Triangles& getTriangles() const { return _triangles; }
    size_t getVertexCount() const { return _triangles.vertCount; }
    size_t getIndexCount() const { return _triangles.indexCount; }

    static const uint16_t QUAD_INDICES[6];

private:
    uint32_t _textureId = 0;
    uint32_t _programId = 0;
    GLProgramState* _programState = nullptr;
    BlendFunc _blend;
    Triangles _triangles;
};

}  // namespace engine
