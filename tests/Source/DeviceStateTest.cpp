// Pending state, the GL state cache and the host's state around the engine's
// drawing, in both contexts.
#include "DeviceFixture.h"

#include "Engine/Listenner/DeviceOpenGL/GLHelper.h"

using namespace MIRNEngine::OpenGL;

namespace effects_test {
namespace {

// Reads a GL state made of one integer. v starts at 0, so a name the context refuses reads as 0.
// States of several values do not fit: GL_VIEWPORT would write four integers into the room of one.
GLint Integer(GLenum name) {
    GLint v = 0;
    glGetIntegerv(name, &v);
    return v;
}

// Gives back a test's shader and vertex buffer when the scope ends, which also covers the early
// return of a failed ASSERT. It takes over the caller's references without adding its own, so a
// test that uses it must not release the two again. Either pointer may be null.
class DrawSetup {
public:
    explicit DrawSetup(DeviceTest* test, MIRNCore::IShader* shader, MIRNCore::IVertexBuffer* buffer)
        : shader_(shader), buffer_(buffer) {
        (void)test;
    }
    ~DrawSetup() {
        if (shader_ != nullptr) shader_->Release();
        if (buffer_ != nullptr) buffer_->Release();
    }

private:
    MIRNCore::IShader* shader_;
    MIRNCore::IVertexBuffer* buffer_;
};

// Draws with a null texture in the slot the shader samples. The framebuffer starts as transparent
// black, so the opaque white has to come from the draw; one that drew nothing would read back 0,
// 0, 0, 0.
TEST_P(DeviceTest, UnboundSlotSamplesOpaqueWhite) {
    Device* d = MakeDevice();
    MIRNCore::IShader* shader = StripShader(StripKey(true));
    ASSERT_NE(shader, nullptr);
    MIRNCore::IVertexBuffer* triangle = ScreenTriangle();
    DrawSetup keep(this, shader, triangle);
    ClearFramebuffer(0, 0, 0, 0);
    d->OnResetRenderState();
    PrepareDraw(shader, triangle);
    d->SetTexture(MIRNCore::eTextureVarietyType_Color1, nullptr, MIRNCore::eTextureFilterType_LinearMip,
                  MIRNCore::eTextureBorderType_Repeat, MIRNCore::eTextureBorderType_Repeat, true);
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    d->OnRestoreRenderState();
    EXPECT_EQ(ReadCenter(), (std::vector<uint8_t>{255, 255, 255, 255}));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// The setters leave their values pending and Draw passes them on to GL, so each mode is set, drawn
// and then read back. A glGet before the draw would still show the row before.
TEST_P(DeviceTest, BlendModesFollowTheTable) {
    struct Row {
        uint32_t Mode;
        GLenum Equation, Src, Dst;
    };
    // Holds the colour blend alone; the alpha blend is add with factors one and one in all five
    // modes and is checked in the loop. Reverse subtract in mode 3 means destination minus source:
    // with destination 0.75, source 0.5 and source alpha 0.5 the result is 0.75 - 0.5 * 0.5 = 0.5.
    const Row rows[] = {
        {1, GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
        {2, GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE},
        {3, GL_FUNC_REVERSE_SUBTRACT, GL_SRC_ALPHA, GL_ONE},
        {4, GL_FUNC_ADD, GL_ZERO, GL_SRC_COLOR},
        {5, GL_FUNC_ADD, GL_ONE, GL_ONE_MINUS_SRC_COLOR},
    };
    Device* d = MakeDevice();
    MIRNCore::IShader* shader = StripShader(StripKey(false));
    MIRNCore::IVertexBuffer* triangle = ScreenTriangle();
    DrawSetup keep(this, shader, triangle);
    d->OnResetRenderState();
    PrepareDraw(shader, triangle);
    for (const Row& r : rows) {
        d->SetDrawState(MIRNCore::eDrawModeType(r.Mode), false);
        d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
        EXPECT_TRUE(glIsEnabled(GL_BLEND)) << r.Mode;
        EXPECT_EQ(GLenum(Integer(GL_BLEND_EQUATION_RGB)), r.Equation) << r.Mode;
        EXPECT_EQ(GLenum(Integer(GL_BLEND_EQUATION_ALPHA)), GLenum(GL_FUNC_ADD)) << r.Mode;
        EXPECT_EQ(GLenum(Integer(GL_BLEND_SRC_RGB)), r.Src) << r.Mode;
        EXPECT_EQ(GLenum(Integer(GL_BLEND_DST_RGB)), r.Dst) << r.Mode;
        EXPECT_EQ(GLenum(Integer(GL_BLEND_SRC_ALPHA)), GLenum(GL_ONE)) << r.Mode;
        EXPECT_EQ(GLenum(Integer(GL_BLEND_DST_ALPHA)), GLenum(GL_ONE)) << r.Mode;
    }
    // Mode 7 has no row in the table. The loop ended on mode 5, so its destination factor has to
    // be still in place after this draw.
    d->SetDrawState(MIRNCore::eDrawModeType(7), false);
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    EXPECT_EQ(GLenum(Integer(GL_BLEND_DST_RGB)), GLenum(GL_ONE_MINUS_SRC_COLOR)) << "mode 7 keeps the last blend";
    d->SetDrawState(MIRNCore::eDrawModeType_Opaque, false);
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    d->OnRestoreRenderState();
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

// Culling the front faces first draws the back faces, and the second pass lays the front faces
// over them, the order a closed see-through shape needs when it blends. One Draw therefore has to
// give two GL draws.
TEST_P(DeviceTest, BothSidesDrawTwiceFrontFacesCulledFirst) {
    Device* d = MakeDevice();
    MIRNCore::IShader* shader = StripShader(StripKey(false));
    MIRNCore::IVertexBuffer* triangle = ScreenTriangle();
    DrawSetup keep(this, shader, triangle);
    d->OnResetRenderState();
    PrepareDraw(shader, triangle);
    d->SetFaceCullState(MIRNCore::eDrawFaceType_BothSides);
    // Entries carry the cull mode in force at the moment of their call. A glGet after Draw could
    // show the second of the two modes but not the first.
    TraceLog trace;
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    const std::vector<TraceEntry> draws = trace.Find("glDrawArrays");
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].CullFaceMode, GL_FRONT);
    EXPECT_EQ(draws[1].CullFaceMode, GL_BACK);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    trace.Clear();
    d->SetFaceCullState(MIRNCore::eDrawFaceType(5));
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    EXPECT_EQ(trace.Count("glDrawArrays"), 0u) << "an unknown cull type draws nothing";
    d->OnRestoreRenderState();
}

TEST_P(DeviceTest, EqualStateSendsNoSecondCall) {
    Device* d = MakeDevice();
    MIRNCore::IShader* shader = StripShader(StripKey(true));
    MIRNCore::IVertexBuffer* triangle = ScreenTriangle();
    DrawSetup keep(this, shader, triangle);
    d->OnResetRenderState();
    PrepareDraw(shader, triangle);
    d->SetDrawState(MIRNCore::eDrawModeType_Add, false);
    d->SetDepthState(true, true, false);
    d->SetFaceCullState(MIRNCore::eDrawFaceType_CullBack);
    d->SetTexture(MIRNCore::eTextureVarietyType_Color1, nullptr, MIRNCore::eTextureFilterType_Linear,
                  MIRNCore::eTextureBorderType_Clamp, MIRNCore::eTextureBorderType_Clamp, false);
    // Opened after the setters, so the entries of the first draw show that Draw is what sends the
    // pending state. The second draw finds nothing changed and has to leave a single entry, the
    // draw call itself; any repeated state call the trace records would make it two.
    TraceLog trace;
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    const size_t first = trace.Entries.size();
    EXPECT_GT(first, 3u) << "the first draw sets its state";
    trace.Clear();
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    ASSERT_EQ(trace.Entries.size(), 1u);
    EXPECT_EQ(trace.Entries[0].Call, "glDrawArrays");
    d->OnRestoreRenderState();
}

// Sets up a host state, draws inside two nested reset and restore pairs and compares the state
// afterwards value by value. Many host values differ from GL's defaults, so a restore that merely
// wrote defaults would be caught: the depth function is GL_LESS by default, GL_LEQUAL while the
// engine draws and GL_GREATER for the host.
TEST_P(DeviceTest, NestedResetRestoreGivesTheHostItsStateBackOnce) {
    Device* d = MakeDevice();
    MIRNCore::IShader* shader = StripShader(StripKey(true));
    MIRNCore::IVertexBuffer* triangle = ScreenTriangle();
    DrawSetup keep(this, shader, triangle);

    // The host's 2D state.
    GLuint hostBuffer = 0, hostTexture = 0;
    glGenBuffers(1, &hostBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, hostBuffer);
    glBufferData(GL_ARRAY_BUFFER, 64, nullptr, GL_STATIC_DRAW);
    // GL stores the buffer bound at this moment with the attribute. Attribute 3 therefore still
    // belongs to hostBuffer after the binding is set to 0 further down, and the restore has to
    // bring back both.
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 8, reinterpret_cast<const void*>(4));
    glEnableVertexAttribArray(3);
    for (GLuint i = 0; i < 3; ++i) glDisableVertexAttribArray(i);
    glGenTextures(1, &hostTexture);
    // The texture sits on unit 1 while unit 2 is left active, so the restore has to get the
    // bindings and the active unit right separately.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, hostTexture);
    glActiveTexture(GL_TEXTURE2);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    glEnable(GL_BLEND);
    glBlendEquationSeparate(GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT);
    glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_DST_ALPHA, GL_ZERO);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glFrontFace(GL_CW);
    glUseProgram(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    d->OnResetRenderState();
    // The second reset must not replace what the first one saved: GL may hold the engine's state
    // by then, and the outer restore would hand that to the host.
    d->OnResetRenderState();
    EXPECT_EQ(d->GetRenderStateDepth(), 2);
    PrepareDraw(shader, triangle);
    d->SetDrawState(MIRNCore::eDrawModeType_Add, false);
    d->SetDepthState(true, true, false);
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    d->OnRestoreRenderState();
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST)) << "the inner restore gives nothing back";
    EXPECT_EQ(Integer(GL_DEPTH_FUNC), GL_LEQUAL);
    d->OnRestoreRenderState();
    EXPECT_EQ(d->GetRenderStateDepth(), 0);
    d->OnRestoreRenderState();  // unbalanced: ignored
    EXPECT_EQ(d->GetRenderStateDepth(), 0);

    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << "depth test on with writes off comes back on";
    GLboolean mask = GL_TRUE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_FALSE(mask);
    EXPECT_EQ(Integer(GL_DEPTH_FUNC), GL_GREATER);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(Integer(GL_BLEND_EQUATION_RGB), GL_FUNC_SUBTRACT);
    EXPECT_EQ(Integer(GL_BLEND_EQUATION_ALPHA), GL_FUNC_REVERSE_SUBTRACT);
    EXPECT_EQ(Integer(GL_BLEND_SRC_RGB), GL_ONE);
    EXPECT_EQ(Integer(GL_BLEND_DST_RGB), GL_ZERO);
    EXPECT_EQ(Integer(GL_BLEND_SRC_ALPHA), GL_DST_ALPHA);
    EXPECT_EQ(Integer(GL_BLEND_DST_ALPHA), GL_ZERO);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_EQ(Integer(GL_CULL_FACE_MODE), GL_FRONT);
    EXPECT_EQ(Integer(GL_FRONT_FACE), GL_CW);
    EXPECT_EQ(Integer(GL_CURRENT_PROGRAM), 0);
    EXPECT_EQ(Integer(GL_ACTIVE_TEXTURE), GL_TEXTURE2);
    EXPECT_EQ(Integer(GL_ARRAY_BUFFER_BINDING), 0);
    glActiveTexture(GL_TEXTURE1);
    EXPECT_EQ(GLuint(Integer(GL_TEXTURE_BINDING_2D)), hostTexture);
    glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), 0);
    for (GLuint i = 0; i < 3; ++i) {
        // Starts at 1, the failing value, so a query that wrote nothing could not pass for a
        // disabled attribute.
        GLint enabled = 1;
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        EXPECT_EQ(enabled, 0) << "attribute " << i << " left as the engine's draw set it";
    }
    GLint v = 0;
    glGetVertexAttribiv(3, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &v);
    EXPECT_EQ(v, 1);
    glGetVertexAttribiv(3, GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING, &v);
    EXPECT_EQ(GLuint(v), hostBuffer);
    glGetVertexAttribiv(3, GL_VERTEX_ATTRIB_ARRAY_SIZE, &v);
    EXPECT_EQ(v, 2);
    glGetVertexAttribiv(3, GL_VERTEX_ATTRIB_ARRAY_STRIDE, &v);
    EXPECT_EQ(v, 8);
    void* pointer = nullptr;
    glGetVertexAttribPointerv(3, GL_VERTEX_ATTRIB_ARRAY_POINTER, &pointer);
    EXPECT_EQ(pointer, reinterpret_cast<void*>(4));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

    // The restore has just brought the host's values back, so the test itself has to return them
    // to GL's defaults. Deleting hostTexture also clears its binding on unit 1.
    glDisableVertexAttribArray(3);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ZERO);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDeleteBuffers(1, &hostBuffer);
    glDeleteTextures(1, &hostTexture);
}

