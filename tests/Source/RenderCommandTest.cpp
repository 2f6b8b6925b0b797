// The device call sequence of every render-command type and of a layer's
// per-view and per-package constants, on the recording device.
#include <cstring>

#include "CoreFixture.h"

using namespace MIRNCore;

namespace effects_test {
namespace {

using Calls = std::vector<std::string>;

// Sampler word: filter 1, U border 1, V border 2, mipmap flag.
constexpr uint32_t kSampler = 1u | (1u << 2) | (2u << 4) | (1u << 6);

// Supplies a texture block with known log names and the two ends of a typical test: Begin opens a
// layer, the test records one or more commands, and Execute closes the package, flushes the layer
// and returns the command calls for comparison.
class RenderCommandTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        for (int i = 0; i < 4; ++i) device_.TextureNames[i] = &tex_[i];
        // Slots share four textures by remainder, so slot 5 logs as tex1 and slot 7 as tex3 in the
        // expected lists.
        for (uint32_t s = 0; s < kTextureSlotCount; ++s) textures_.m_Entries[s] = {&tex_[s % 4], kSampler};
    }
    // The depth switches are engine parameters, so they have to be set before Start. A false
    // return means the engine did not start and no layer is open, which is why callers assert on
    // it.
    bool Begin(uint8_t reverseDepth = 0, uint8_t disableDepth = 0) {
        EngineInitializeParameter p = Record();
        p.ReverseDepthTest = reverseDepth;
        p.DisableDepthTest = disableDepth;
        if (!Start(p)) return false;
        BeginLayer();
        return true;
    }
    // The calls of the layer's commands: everything after the last
    // "ResetShaderConstant 2" marker of each command, up to the layer's end.
    Calls Execute() {
        // Closes the open batch. A batch still open at the flush is not drawn, so without this
        // step the last quads would be absent from the result.
        Renderer::DrawEndByPackage();
        device_.Calls.clear();
        Renderer::FlushDrawByLayer();
        Calls out;
        // The flag is never cleared: once the first marker is seen, all other lines up to the
        // layer's end are kept, not just those straight after a marker.
        bool in = false;
        for (const std::string& c : device_.Calls) {
            if (c == "ResetShaderConstant 2") {
                in = true;
                continue;
            }
            // rfind with position 0 is a starts-with test; the full line also carries the layer
            // number.
            if (c.rfind("EndDrawByLayer", 0) == 0) break;
            if (in) out.push_back(c);
        }
        return out;
    }
    // Held by the fixture because the device's name table and the texture block keep raw addresses
    // for the whole test.
    RecordedTexture tex_[4];
};

// All eight flag bits are set, yet a shape binds slots 0 to 3 and 5 and leaves 4, 6 and 7 alone.
// The quad has 4 vertices of 36 bytes and 6 indices. vb4 and ib4 are the first buffers of the
// second cache set, the one in use in the first frame.
TEST_F(RenderCommandTest, ShapeBindsItsSlotsCullsBlendsAndDrawsIndexed) {
    ASSERT_TRUE(Begin());
    const RenderState state = MakeRenderState(true, true, eDrawFaceType_CullFront, eDrawModeType_Add, eGeometryKind_Shape);
    ASSERT_TRUE(DrawQuad(Quad(state, 0xFFu)));
    EXPECT_EQ(Execute(), (Calls{"SetShader shader", "SetVertexBuffer 0 vb4 0 36", "SetIndexBuffer ib4",
                                "SetTexture 0 tex0 1 1 2 1", "SetTexture 1 tex1 1 1 2 1", "SetTexture 2 tex2 1 1 2 1",
                                "SetTexture 3 tex3 1 1 2 1", "SetTexture 5 tex1 1 1 2 1", "SetFaceCullState 1",
                                "SetDrawState 2 0", "SetDepthState 1 1 0", "DrawIndexed 1 0 6 4"}));
}

// The block still holds textures in its slots; the flags alone decide, so 0 gives no SetTexture
// line.
TEST_F(RenderCommandTest, ShapeWithoutFlagsBindsNoTexture) {
    ASSERT_TRUE(Begin());
    ASSERT_TRUE(DrawQuad(Quad(kShapeState, 0)));
    EXPECT_EQ(Execute(), (Calls{"SetShader shader", "SetVertexBuffer 0 vb4 0 36", "SetIndexBuffer ib4",
                                "SetFaceCullState 2", "SetDrawState 1 0", "SetDepthState 0 0 0",
                                "DrawIndexed 1 0 6 4"}));
}

