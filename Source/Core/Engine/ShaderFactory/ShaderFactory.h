#pragma once
// GLSL text of a particle's program, generated from its shader key as a fixed
// sequence of literal pieces (no templating, no formatting).
#include <cstdint>

#include "Core/Engine/Graphics/ShaderCreationParameter.h"
#include "Core/Engine/ShaderFactory/FixedText.h"

namespace MIRNShaderFactory {

class ShaderFactory {
public:
    enum ePlatformType : uint32_t {
        ePlatformType_OpenGL120 = 3,
        ePlatformType_OpenGL140 = 4,
        ePlatformType_OpenGLES = 5,
        ePlatformType_OpenGLES3 = 6,
    };
    // True when a whole text was written; other platform types write an
    // empty text (which then fails to compile).
    static bool GetVertexShaderCode(ePlatformType platform, const MIRNCore::ShaderCreationParameter& key,
                                    FixedText& text);
    static bool GetPixelShaderCode(ePlatformType platform, const MIRNCore::ShaderCreationParameter& key,
                                   bool unused, FixedText& text);
    // No precompiled binaries exist.
    static void GetGPUShaderBinary() {}
    static void GetFluidShaderBinary() {}
};

namespace OpenGL {

class Factory {
public:
    enum eShaderType : uint32_t {
        eShaderType_GLSL120 = 0,
        eShaderType_GLSL140 = 1,
        eShaderType_GLSLES = 2,
    };
    explicit Factory(eShaderType type) : m_Type(type) {}
    bool GetVertexShaderCode(const MIRNCore::ShaderCreationParameter& key, FixedText& text) const;
    bool GetPixelShaderCode(const MIRNCore::ShaderCreationParameter& key, FixedText& text) const;

private:
    eShaderType m_Type;
};

// The fragment text's parts, each appended by one function.
namespace Pixel {
void CreationUV(const MIRNCore::ShaderCreationParameter& key, FixedText& text);
void CreationModelUV(const MIRNCore::ShaderCreationParameter& key, FixedText& text);
void Palette(const MIRNCore::ShaderCreationParameter& key, FixedText& text);
void Color2(const MIRNCore::ShaderCreationParameter& key, FixedText& text);
void Color3(const MIRNCore::ShaderCreationParameter& key, FixedText& text);
void Distortion1(const MIRNCore::ShaderCreationParameter& key, FixedText& text);
void Distortion2(const MIRNCore::ShaderCreationParameter& key, FixedText& text);
void Normal(const MIRNCore::ShaderCreationParameter& key, FixedText& text);
void ReflectionFalloffLighting(const MIRNCore::ShaderCreationParameter& key, FixedText& text);
}  // namespace Pixel

// UV group of a key: 0 none, 1 sets 1-2, 2 sets 1-4, 3 sets 1-6 (a count of 7 is none).
inline uint32_t UvGroup(uint32_t uvSetCount) { return uvSetCount >= 1 && uvSetCount <= 6 ? (uvSetCount + 1) / 2 : 0; }

}  // namespace OpenGL
}  // namespace MIRNShaderFactory