TEST_P(DeviceTest, VectorRegistersNeverSetReadOnes) {
    // g_VS_RootColor is never set: the vertex colour (white) times (1, 1, 1, 1) stays white.
    Device* d = MakeDevice();
    MIRNCore::IShader* shader = StripShader(StripKey(false));
    MIRNCore::IVertexBuffer* triangle = ScreenTriangle();
    DrawSetup keep(this, shader, triangle);
    ClearFramebuffer(0, 0, 0, 0);
    d->OnResetRenderState();
    PrepareDraw(shader, triangle);
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    EXPECT_EQ(ReadCenter(), (std::vector<uint8_t>{255, 255, 255, 255}));
    const float half[4] = {0.5f, 0.25f, 1.0f, 1.0f};
    // One register of four floats, 16 bytes. White times this tint gives 0.5 * 255 = 127.5 and
    // 0.25 * 255 = 63.75, hence 128 and 64 with a tolerance of 1 for rounding; blue times 1 stays
    // exactly 255.
    d->SetVertexShaderConstantF(13, half, 1, 16);
    d->Draw(MIRNCore::eDrawPrimitiveType_TriangleList, 3);
    const std::vector<uint8_t> tinted = ReadCenter();
    d->OnRestoreRenderState();
    EXPECT_NEAR(tinted[0], 128, 1);
    EXPECT_NEAR(tinted[1], 64, 1);
    EXPECT_EQ(tinted[2], 255);
}

}  // namespace
}  // namespace effects_test