// The state asks for back-face culling and the flags for textures, but a line ignores both: the
// cull call is 2, the value for no culling, and the index buffer is unbound. Begin(1) shows up as
// the last 1 of SetDepthState, and Draw gets the quad's 4 vertices.
TEST_F(RenderCommandTest, LineDrawsUnindexedWithoutCullingOrTextures) {
    ASSERT_TRUE(Begin(1));
    const RenderState state = MakeRenderState(true, false, eDrawFaceType_CullBack, eDrawModeType_Opaque, eGeometryKind_Line);
    ASSERT_TRUE(DrawQuad(Quad(state, 0xFFu)));
    EXPECT_EQ(Execute(), (Calls{"SetShader shader", "SetVertexBuffer 0 vb4 0 36", "SetIndexBuffer null",
                                "SetFaceCullState 2", "SetDrawState 0 0", "SetDepthState 1 0 1", "Draw 0 4"}));
}

// Of the eight flagged slots the simple kind binds 0 and 5. Its billboard goes to VS 0 as three
// rows of 12 bytes. The state asks for depth test and write, but the engine's disable switch turns
// the whole depth call into zeros.
TEST_F(RenderCommandTest, SimpleSendsItsBillboardAndUsesTheFixedStride) {
    ASSERT_TRUE(Begin(0, 1));
    const RenderState state = MakeRenderState(true, true, eDrawFaceType_None, eDrawModeType_AlphaBlend, eGeometryKind_Simple);
    ASSERT_TRUE(DrawQuad(Quad(state, 0xFFu, 52)));
    EXPECT_EQ(Execute(), (Calls{"SetShader shader", "SetVertexBuffer 0 vb4 0 52", "SetIndexBuffer ib4",
                                "SetTexture 0 tex0 1 1 2 1", "SetTexture 5 tex1 1 1 2 1", "VS 0 data 3 12",
                                "SetFaceCullState 2", "SetDrawState 1 0", "SetDepthState 0 0 0",
                                "DrawIndexed 1 0 6 4"}))
        << "disabled depth test";
}

