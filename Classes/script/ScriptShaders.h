#pragma once
#include "base/Types.h"

namespace engine { class GLProgram; class GLProgramState; class Node; }

// The picture shaders of the scripts: one vertex program (projection times
// the world-space vertex, colour and texture coordinate passed on) under a
// plain textured-colour fragment program or the sepia one. Each program is
// compiled once per GL context and kept in the program cache.
class CBaseShader {
public:
    static constexpr const char* kProgramName = "ScriptBaseShader";
    // The node (a sprite) draws through the plain program; its new program
    // state, or null when it is no sprite or the program cannot be built.
    static engine::GLProgramState* set(engine::Node* node);
    static engine::GLProgram* getProgram();
};

// Grey of the picture (the mean of red, green and blue) times the tone in
// "u_color"; the alpha is kept.
class CSepiaShader {
public:
    static constexpr const char* kProgramName = "ScriptSepiaShader";
    static engine::GLProgramState* set(engine::Node* node, const engine::Vec3& colour);
    static engine::GLProgram* getProgram();
};