namespace effects_test {
namespace {

TEST_P(DeviceTest, IndexedDrawUsesTheIndexBufferFromItsFirstIndex) {
    Device* d = MakeDevice();
    MIRNCore::IShader* shader = StripShader(StripKey(false));
    MIRNCore::IVertexBuffer* triangle = ScreenTriangle();
    // The first three indices are decoys. Starting at 0 would use vertex 9 for all three corners,
    // a triangle without area that leaves the centre black; starting at index 3 gives the corners
    // 0, 1 and 2. Six indices of two bytes make the 12 bytes counted below.
    const uint16_t indices[6] = {9, 9, 9, 0, 1, 2};
    MIRNCore::IIndexBuffer* index = d->CreateIndexBuffer(sizeof indices, false, indices);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(d->GetAllocatedIndexMemory(), 12u);
    ClearFramebuffer(0, 0, 0, 0);
    TraceLog trace;
    d->OnResetRenderState();
    PrepareDraw(shader, triangle);
    d->DrawIndexed(MIRNCore::eDrawPrimitiveType_TriangleList, 3, 3, 3);
    EXPECT_EQ(trace.Count("glDrawElements"), 0u) << "no index buffer set: nothing drawn";
    d->SetIndexBuffer(index);
    d->DrawIndexed(MIRNCore::eDrawPrimitiveType_TriangleList, 3, 3, 3);
    d->OnRestoreRenderState();
    const std::vector<TraceEntry> draws = trace.Find("glDrawElements");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].B, 3u);
    EXPECT_EQ(draws[0].C, 3u);
    EXPECT_EQ(ReadCenter(), (std::vector<uint8_t>{255, 255, 255, 255}));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    index->Release();
    // The objects are released by hand and not at the end of the scope, because the memory count
    // is compared with 0 after the drain, where released objects are destroyed.
    shader->Release();
    triangle->Release();
    d->DrainResourceReleaseQueue();
    EXPECT_EQ(d->GetAllocatedIndexMemory(), 0u);
}

}  // namespace
}  // namespace effects_test
