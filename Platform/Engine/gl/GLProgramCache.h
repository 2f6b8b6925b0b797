#pragma once
#include <string>
#include <vector>
#include "base/RefMap.h"
#include "gl/GLProgram.h"

namespace engine {

// Programs by name. The built-in programs are compiled on first request in
// the current context (never at start-up) and again when requested from a
// different context than they were made in.
class GLProgramCache {
public:
    // position + texcoord + colour; u_MVPMatrix.
    static constexpr const char* SHADER_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
    // position + texcoord + colour; vertices already in world space, u_PMatrix.
    static constexpr const char* SHADER_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
    // position + colour; u_MVPMatrix.
    static constexpr const char* SHADER_POSITION_COLOR = "ShaderPositionColor";
    // position + colour, world space; u_PMatrix.
    static constexpr const char* SHADER_POSITION_COLOR_NO_MVP = "ShaderPositionColor_noMVP";
    // as position-texture-colour, discarding fragments whose texture alpha is
    // not above u_alphaValue (stencil masks).
    static constexpr const char* SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST = "ShaderPositionTextureColorAlphaTest";
    // the same with world-space vertices; u_PMatrix (batched sprites as stencils).
    static constexpr const char* SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST_NO_MVP = "ShaderPositionTextureColorAlphaTest_noMVP";
    // luminance of the texture times the vertex colour, world space; u_PMatrix.
    static constexpr const char* SHADER_GRAYSCALE = "ShaderGrayScale";
    // position + texcoord, texture times vec3 u_color; u_MVPMatrix.
    static constexpr const char* SHADER_POSITION_TEXTURE_U_COLOR = "ShaderPositionTexture_uColor";

    static GLProgramCache* getInstance();
    static void destroyInstance();

    // nullptr for an unknown name or when the program cannot be built (no
    // current context, compile error).
    GLProgram* getGLProgram(const std::string& name);
    void addGLProgram(GLProgram* program, const std::string& name);
    void removeGLProgram(const std::string& name);
    void removeAllGLPrograms();
    // Drops the built-ins so the next request compiles them in the current
    // context (after the context was recreated).
    void reloadDefaultGLPrograms();

    static const std::vector<std::string>& builtinNames();
    // Sources of a built-in program; false for an unknown name.
    static bool builtinSources(const std::string& name, const char** vertex, const char** fragment);

private:
    GLProgramCache() = default;
    RefMap<std::string, GLProgram> _programs;
};

}  // namespace engine
