// Sending the pending state at each draw, the draws themselves and the
// screen-copy refresh. Every state change goes through the GL state cache.
#include "Engine/Listenner/DeviceOpenGL/Device.h"
#include "Engine/Listenner/DeviceOpenGL/GLHelper.h"
#include "Engine/Listenner/DeviceOpenGL/OpenGLProc.h"
#include "Engine/Listenner/DeviceOpenGL/RegisterTable.h"

namespace MIRNEngine {
namespace OpenGL {
namespace {

// Indexed by a slot's U or V value; ApplyTextures turns a value of 3 or more into 0, so the lookup
// stays inside the array.
const GLenum kWraps[3] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
// First index is 1 when mip levels are to be used, second is the slot's filter. The first row
// names no mipmap filter, because GL treats a texture with missing mip levels as incomplete under
// one.
const GLenum kMinFilters[2][4] = {
    {GL_NEAREST, GL_LINEAR, GL_LINEAR, GL_LINEAR},
    {GL_NEAREST_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR_MIPMAP_LINEAR}};
// Filters 1 to 3 magnify alike, since GL takes no mip levels into account when magnifying.
const GLenum kMagFilters[4] = {GL_NEAREST, GL_LINEAR, GL_LINEAR, GL_LINEAR};

// Colour equation and factors of one draw mode. The mode number indexes the table directly, so row
// 0 only holds the place of mode 0, for which ApplyRenderState switches blending off.
struct BlendRow {
    GLenum Equation, Src, Dst;
};
// Draw modes 1 to 5; alpha always adds with (ONE, ONE).
const BlendRow kBlendTable[6] = {
    {GL_FUNC_ADD, GL_ONE, GL_ZERO},
    {GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA},
    {GL_FUNC_ADD, GL_SRC_ALPHA, GL_ONE},
    {GL_FUNC_REVERSE_SUBTRACT, GL_SRC_ALPHA, GL_ONE},
    {GL_FUNC_ADD, GL_ZERO, GL_SRC_COLOR},
    {GL_FUNC_ADD, GL_ONE, GL_ONE_MINUS_SRC_COLOR},
};

// Sampling parameters belong to the texture object and not to the unit, so the last value sent is
// kept with the texture and passed in as cached. The texture must already be bound to target on
// the active unit, or another texture gets the value.
void SetTextureParameter(GLenum target, GLenum name, GLint value, GLint& cached) {
    if (cached == value) return;
    glTexParameteri(target, name, value);
    Trace("glTexParameteri", target, name, value);
    cached = value;
}

// A texture name is gone: no unit holds it any more.
void ForgetTextureName(GLuint name) {
    // GL can hand a deleted name out again. An entry still holding the old name would then make
    // the bind helper skip a bind that is needed.
    for (uint32_t u = 0; u < GLHelper::kMaxTextureUnits; ++u) {
        if (GLHelper::m_StateCache.Texture2D[u] == GLint(name)) GLHelper::m_StateCache.Texture2D[u] = 0;
        if (GLHelper::m_StateCache.TextureCube[u] == GLint(name)) GLHelper::m_StateCache.TextureCube[u] = 0;
    }
}

}  // namespace

// Serves the screen-copy requests of the first three texture slots with at most one copy per call.
// The result is either the host's, made by its callback, or m_ScreenCopySurface, which
// ApplyTextures binds later in the same draw.
void Device::RefreshScreenCopy() {
    bool copied = false;
    for (uint32_t slot = 0; slot < 3; ++slot) {
        Texture* texture = const_cast<Texture*>(static_cast<const Texture*>(m_Textures[slot].Texture));
        if (texture == nullptr || !texture->IsRequestedScreenCopy()) continue;
        // Cleared before the test on copied, so a second slot with a request is satisfied by the
        // same copy and does not ask again at the next draw.
        texture->ResetRequestedScreenCopy();
        if (copied) continue;
        copied = true;
        // The bind helpers file a name under the active unit, so the unit is chosen first.
        // ApplyTextures later binds what the shader samples there.
        GLHelper::ActiveTexture(slot);
        if (m_pScreenCopyCallback != nullptr) {
            // True asks the host to make the copy; ApplyTextures calls the same callback with
            // false to get the texture name.
            m_pScreenCopyCallback(true);
            GLHelper::Invalidate();  // the host's copy may have changed any state
            continue;
        }
        GLint viewport[4] = {0, 0, 0, 0};
        glGetIntegerv(GL_VIEWPORT, viewport);
        const GLint width = viewport[2], height = viewport[3];
        // With an unchanged size the existing storage is overwritten in place, which spares GL a
        // new allocation at each refresh.
        if (m_ScreenCopySurface != 0 && width == m_ScreenCopySurfaceWidth && height == m_ScreenCopySurfaceHeight) {
            GLHelper::GLBindTexture_2D(m_ScreenCopySurface);
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
            Trace("glCopyTexSubImage2D", width, height);
            continue;
        }
        if (m_ScreenCopySurface != 0) {
            // Deleting leaves the number in m_ScreenCopySurface, so the cache can still be
            // searched for it before glGenTextures overwrites it.
            glDeleteTextures(1, &m_ScreenCopySurface);
            ForgetTextureName(m_ScreenCopySurface);
        }
        glGenTextures(1, &m_ScreenCopySurface);
        GLHelper::GLBindTexture_2D(m_ScreenCopySurface);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, nullptr);
        // GL's default minifying filter expects mip levels. This texture has level 0 only and
        // would be incomplete without a plain filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Remembered for the size test above: a refresh at 1280 by 720 after one at 1280 by 720
        // reuses the surface, one at 640 by 360 replaces it.
        m_ScreenCopySurfaceWidth = width;
        m_ScreenCopySurfaceHeight = height;
        // Defines level 0 again and fills it from the framebuffer, so a new surface holds the
        // picture at once and needs no second pass through the branch above.
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, width, height, 0);
        Trace("glCopyTexImage2D", width, height);
    }
}

