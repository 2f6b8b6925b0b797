/*
 * Puts a sprite under one of two programs that share the engine's vertex source and differ in the
 * fragment source. Both set calls fetch their program through cachedProgram, which compiles it on
 * a miss, and pass it to install, which gives the sprite a program state of its own. The sepia
 * path then writes its tone into that state, so sprites sharing the program can have different
 * tones.
 */
#include "script/ScriptShaders.h"

#include "base/Log.h"
#include "gl/GLContext.h"
#include "gl/GLProgram.h"
#include "gl/GLProgramCache.h"
#include "gl/GLProgramState.h"
#include "nodes/Sprite.h"

namespace {

const char* const kSepiaFragment = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec3 u_color;
void main() {
    vec4 c = v_color * texture2D(u_texture, v_texCoord);
    float g = (c.r + c.g + c.b) / 3.0;
    gl_FragColor = vec4(u_color * g, c.a);
}
)";

// The cached program, built in the current context when the cache has none
// from it (a program of another context names nothing here).
// The engine's world-space textured-colour program gives the shared vertex
// program and the plain fragment program.
const char* builtinSource(bool fragment) {
    const char* vertex = nullptr;
    const char* plain = nullptr;
    engine::GLProgramCache::builtinSources(engine::GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP, &vertex, &plain);
    return fragment ? plain : vertex;
}

// A cached program counts only if its serial matches: one built under serial 1 is passed over
// under serial 2, compiled again and stored under the same name.
engine::GLProgram* cachedProgram(const char* name, const char* fragment) {
    if (!fragment) return nullptr;
    engine::GLProgramCache* cache = engine::GLProgramCache::getInstance();
    const uint64_t serial = engine::GLContext::currentSerial();
    if (serial == 0) return nullptr;
    engine::GLProgram* program = cache->getGLProgram(name);
    if (program && program->getContextSerial() == serial) return program;
    program = engine::GLProgram::createWithByteArrays(builtinSource(false), fragment);
    if (!program) {
        ENGINE_LOGE("ScriptShader", "program %s cannot be built", name);
        return nullptr;
    }
    cache->addGLProgram(program, name);
    return program;
}

engine::GLProgramState* install(engine::Node* node, engine::GLProgram* program) {
    // The cast gives null for a null node as well as for a node of another type, so both end in a
    // null state.
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite || !program) return nullptr;
    engine::GLProgramState* state = engine::GLProgramState::create(program);
    sprite->setGLProgramState(state);
    return state;
}

}  // namespace

engine::GLProgram* CBaseShader::getProgram() { return cachedProgram(kProgramName, builtinSource(true)); }

engine::GLProgramState* CBaseShader::set(engine::Node* node) { return install(node, getProgram()); }

engine::GLProgram* CSepiaShader::getProgram() { return cachedProgram(kProgramName, kSepiaFragment); }

engine::GLProgramState* CSepiaShader::set(engine::Node* node, const engine::Vec3& colour) {
    engine::GLProgramState* state = install(node, getProgram());
    if (state) state->setUniformVec3(engine::GLProgram::UNIFORM_NAME_COLOR, colour);
    return state;
}