TEST_F(RenderCommandTest, SimpleWithoutBillboardTurnsByTheIdentity) {
    ASSERT_TRUE(Begin());
    // Makes the billboard matrix differ from the identity, so using it by mistake for the second
    // quad would show up as a 0.5 in VS 0.
    Renderer::m_pWorkData->m_BillboardMatrix[0].m[0][1] = 0.5f;
    const RenderState state = MakeRenderState(false, false, eDrawFaceType_None, eDrawModeType_AlphaBlend, eGeometryKind_Simple);
    ASSERT_TRUE(DrawQuad(Quad(state, 0, 52)));
    // The two quads have equal keys, so nothing but this switch can split them into two draws.
    Renderer::SetupSimpleParticleRotationTypeBillboard(false);
    ASSERT_TRUE(DrawQuad(Quad(state, 0, 52)));
    Execute();
    EXPECT_EQ(device_.CountOf("DrawIndexed"), 2u) << "the change flushed the batch";
    // Values keeps the last data set per register, so this reads the second quad's matrix, not the
    // first one's.
    EXPECT_EQ(device_.Values["VS 0"], (std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

// Records a model command and fills the fields the model tests have in common; the caller sets the
// others before Execute. The command is already in the layer when this returns. It stores
// addresses, so the block, the shader and everything else it points at must live until the flush.
// Null means that the command buffer had no room.
Renderer::RenderCommand::PrimitiveModel* NewModel(RenderState state, const TextureStateBlock& block, IShader* shader) {
    auto* c = Renderer::CreateRenderCommandPrimitive<Renderer::RenderCommand::PrimitiveModel>();
    if (c == nullptr) return nullptr;
    c->m_TextureCheckFlags = 0xFFu;
    c->m_RenderState = state;
    c->m_pTextureStateBlock = &block;
    c->m_pShader = shader;
    return c;
}

// The engine runs with its depth test disabled, yet the expected call is SetDepthState 1 1 0: a
// model follows its own state here, unlike the simple kind. All eight flagged slots are bound as
// well.
TEST_F(RenderCommandTest, ModelSetsItsConstantsAndIgnoresTheDisabledDepthTest) {
    ASSERT_TRUE(Begin(0, 1));
    // One vertex at the fixed 48-byte stride and three 16-bit indices, matching the counts 1 and 3
    // set below and the final "DrawIndexed 1 0 3 1".
    IVertexBuffer* s0 = Renderer::CreateVertexBuffer(48, nullptr);
    IVertexBuffer* s1 = Renderer::CreateVertexBuffer(48, nullptr);
    IIndexBuffer* ib = Renderer::CreateIndexBuffer(6, nullptr);
    Matrix3x4 world = Matrix3x4::IDENTITY;
    world.m[3][0] = 0.5f;
    world.m[3][2] = 0.25f;
    // Shared storage for the parameters. The pixel parameter takes v[2] and v[3], and the two UV
    // transforms take v[4] and v[5], so the specular parameter starts at v[6].
    const Vector4 v[12] = {};
    const RenderState state = MakeRenderState(true, true, eDrawFaceType_CullBack, eDrawModeType_Multiply, eGeometryKind_None);
    auto* c = NewModel(state, textures_, &device_.Shader);
    ASSERT_NE(c, nullptr);
    c->m_pVertexBuffer0 = s0;
    c->m_pVertexBuffer1 = s1;
    c->m_VertexCount = 1;
    c->m_pIndexBuffer = ib;
    c->m_IndexCount = 3;
    c->m_UvTransformCount = 2;
    c->m_pWorldMatrix = &world;
    c->m_pBaseColor = &v[0];
    c->m_pVertexParameter = &v[1];
    c->m_pPixelParameter = &v[2];
    c->m_pUvTransform = &v[4];
    c->m_pSpecularParameter = &v[6];
    c->m_pEyePosition = &v[7];
    c->m_ScreenPosition = 1;
    // Names are looked up rather than written out, because these buffers are numbered after those
    // the renderer created for itself.
    const std::string a = device_.Name(s0), b = device_.Name(s1), i = device_.Name(ib);
    EXPECT_EQ(Execute(),
              (Calls{"SetShader shader", "SetVertexBuffer 0 " + a + " 0 48", "SetVertexBuffer 1 " + b + " 0 48",
                     "SetIndexBuffer " + i, "SetTexture 0 tex0 1 1 2 1", "SetTexture 1 tex1 1 1 2 1",
                     "SetTexture 2 tex2 1 1 2 1", "SetTexture 3 tex3 1 1 2 1", "SetTexture 4 tex0 1 1 2 1",
                     "SetTexture 5 tex1 1 1 2 1", "SetTexture 6 tex2 1 1 2 1", "SetTexture 7 tex3 1 1 2 1",
                     "VS 4 data 4 12", "VS 14 data 1 16", "VS 15 data 1 16", "PS 15 data 2 16", "PS 18 data 2 16",
                     "PS 34 data 1 16", "PS 13 data 1 16", "PS 17 data 1 16", "SetFaceCullState 0",
                     "SetDrawState 4 0", "SetDepthState 1 1 0", "DrawIndexed 1 0 3 1"}))
        << "no stretch or falloff registers without their parameters";
    // Identity view-projection: the translation is its own clip position.
    EXPECT_EQ(device_.Values["PS 17"], (std::vector<float>{0.25f, 0.0f, 0.25f, 1.0f}));
    // Released after Execute, since the command refers to the buffers by plain pointer.
    s0->Release();
    s1->Release();
    ib->Release();
}

// With w at -1 a division would give a mirrored position, so the fixed vector {0, 0, 1, 0} is
// expected instead. The test also covers the two optional parameters: stretch sends one vector to
// VS 22 and falloff sends four to PS 30.
TEST_F(RenderCommandTest, AModelBehindTheCameraGetsTheZAxisAsItsScreenPosition) {
    ASSERT_TRUE(Begin());
    Renderer::m_pWorkData->m_ViewProjectionMatrix.m[3][3] = -1.0f;  // every w below zero
    Matrix3x4 world = Matrix3x4::IDENTITY;
    const Vector4 v[16] = {};
    auto* c = NewModel(0, textures_, &device_.Shader);
    ASSERT_NE(c, nullptr);
    // Overrides the flags from NewModel, so this command binds no texture.
    c->m_TextureCheckFlags = 0;
    c->m_pWorldMatrix = &world;
    c->m_pStretchParameter = &v[0];
    c->m_pFalloffParameter = &v[4];
    c->m_ScreenPosition = 1;
    const Calls calls = Execute();
    EXPECT_EQ(device_.Values["PS 17"], (std::vector<float>{0, 0, 1, 0}));
    EXPECT_EQ(device_.CountOf("VS 22 data 1 16"), 1u);
    EXPECT_EQ(device_.CountOf("PS 30 data 4 16"), 1u);
}

// Takes only the blend mode from the current state. Culling is off although the state says
// CullBack, and depth is tested but not written although the state says the reverse. Begin(1)
// supplies the reversed comparison.
TEST_F(RenderCommandTest, WireModelDrawsWithTheWireFlagAndATestOnlyDepth) {
    ASSERT_TRUE(Begin(1));
    Renderer::m_pWorkData->m_RenderState =
        MakeRenderState(false, true, eDrawFaceType_CullBack, eDrawModeType_Screen, eGeometryKind_None);
    IVertexBuffer* vb = Renderer::CreateVertexBuffer(48, nullptr);
    IIndexBuffer* ib = Renderer::CreateIndexBuffer(6, nullptr);
    // The last two members are 5 vertices and 9 indices; DrawIndexed logs them the other way
    // round, as "9 5".
    const Interface::RenderModel model{vb, ib, 5, 9};
    Matrix3x4 world = Matrix3x4::IDENTITY;
    world.m[3][1] = 2.0f;
    const Vector4 color{1, 0, 0, 1};
    Renderer::DrawWireModel(nullptr, model, world, &color);  // no shader: nothing recorded
    Renderer::DrawWireModel(&device_.Shader, model, world, &color);
    world.m[3][1] = 9.0f;  // the record holds its own copy
    EXPECT_EQ(Execute(), (Calls{"SetShader shader", "SetVertexBuffer 0 " + device_.Name(vb) + " 0 48",
                                "SetVertexBuffer 1 null 0 48", "SetIndexBuffer " + device_.Name(ib), "VS 4 data 4 12",
                                "VS 14 data 1 16", "SetFaceCullState 2", "SetDrawState 5 1", "SetDepthState 1 0 1",
                                "DrawIndexed 1 0 9 5"}));
    // VS 4 holds four rows of three floats, so m[3][1] is at 3 * 3 + 1 = 10. It reads 2 and not 9,
    // because the matrix was copied when the draw was recorded.
    EXPECT_EQ(device_.Values["VS 4"][10], 2.0f);
    vb->Release();
    ib->Release();
}

// The state asks for no culling, for depth writes, and the engine for the normal comparison; the
// command overrides all three, giving cull state 0 and SetDepthState 1 0 1. Slots 0 to 5 are bound
// out of the eight flagged.
TEST_F(RenderCommandTest, ProjectionDrawsTheBoxCulledWithTheOppositeDepthComparison) {
    ASSERT_TRUE(Begin());
    auto* c = Renderer::CreateRenderCommandPrimitive<Renderer::RenderCommand::PrimitiveProjection>();
    ASSERT_NE(c, nullptr);
    Matrix3x4 world = Matrix3x4::IDENTITY;
    world.m[0][0] = 2.0f;
    world.m[3][0] = 4.0f;
    const Vector4 v[8] = {};
    c->m_TextureCheckFlags = 0xFFu;
    c->m_RenderState = MakeRenderState(true, true, eDrawFaceType_None, eDrawModeType_AlphaBlend, eGeometryKind_None);
    c->m_pTextureStateBlock = &textures_;
    c->m_pShader = &device_.Shader;
    // The renderer's own unit box, created after the eight cache buffers of each kind and
    // therefore named vb8 and ib8. The test borrows it and must not release it.
    c->m_pVertexBuffer = Renderer::m_pWorkData->m_pProjectionVertexBuffer;
    c->m_pIndexBuffer = Renderer::m_pWorkData->m_pProjectionIndexBuffer;
    c->m_UvTransformCount = 1;
    c->m_pWorldMatrix = &world;
    c->m_pBaseColor = &v[0];
    c->m_pVertexParameter = &v[1];
    c->m_pPixelParameter = &v[2];
    c->m_pUvTransform = &v[4];
    EXPECT_EQ(Execute(), (Calls{"SetShader shader", "SetVertexBuffer 0 vb8 0 12", "SetIndexBuffer ib8",
                                "SetTexture 0 tex0 1 1 2 1", "SetTexture 1 tex1 1 1 2 1", "SetTexture 2 tex2 1 1 2 1",
                                "SetTexture 3 tex3 1 1 2 1", "SetTexture 4 tex0 1 1 2 1", "SetTexture 5 tex1 1 1 2 1",
                                "VS 14 data 1 16", "VS 15 data 1 16", "PS 15 data 2 16", "PS 18 data 1 16",
                                "VS 4 data 4 12", "PS 4 data 4 12", "SetFaceCullState 0", "SetDrawState 1 0",
                                "SetDepthState 1 0 1", "DrawIndexed 1 0 36 8"}));
    // Rows of three floats. Scaling x by 2 and moving by 4 inverts to a scale of 0.5 and a move of
    // -4 * 0.5 = -2, found in the fourth row.
    EXPECT_EQ(device_.Values["PS 4"], (std::vector<float>{0.5f, 0, 0, 0, 1, 0, 0, 0, 1, -2.0f, 0, 0}))
        << "the world's affine inverse";
}

// The three ResetShaderConstant lines divide the stream: after 0 come the layer's constants, after
// 1 the package's, after 2 the commands. The list stops at the last marker, so the quad itself is
// not compared.
TEST_F(RenderCommandTest, LayerAndPackageConstantsComeBeforeTheCommands) {
    ASSERT_TRUE(Start(Record()));
    // Passing false leaves the package to the test, which opens its own with light, alpha and fog
    // parameters.
    BeginLayer(false);
    const DirectionalLightParameter light{{0.1f, 0.1f, 0.1f, 0}, {0, 0, 1, 0}, {1, 1, 1, 0}};
    const Matrix3x4 alphaMatrix = Matrix3x4::IDENTITY;
    const AlphaLightParameter alpha{{0.5f, 0.25f}};
    const FogParameter fog{{1, 2, 3, 4}};
    // Differs from the light's ambient of 0.1, so the check on VS 19 can tell which of the two was
    // sent.
    Renderer::m_pWorkData->m_DrawParameter.m_SceneAmbientColor[0] = 0.3f;
    Renderer::DrawBeginByPackage(Vector4{1, 0.5f, 1, 1}, -1.0f, eRenderingCoordinateType_World, true, &light,
                                 &alphaMatrix, &alpha, &fog);
    ASSERT_TRUE(DrawQuad(Quad(kShapeState)));
    Renderer::DrawEndByPackage();
    device_.Calls.clear();
    Renderer::FlushDrawByLayer();
    // The unlock sizes are what the quad wrote: 4 * 36 = 144 vertex bytes and 6 * 2 = 12 index
    // bytes.
    const Calls expected = {"Unlock vb4 144", "Unlock ib4 12", "BeginDrawByLayer 0", "SetTexture 8 null 0 0 0 0",
                            "ResetShaderConstant 0", "VS 16 data 1 16", "VS 17 data 1 16", "VS 18 data 1 16",
                            "PS 35 data 1 16", "PS 36 data 1 16", "PS 37 data 1 16", "PS 0 data 4 16",
                            "PS 42 data 1 16", "ResetShaderConstant 1", "VS 8 data 4 16", "VS 13 data 1 16",
                            "PS 14 data 1 16", "VS 19 data 1 16", "VS 20 data 1 16", "VS 21 data 1 16",
                            "PS 38 data 1 16", "PS 39 data 1 16", "PS 40 data 1 16", "PS 8 data 4 12",
                            "PS 12 data 1 8", "PS 41 data 1 16", "ResetShaderConstant 2"};
    // Must stop the test when the log is too short, because the next line builds a range of
    // expected.size() entries from it.
    ASSERT_GE(device_.Calls.size(), expected.size());
    EXPECT_EQ(Calls(device_.Calls.begin(), device_.Calls.begin() + expected.size()), expected);
    EXPECT_EQ(device_.Values["VS 19"][0], 0.3f) << "the scene's ambient replaces the light's";
    EXPECT_EQ(device_.Values["PS 14"], (std::vector<float>{1.0f / 32, 1.0f / 32, -1.0f, 1.0f}));
    EXPECT_EQ(device_.Values["PS 42"], (std::vector<float>{1, 1, 0, 0})) << "no texcoord rectangle";
    // 1.4e-45f is the float whose bits are the integer 1, the first fog value. A numeric
    // conversion would have given 1.0f.
    EXPECT_EQ(device_.Values["PS 41"][0], 1.4e-45f) << "the fog copy, word for word";
}

// Two packages each use their own screen copy texture. With the option off, the first refresh
// settles the whole layer, giving counts of 1 and 0; with it on, each package refreshes once,
// giving 1 and 1.
TEST_F(RenderCommandTest, OnlyTheFirstRefreshedScreenCopyOfAPackageCounts) {
    for (uint8_t perPackage = 0; perPackage < 2; ++perPackage) {
        SCOPED_TRACE(int(perPackage));
        EngineInitializeParameter p = Record();
        p.RefreshScreenCopyPerPackage = perPackage;
        ASSERT_TRUE(Start(p));
        // Declared inside the loop so that the refresh counters start at 0 for both settings.
        RecordedTexture a(true), b(true);
        TextureStateBlock first{}, second{};
        first.m_Entries[0] = {&a, 0};
        second.m_Entries[0] = {&b, 0};
        BeginLayer(false);
        for (int package = 0; package < 2; ++package) {
            Renderer::DrawBeginByPackage(Vector4{1, 1, 1, 1}, 0, eRenderingCoordinateType_World, false, nullptr,
                                         nullptr, nullptr, nullptr);
            QuadDraw q = Quad(kShapeState, 1);
            q.Textures = package == 0 ? &first : &second;
            ASSERT_TRUE(DrawQuad(q));
            Renderer::DrawEndByPackage();
        }
        Renderer::FlushDrawByLayer();
        EXPECT_EQ(a.RefreshCalls, 1);
        EXPECT_EQ(b.RefreshCalls, perPackage != 0 ? 1 : 0);
        // Ends this engine so that the next pass can start one with the other setting, and does so
        // while the textures it was given still exist.
        MIRNCore::Uninitialize();
    }
}

TEST_F(RenderCommandTest, ScreenAndCameraPackagesUseTheirMatricesAndAFixedCamera) {
    ASSERT_TRUE(Start(Record()));
    BeginLayer(false);
    Renderer::DrawBeginByPackage(Vector4{1, 1, 1, 1}, 0, eRenderingCoordinateType_Screen, false, nullptr, nullptr,
                                 nullptr, nullptr);
    // Headers lie one after another from the start of the command buffer, so h[0] is the screen
    // package and h[1] the camera package opened below. They hold the address of a matrix in the
    // work data, which is why pointers are compared.
    const RenderCommandHeader* h = reinterpret_cast<const RenderCommandHeader*>(Renderer::m_pWorkData->m_pCommandBuffer);
    EXPECT_EQ(h->m_pViewProjectionMatrix, &Renderer::m_pWorkData->m_ScreenMatrix);
    EXPECT_EQ(Renderer::m_pWorkData->m_ScreenMatrix.m[0][0], 2.0f / 32);
    EXPECT_EQ(Renderer::m_pWorkData->m_pCameraPosition, &Vector3::ZERO);
    Renderer::DrawBeginByPackage(Vector4{1, 1, 1, 1}, 0, eRenderingCoordinateType_Camera, false, nullptr, nullptr,
                                 nullptr, nullptr);
    EXPECT_EQ(h[1].m_pViewProjectionMatrix, &Renderer::m_pWorkData->m_ProjectionMatrix);
    Matrix4x4 out = Matrix4x4::IDENTITY;
    // A marker value: any write to the output matrix would most likely replace this 5.
    out.m[0][1] = 5.0f;
    Renderer::InverseViewProjectionMatrix(out, eRenderingCoordinateType_World);
    EXPECT_EQ(out.m[0][1], 5.0f) << "type 0 leaves its output alone";
}

}  // namespace
}  // namespace effects_test
