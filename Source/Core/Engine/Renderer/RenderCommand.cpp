// The render-command executors: each turns one record into device calls.
#include "Core/Engine/Renderer/Renderer.h"

namespace MIRNCore {
namespace {

using RC = Renderer::RenderCommand;

IGraphicsDevice* Device() { return Renderer::m_pWorkData->m_pDevice; }
// Render state bits: 0 and 1 go to SetDepthState as its first two arguments, 2 and 3 hold the face
// culling, 4 to 6 the draw mode. For example 0x17 sets both depth bits and gives culling 1 and
// mode 1.
eDrawFaceType CullOf(RenderState s) { return eDrawFaceType((s >> 2) & 3u); }
eDrawModeType ModeOf(RenderState s) { return eDrawModeType((s >> 4) & 7u); }
bool ReverseDepth() { return Renderer::m_pWorkData->m_ReverseDepthTest; }

// Binds those slots of the list whose bit is set in the record's check flags. A slot that is
// skipped is not cleared, and a null state block binds nothing at all.
void BindTextures(const RC::Base& c, const uint8_t* slots, uint32_t count) {
    Renderer::WorkData* w = Renderer::m_pWorkData;
    if (c.m_pTextureStateBlock == nullptr) return;
    for (uint32_t k = 0; k < count; ++k) {
        const uint32_t s = slots[k];
        if ((c.m_TextureCheckFlags & (1u << s)) == 0) continue;
        // Entries are indexed by slot number, not by position in the list: the second entry of
        // kSimpleSlots reads entry 5.
        const TextureState& t = c.m_pTextureStateBlock->m_Entries[s];
        // Only the first refreshed screen copy of a package (or layer) counts.
        if (!w->m_IsScreenCopyRefreshed && t.m_pTexture != nullptr && t.m_pTexture->RefreshScreenCopy())
            w->m_IsScreenCopyRefreshed = true;
        // The slot number doubles as the texture variety. Sampler bits 0 and 1 are the filter, 2
        // and 3 the first border, 4 and 5 the second, 6 the final flag: 0x46 gives filter 2,
        // borders 1 and 0, and true.
        w->m_pDevice->SetTexture(eTextureVarietyType(s), t.m_pTexture, eTextureFilterType(t.m_Sampler & 3u),
                                 eTextureBorderType((t.m_Sampler >> 2) & 3u),
                                 eTextureBorderType((t.m_Sampler >> 4) & 3u), ((t.m_Sampler >> 6) & 1u) != 0);
    }
}

// The work data's disable flag overrides the record's depth bits, but just for the line, shape and
// simple kinds; the other executors call SetDepthState themselves and ignore it.
void StandardDepth(RenderState s) {
    if (Renderer::m_pWorkData->m_IsDepthTestDisabled) Device()->SetDepthState(false, false, false);
    else Device()->SetDepthState((s & 1u) != 0, (s & 2u) != 0, ReverseDepth());
}

// The callers pass sizeof as the slot count, which holds only while the elements are one byte
// wide.
const uint8_t kShapeSlots[] = {0, 1, 2, 3, 5};
const uint8_t kSimpleSlots[] = {0, 5};
const uint8_t kModelSlots[] = {0, 1, 2, 3, 4, 5, 6, 7};
const uint8_t kProjectionSlots[] = {0, 1, 2, 3, 4, 5};

// Draws unindexed vertices in sequence, so the index buffer is cleared; the culling bits of the
// state are not used.
void ExecuteLine(const RC::Base& base) {
    const RC::Line& c = static_cast<const RC::Line&>(base);
    IGraphicsDevice* d = Device();
    d->SetShader(c.m_pShader);
    d->SetVertexBuffer(0, c.m_pVertexBuffer, c.m_VertexOffset, c.m_VertexStride);
    d->SetIndexBuffer(nullptr);
    d->SetFaceCullState(eDrawFaceType_None);
    d->SetDrawState(ModeOf(c.m_RenderState), false);
    StandardDepth(c.m_RenderState);
    d->Draw(eDrawPrimitiveType_LineList, c.m_VertexCount);
}

void ExecuteShape(const RC::Base& base) {
    const RC::Shape& c = static_cast<const RC::Shape&>(base);
    IGraphicsDevice* d = Device();
    d->SetShader(c.m_pShader);
    d->SetVertexBuffer(0, c.m_pVertexBuffer, c.m_VertexOffset, c.m_VertexStride);
    d->SetIndexBuffer(c.m_pIndexBuffer);
    BindTextures(c, kShapeSlots, sizeof kShapeSlots);
    d->SetFaceCullState(CullOf(c.m_RenderState));
    d->SetDrawState(ModeOf(c.m_RenderState), false);
    StandardDepth(c.m_RenderState);
    d->DrawIndexed(eDrawPrimitiveType_TriangleList, c.m_FirstIndex, c.m_IndexCount, c.m_VertexCount);
}

void ExecuteSimple(const RC::Base& base) {
    const RC::Simple& c = static_cast<const RC::Simple&>(base);
    IGraphicsDevice* d = Device();
    d->SetShader(c.m_pShader);
    d->SetVertexBuffer(0, c.m_pVertexBuffer, c.m_VertexOffset, 52);
    d->SetIndexBuffer(c.m_pIndexBuffer);
    BindTextures(c, kSimpleSlots, sizeof kSimpleSlots);
    d->SetVertexShaderConstantF(0, c.m_pBillboardMatrix, 3, 12);
    d->SetFaceCullState(CullOf(c.m_RenderState));
    d->SetDrawState(ModeOf(c.m_RenderState), false);
    StandardDepth(c.m_RenderState);
    d->DrawIndexed(eDrawPrimitiveType_TriangleList, c.m_FirstIndex, c.m_IndexCount, c.m_VertexCount);
}

void ExecuteModel(const RC::Base& base) {
    const RC::PrimitiveModel& c = static_cast<const RC::PrimitiveModel&>(base);
    IGraphicsDevice* d = Device();
    d->SetShader(c.m_pShader);
    d->SetVertexBuffer(0, c.m_pVertexBuffer0, 0, 48);
    d->SetVertexBuffer(1, c.m_pVertexBuffer1, 0, 48);
    d->SetIndexBuffer(c.m_pIndexBuffer);
    BindTextures(c, kModelSlots, sizeof kModelSlots);
    d->SetVertexShaderConstantF(4, c.m_pWorldMatrix, 4, 12);
    d->SetVertexShaderConstantF(14, c.m_pBaseColor, 1, 16);
    d->SetVertexShaderConstantF(15, c.m_pVertexParameter, 1, 16);
    // With a null pointer nothing is sent to register 22, so the shader chosen for such a record
    // must not rely on it.
    if (c.m_pStretchParameter != nullptr) d->SetVertexShaderConstantF(22, c.m_pStretchParameter, 1, 16);
    d->SetPixelShaderConstantF(15, c.m_pPixelParameter, 2, 16);
    d->SetPixelShaderConstantF(18, c.m_pUvTransform, c.m_UvTransformCount, 16);
    d->SetPixelShaderConstantF(34, c.m_pSpecularParameter, 1, 16);
    d->SetPixelShaderConstantF(13, c.m_pEyePosition, 1, 16);
    if (c.m_pFalloffParameter != nullptr) d->SetPixelShaderConstantF(30, c.m_pFalloffParameter, 4, 16);
    // Constants set by pointer are read at this executor's draw, so locals do.
    Vector4 screen;
    // Projects the model's origin, which is the translation in row 3 of the world matrix, to a
    // screen position for the pixel shader.
    if (c.m_ScreenPosition != 0 && c.m_pWorldMatrix != nullptr) {
        const Matrix4x4& vp = Renderer::m_pWorkData->m_ViewProjectionMatrix;
        const float* t = c.m_pWorldMatrix->m[3];
        float clip[4];
        // Row vector times matrix with an implied w of 1, hence row 3 is added unscaled.
        for (int k = 0; k < 4; ++k) clip[k] = t[0] * vp.m[0][k] + t[1] * vp.m[1][k] + t[2] * vp.m[2][k] + vp.m[3][k];
        // The perspective divide maps the visible x and y to -0.5 to 0.5 with y flipped: clip (2,
        // 1, 5, 10) becomes (0.1, -0.05, 0.5, 1). An origin at or behind the eye plane has w <= 0
        // and takes the constant instead, which also avoids dividing by zero.
        screen = clip[3] > 0.0f ? Vector4{0.5f * clip[0] / clip[3], -0.5f * clip[1] / clip[3], clip[2] / clip[3], 1.0f}
                                : Vector4::Z;
        d->SetPixelShaderConstantF(17, &screen, 1, 16);
    }
    d->SetFaceCullState(CullOf(c.m_RenderState));
    d->SetDrawState(ModeOf(c.m_RenderState), false);
    d->SetDepthState((c.m_RenderState & 1u) != 0, (c.m_RenderState & 2u) != 0, ReverseDepth());
    d->DrawIndexed(eDrawPrimitiveType_TriangleList, 0, c.m_IndexCount, c.m_VertexCount);
}

void ExecuteWireModel(const RC::Base& base) {
    const RC::WireModel& c = static_cast<const RC::WireModel&>(base);
    IGraphicsDevice* d = Device();
    d->SetShader(c.m_pShader);
    d->SetVertexBuffer(0, c.m_pVertexBuffer, 0, 48);
    // Keeps the second stream of an earlier ExecuteModel from staying bound for this draw.
    d->SetVertexBuffer(1, nullptr, 0, 48);
    d->SetIndexBuffer(c.m_pIndexBuffer);
    d->SetVertexShaderConstantF(4, &c.m_WorldMatrix, 4, 12);
    d->SetVertexShaderConstantF(14, c.m_pColor, 1, 16);
    d->SetFaceCullState(eDrawFaceType_None);
    d->SetDrawState(ModeOf(c.m_RenderState), true);
    // Depth is fixed for wire models; of the record's state only the draw mode counts.
    d->SetDepthState(true, false, ReverseDepth());
    d->DrawIndexed(eDrawPrimitiveType_TriangleList, 0, c.m_IndexCount, c.m_VertexCount);
}

void ExecuteProjection(const RC::Base& base) {
    const RC::PrimitiveProjection& c = static_cast<const RC::PrimitiveProjection&>(base);
    IGraphicsDevice* d = Device();
    d->SetShader(c.m_pShader);
    d->SetVertexBuffer(0, c.m_pVertexBuffer, 0, 12);
    d->SetIndexBuffer(c.m_pIndexBuffer);
    BindTextures(c, kProjectionSlots, sizeof kProjectionSlots);
    d->SetVertexShaderConstantF(14, c.m_pBaseColor, 1, 16);
    d->SetVertexShaderConstantF(15, c.m_pVertexParameter, 1, 16);
    d->SetPixelShaderConstantF(15, c.m_pPixelParameter, 2, 16);
    d->SetPixelShaderConstantF(18, c.m_pUvTransform, c.m_UvTransformCount, 16);
    d->SetVertexShaderConstantF(4, c.m_pWorldMatrix, 4, 12);
    // Stays the identity when the record has no world matrix. The vertex shader gets the world
    // matrix and the pixel shader its inverse, so a pixel's world position can be taken back into
    // the volume's local space.
    Matrix3x4 inverse = Matrix3x4::IDENTITY;
    if (c.m_pWorldMatrix != nullptr) Matrix3x4::Inverse(inverse, *c.m_pWorldMatrix);
    d->SetPixelShaderConstantF(4, &inverse, 4, 12);
    d->SetFaceCullState(eDrawFaceType_CullBack);
    d->SetDrawState(ModeOf(c.m_RenderState), false);
    // The reverse flag is negated here, unlike in the other executors, so the depth comparison
    // runs the opposite way. Culling and depth are fixed, and the record supplies just the draw
    // mode.
    d->SetDepthState(true, false, !ReverseDepth());
    // 36 indices over 8 vertices make 12 triangles, two for each face of a box.
    d->DrawIndexed(eDrawPrimitiveType_TriangleList, 0, 36, 8);
}

}  // namespace

// Indexed by command type, so the order must match that enum. Each executor casts its record with
// an unchecked static_cast, and a swapped pair would read one record's fields as another's. A new
// type without an entry here would compile and leave a null pointer at the end.
const Renderer::ExecuteProc Renderer::kExecuteTable[eCommandType_Count] = {
    ExecuteLine, ExecuteShape, ExecuteSimple, ExecuteModel, ExecuteWireModel, ExecuteProjection,
};

}  // namespace MIRNCore
