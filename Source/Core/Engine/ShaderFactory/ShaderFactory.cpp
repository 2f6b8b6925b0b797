/*
 * Maps a platform type to a GLSL dialect and passes the key to a temporary OpenGL::Factory of that
 * dialect. Both entry points empty the text before the mapping, so a refused platform yields false
 * and an empty text.
 */
#include "Core/Engine/ShaderFactory/ShaderFactory.h"

namespace MIRNShaderFactory {
namespace {

// Both ES platforms share one dialect. An unlisted value returns false and leaves type unset, so
// callers must check the result before using it.
bool ShaderTypeOf(ShaderFactory::ePlatformType platform, OpenGL::Factory::eShaderType& type) {
    switch (platform) {
    case ShaderFactory::ePlatformType_OpenGL120: type = OpenGL::Factory::eShaderType_GLSL120; return true;
    case ShaderFactory::ePlatformType_OpenGL140: type = OpenGL::Factory::eShaderType_GLSL140; return true;
    case ShaderFactory::ePlatformType_OpenGLES:
    case ShaderFactory::ePlatformType_OpenGLES3: type = OpenGL::Factory::eShaderType_GLSLES; return true;
    }
    return false;
}

}  // namespace

bool ShaderFactory::GetVertexShaderCode(ePlatformType platform, const MIRNCore::ShaderCreationParameter& key,
                                        FixedText& text) {
    text.Reset();
    OpenGL::Factory::eShaderType type;
    if (!ShaderTypeOf(platform, type)) return false;
    return OpenGL::Factory(type).GetVertexShaderCode(key, text);
}

bool ShaderFactory::GetPixelShaderCode(ePlatformType platform, const MIRNCore::ShaderCreationParameter& key, bool,
                                       FixedText& text) {
    text.Reset();
    OpenGL::Factory::eShaderType type;
    if (!ShaderTypeOf(platform, type)) return false;
    return OpenGL::Factory(type).GetPixelShaderCode(key, text);
}

}  // namespace MIRNShaderFactory
