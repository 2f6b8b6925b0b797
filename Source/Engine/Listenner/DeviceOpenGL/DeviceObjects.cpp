/*
 * Sets up the GL objects' records and, in the destructors, gives back their GL names and takes
 * their bytes off the device's memory counts. The destructors call GL, so they must run where the
 * context is current.
 */
#include "Engine/Listenner/DeviceOpenGL/DeviceObjects.h"

#include <cstring>

#include "Engine/Allocator.h"

namespace MIRNEngine {
namespace OpenGL {

Texture::Texture(GraphicsDeviceBase* device, GLuint name, uint32_t surfaceCount, bool useSamplerState,
                 bool isExternal, uint32_t countedBytes)
    : DeviceObject(device),
      m_Name(name),
      m_SurfaceCount(surfaceCount),
      m_UseSamplerState(useSamplerState),
      m_IsExternal(isExternal),
      m_MinFilter(-1),
      m_MagFilter(-1),
      m_WrapS(-1),
      m_WrapT(-1),
      m_Anisotropy(-1.0f),
      m_CountedBytes(countedBytes) {}

Texture::~Texture() {
    // Widened to signed before the minus: negating an unsigned 4096 would give 4294963200 and
    // raise the count.
    m_pDevice->AddTextureMemory(-int64_t(m_CountedBytes));
    if (!m_IsExternal && m_Name != 0) glDeleteTextures(1, &m_Name);
}

// Neither owns a GL name: the screen copy samples the device's surface or the
// host's, the depth texture the host's depth texture.
ScreenCopyTexture::ScreenCopyTexture(GraphicsDeviceBase* device)
    : Texture(device, 0, 1, false, true, 0), m_IsRequestedScreenCopy(false) {
    // Recorded as already in place, though no GL call is made here.
    m_MinFilter = m_MagFilter = GL_LINEAR;
    m_WrapS = m_WrapT = GL_CLAMP_TO_EDGE;
}

DepthTexture::DepthTexture(GraphicsDeviceBase* device) : Texture(device, 0, 1, false, true, 0) {
    m_MinFilter = m_MagFilter = GL_NEAREST;
    m_WrapS = m_WrapT = GL_CLAMP_TO_EDGE;
}

template <GLenum Target>
Buffer<Target>::~Buffer() {
    if (Target == GL_ARRAY_BUFFER)
        m_pDevice->AddVertexMemory(-int64_t(m_Size));
    else
        m_pDevice->AddIndexMemory(-int64_t(m_Size));
    if (m_Name != 0) glDeleteBuffers(1, &m_Name);
    Allocator::Deallocate(m_pShadow);
}

// The destructor's body is only in this file, so both targets are instantiated here for the
// linker.
template class Buffer<GL_ARRAY_BUFFER>;
template class Buffer<GL_ELEMENT_ARRAY_BUFFER>;

Shader::Shader(GraphicsDeviceBase* device, GLuint program)
    : DeviceObject(device), VertexLayoutCount(0), VertexUniformCount(0), PixelUniformCount(0), SamplerCount(0),
      Program(program) {
    // All bits set makes each Location read as -1, so a record that is never filled counts as an
    // absent attribute.
    std::memset(VertexLayout, 0xFF, sizeof VertexLayout);
    for (int32_t& l : VertexUniformLocations) l = -1;
    for (int32_t& l : PixelUniformLocations) l = -1;
    for (uint32_t& s : SamplerSlots) s = 0xFFFFFFFFu;
}

Shader::~Shader() {
    if (Program != 0) glDeleteProgram(Program);
}

}  // namespace OpenGL
}  // namespace MIRNEngine