// Clamped and linear whatever the particle asks, with or without sampler
// objects: one rule on ES 2 and ES 3. Without mip levels or repeat, which ES 2
// refuses for sizes that are not powers of two, the texture always samples.
void Device::BindClampedSampling(uint32_t unit, Texture* texture) {
    // A bound sampler object overrides the parameters stored in the texture, so nothing has to be
    // sent to the texture itself.
    if (m_IsSupported_SamplerObject) {
        GLHelper::BindSampler(unit, m_Samplers[kClampedLinearSampler]);
        return;
    }
    // Here the parameters go to whatever is bound to the 2D target of the active unit, so the
    // caller binds the texture first. Its cached values keep repeated draws from sending them
    // again.
    if (texture != nullptr) {
        SetTextureParameter(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE, texture->m_WrapS);
        SetTextureParameter(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE, texture->m_WrapT);
        SetTextureParameter(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR, texture->m_MinFilter);
        SetTextureParameter(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR, texture->m_MagFilter);
        return;
    }
    // A null texture means that no cached values describe the bound name, as with a screen copy,
    // so the four parameters are sent each time.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// Walks the shader's sampler units and binds to each the texture of the slot it reads. Unit and
// slot are different numbers: if SamplerSlots[0] is 2, unit 0 gets the texture of slot 2. The
// special cases come first, and only an ordinary texture with a name reaches the slot's own filter
// and wrap settings.
void Device::ApplyTextures(const Shader* shader) {
    for (uint32_t unit = 0; unit < shader->SamplerCount && unit < Shader::kMaxSamplers; ++unit) {
        const uint32_t slot = shader->SamplerSlots[unit];
        if (slot >= MIRNCore::eTextureVarietyType_Count) continue;
        const TextureSlot& pending = m_Textures[slot];
        // Out-of-range settings are replaced before they serve as indexes: a filter of 7 becomes
        // 3, a wrap of 5 becomes 0, which clamps.
        const uint32_t filter = pending.Filter < 4 ? pending.Filter : 3;
        const uint32_t u = pending.U < 3 ? pending.U : 0;
        const uint32_t v = pending.V < 3 ? pending.V : 0;
        const bool cube = slot == MIRNCore::eTextureVarietyType_Reflection;
        // The slot keeps its texture as const, while SetTextureParameter has to update the
        // sampling values cached in it.
        Texture* texture = const_cast<Texture*>(static_cast<const Texture*>(pending.Texture));
        GLHelper::ActiveTexture(unit);

        // Chooses the target the slot is sampled through, a cube map for reflection and 2D for the
        // others, so the shader's sampler finds a texture of its own kind.
        auto bindDefault = [&]() {
            // The white textures keep their own sampling (no mip levels).
            if (m_IsSupported_SamplerObject) GLHelper::BindSampler(unit, 0);
            if (cube)
                GLHelper::GLBindTexture_CUBE(m_DefaultCubeTexture);
            else
                GLHelper::GLBindTexture_2D(m_DefaultTexture);
        };

        if (texture == nullptr) {
            bindDefault();
            continue;
        }
        // Depth textures ignore the slot's filter and wrap values and use the clamped linear rule.
        if (slot == MIRNCore::eTextureVarietyType_Depth) {
            if (texture->m_Name == 0) continue;
            GLHelper::GLBindTexture_2D(texture->m_Name);
            BindClampedSampling(unit, texture);
            continue;
        }
        if (texture->IsScreenCopy()) {
            // The host's callback returns the GL name carried in a pointer. Without a callback the
            // device's own surface is used, whose name is 0 as long as no copy has been made, and
            // the default texture then takes its place.
            const GLuint name = m_pScreenCopyCallback != nullptr
                                    ? static_cast<GLuint>(reinterpret_cast<uintptr_t>(m_pScreenCopyCallback(false)))
                                    : m_ScreenCopySurface;
            if (name == 0) {
                bindDefault();
                continue;
            }
            GLHelper::GLBindTexture_2D(name);
            // Null is passed because the name bound here is not the one the Texture object
            // describes, so its cached parameters must neither be trusted nor changed.
            BindClampedSampling(unit, nullptr);
            continue;
        }
        if (texture->m_Name == 0) {
            bindDefault();
            continue;
        }
        if (cube)
            GLHelper::GLBindTexture_CUBE(texture->m_Name);
        else
            GLHelper::GLBindTexture_2D(texture->m_Name);
        // A mipmap filter is used only if the texture has further surfaces; with one level the
        // texture would be incomplete and sample as black.
        const uint32_t mip = pending.Mipmap && texture->GetSurfaceCount() > 1 ? 1 : 0;
        if (m_IsSupported_SamplerObject) {
            // Numbers the samplers by 4 filters, 3 wraps for U, 3 for V and 2 mip choices, 0 to
            // 71. Filter 2, U 1, V 0 with mip levels gives 36 + 6 + 0 + 1 = 43. The order must
            // match the one in which m_Samplers was filled.
            const uint32_t index =
                texture->m_UseSamplerState ? filter * 18 + u * 6 + v * 2 + mip : kClampedLinearSampler;
            GLHelper::BindSampler(unit, m_Samplers[index]);
            continue;
        }
        const GLenum target = cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
        if (texture->m_UseSamplerState) {
            // Without sampler objects the same choice is written into the texture, so a texture
            // used by two slots with different settings is changed back and forth between draws.
            SetTextureParameter(target, GL_TEXTURE_MIN_FILTER, kMinFilters[mip][filter], texture->m_MinFilter);
            SetTextureParameter(target, GL_TEXTURE_MAG_FILTER, kMagFilters[filter], texture->m_MagFilter);
            SetTextureParameter(target, GL_TEXTURE_WRAP_S, cube ? GL_REPEAT : kWraps[u], texture->m_WrapS);
            SetTextureParameter(target, GL_TEXTURE_WRAP_T, cube ? GL_REPEAT : kWraps[v], texture->m_WrapT);
        } else {
            // The same clamped linear sampling as the sampler object above.
            SetTextureParameter(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE, texture->m_WrapS);
            SetTextureParameter(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE, texture->m_WrapT);
            SetTextureParameter(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR, texture->m_MinFilter);
            SetTextureParameter(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR, texture->m_MagFilter);
        }
    }
}

// Runs one loop over the vertex and the pixel register tables. Row i of a table belongs to entry i
// of the shader's location array, and the row's kind decides where the values come from. Nothing
// is cached here, so the values are sent at each draw.
void Device::ApplyUniforms(const Shader* shader) {
    // Gathers what differs between the vertex and the pixel side. FirstMatrix is the register at
    // which that side's matrices begin, 0 or 4.
    struct Half {
        const RegisterRow* Table;
        uint32_t Rows;
        const int32_t* Locations;
        float (*Matrices)[16];
        uint32_t FirstMatrix;
        const PointerRegister* Registers;
        uint32_t RegisterCount;
    };
    // The row count is the smaller of the shader's and the table's, which keeps the index inside
    // both arrays.
    const Half halves[2] = {
        {kVertexRegisterTable, shader->VertexUniformCount < kVertexRowCount ? shader->VertexUniformCount : kVertexRowCount,
         shader->VertexUniformLocations, m_VertexMatrices, 0, m_VertexRegisters, kVertexRegisterCount},
        {kPixelRegisterTable, shader->PixelUniformCount < kPixelRowCount ? shader->PixelUniformCount : kPixelRowCount,
         shader->PixelUniformLocations, m_PixelMatrices, 4, m_PixelRegisters, kPixelRegisterCount},
    };
    for (const Half& h : halves) {
        for (uint32_t i = 0; i < h.Rows; ++i) {
            const GLint location = h.Locations[i];
            // GL gives a uniform the location -1 when the linked program does not use it.
            if (location < 0) continue;
            const RegisterRow& row = h.Table[i];
            if (row.Kind == eRegisterKind_Rows) {
                // A matrix fills four registers, so the distance from the first one is divided by
                // 4. Register 8 means matrix (8 - 0) / 4 = 2 on the vertex side and (8 - 4) / 4 =
                // 1 on the pixel side.
                glUniformMatrix4fv(location, 1, GL_FALSE, h.Matrices[(row.Register - h.FirstMatrix) / 4]);
                continue;
            }
            // A register number past the array reads entry 0 and not memory behind it.
            const PointerRegister& r = h.Registers[row.Register < h.RegisterCount ? row.Register : 0];
            if (row.Kind == eRegisterKind_Matrix) {
                glUniformMatrix4fv(location, 1, GL_FALSE, r.Data);
                continue;
            }
            // Never more vectors than the caller's pointer holds.
            const uint32_t count = r.Count < row.Count ? r.Count : row.Count;
            // If the caller gave 3 vectors and the row has room for 8, 3 are sent and the program
            // keeps its former values in the other 5. With none given the whole uniform stays as
            // it was.
            if (count != 0) glUniform4fv(location, count, r.Data);
        }
    }
}

// Works in two passes: the first marks the locations this shader can feed from a stream, the
// second sets their pointers. Locations not marked are switched off in between.
void Device::ApplyVertexAttributes(const Shader* shader) {
    bool wanted[GLHelper::kMaxVertexAttribs] = {};
    const uint32_t maxAttribs = static_cast<uint32_t>(GLHelper::m_MaxVertexAttribs);
    const uint32_t count = shader->VertexLayoutCount < Shader::kMaxVertexLayout ? shader->VertexLayoutCount
                                                                                : Shader::kMaxVertexLayout;
    for (uint32_t i = 0; i < count; ++i) {
        const Shader::VertexAttribute& a = shader->VertexLayout[i];
        // Drops attributes the program does not use (-1), those past the attribute limit and those
        // of a stream other than 0 or 1. The second pass repeats the test before it indexes
        // wanted.
        if (a.Location < 0 || uint32_t(a.Location) >= maxAttribs || a.Stream >= 2) continue;
        if (m_Streams[a.Stream].Buffer != nullptr) wanted[a.Location] = true;
    }
    // An array left on by an earlier shader would still be fetched by the draw, from a buffer that
    // may be too short or gone.
    for (uint32_t i = 0; i < maxAttribs; ++i)
        if (!wanted[i]) GLHelper::EnableVertexAttribArray(i, false);
    for (uint32_t i = 0; i < count; ++i) {
        const Shader::VertexAttribute& a = shader->VertexLayout[i];
        if (a.Location < 0 || uint32_t(a.Location) >= maxAttribs || a.Stream >= 2 || !wanted[a.Location]) continue;
        const Stream& stream = m_Streams[a.Stream];
        // glVertexAttribPointer records the buffer bound at the time of the call, so the bind has
        // to come before it.
        GLHelper::BindArrayBuffer(static_cast<VertexBuffer*>(stream.Buffer)->m_Name);
        // With a buffer bound, GL reads the pointer argument as a byte offset. A stream starting
        // at 256 and an attribute at 12 give 268.
        const uintptr_t offset = uintptr_t(stream.Offset) + a.Offset;
        glVertexAttribPointer(a.Location, a.Count, a.Type, a.Normalized ? GL_TRUE : GL_FALSE, stream.Stride,
                              reinterpret_cast<const void*>(offset));
        GLHelper::EnableVertexAttribArray(a.Location, true);
    }
}

void Device::ApplyRenderState() {
    // Comes first because the host's callback may change GL state, which would undo settings made
    // earlier, and because the copy must not contain the draw that samples it.
    RefreshScreenCopy();

    // The low four bits hold the face mode that DrawWithCulling reads, the bits above them the
    // draw mode: 0x21 is draw mode 2 with face mode 1. The limit of 5 below keeps the index inside
    // the blend table.
    const uint32_t mode = m_CullBlendBits >> 4;
    if (mode == 0) {
        GLHelper::Enable(GL_BLEND, false);
    } else if (mode <= 5) {
        GLHelper::Enable(GL_BLEND, true);
        GLHelper::BlendEquation(kBlendTable[mode].Equation, GL_FUNC_ADD);
        GLHelper::BlendFunc(kBlendTable[mode].Src, kBlendTable[mode].Dst, GL_ONE, GL_ONE);
    }

    // Each flag has four bits and counts as set if any of them is. 0x0110 means test and write
    // without reversal, which gives GL_LEQUAL.
    const bool test = (m_DepthDrawBits >> 4) & 0xF;
    const bool write = (m_DepthDrawBits >> 8) & 0xF;
    const bool reversed = (m_DepthDrawBits >> 12) & 0xF;
    // GL writes depth only while the depth test is enabled, so writing without testing needs the
    // test on with GL_ALWAYS.
    if (test || write) {
        GLHelper::Enable(GL_DEPTH_TEST, true);
        GLHelper::DepthMask(write);
        GLHelper::DepthFunc(!test ? GL_ALWAYS : reversed ? GL_GEQUAL : GL_LEQUAL);
    } else {
        // With the test off GL writes no depth either, so mask and function can stay as they are.
        GLHelper::Enable(GL_DEPTH_TEST, false);
    }

    if (m_pShader == nullptr) return;
    ApplyTextures(m_pShader);
    // glUniform calls act on the program in use, so this must come before ApplyUniforms.
    GLHelper::UseProgram(m_pShader->Program);
    ApplyUniforms(m_pShader);
    ApplyVertexAttributes(m_pShader);
}

// Sets face culling from the low bits of m_CullBlendBits and issues one or two draws. Buffers,
// program and blending must already be set, since a second draw reuses them unchanged.
void Device::DrawWithCulling(GLenum mode, uint32_t count, bool indexed, uint32_t firstIndex) {
    auto draw = [&]() {
        if (indexed) {
            // Turns the index number into a byte offset in the bound index buffer. Indexes take
            // two bytes, so firstIndex 6 becomes 12.
            glDrawElements(mode, count, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(uintptr_t(firstIndex) * 2));
            Trace("glDrawElements", mode, count, firstIndex);
        } else {
            // Starts at vertex 0, because the stream's offset is already part of the attribute
            // pointers.
            glDrawArrays(mode, 0, count);
            Trace("glDrawArrays", mode, count);
        }
    };
    switch (m_CullBlendBits & 0x0F) {
    case MIRNCore::eDrawFaceType_CullBack:
        GLHelper::Enable(GL_CULL_FACE, true);
        GLHelper::CullFace(GL_BACK);
        draw();
        break;
    case MIRNCore::eDrawFaceType_CullFront:
        GLHelper::Enable(GL_CULL_FACE, true);
        GLHelper::CullFace(GL_FRONT);
        draw();
        break;
    case MIRNCore::eDrawFaceType_None:
        GLHelper::Enable(GL_CULL_FACE, false);
        draw();
        break;
    case MIRNCore::eDrawFaceType_BothSides:
        GLHelper::Enable(GL_CULL_FACE, true);
        // The far sides are drawn first and the near sides second, so that with blending the near
        // ones come out on top of the far ones.
        GLHelper::CullFace(GL_FRONT);
        draw();
        GLHelper::CullFace(GL_BACK);
        draw();
        break;
    // An unknown face mode draws nothing.
    default: break;
    }
}

void Device::Draw(MIRNCore::eDrawPrimitiveType type, uint32_t vertexCount) {
    // A particle without a program is not drawn.
    if (m_pShader == nullptr) return;
    GLHelper::BindElementArrayBuffer(0);
    ApplyRenderState();
    // Every type other than a line list is drawn as triangles.
    DrawWithCulling(type == MIRNCore::eDrawPrimitiveType_LineList ? GL_LINES : GL_TRIANGLES, vertexCount, false, 0);
}

void Device::DrawIndexed(MIRNCore::eDrawPrimitiveType type, uint32_t firstIndex, uint32_t indexCount, uint32_t) {
    // Without an index buffer bound, the offset given to glDrawElements would not refer to a
    // buffer, so the draw is dropped here.
    if (m_pShader == nullptr || m_pIndexBuffer == nullptr) return;
    GLHelper::BindElementArrayBuffer(static_cast<IndexBuffer*>(m_pIndexBuffer)->m_Name);
    ApplyRenderState();
    DrawWithCulling(type == MIRNCore::eDrawPrimitiveType_LineList ? GL_LINES : GL_TRIANGLES, indexCount, true,
                    firstIndex);
}

}  // namespace OpenGL
}  // namespace MIRNEngine
