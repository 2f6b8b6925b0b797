/*
 * Holds the sources of the built-in shaders and hands out programs by name, compiling a built-in
 * when it is first asked for. One table pairs each name with its two sources, and listing, lookup
 * and reloading all walk it. A request checks the map first, then compares the context serial of a
 * built-in with the current one, and compiles again when they differ. Programs added by callers
 * share the same map but are returned without that check. The sources carry no precision
 * statements, since GLProgram adds them while compiling.
 */
#include "gl/GLProgramCache.h"

#include "base/Log.h"
#include "gl/GLContext.h"

namespace engine {
namespace {

// Vertex colours arrive as normalised bytes; textures are premultiplied, so
// multiplying texture by colour keeps premultiplication.
const char* kPositionTextureColorVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// Applies the projection alone, so any model-view transform must already be in the vertices. Its
// varyings must keep matching the colour, alpha-test and grayscale fragment shaders it is paired
// with.
const char* kPositionTextureColorNoMVPVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* kPositionTextureColorFrag = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// Tests the texture's own alpha, before the vertex colour, so fading a sprite does not change the
// shape it cuts. Equal values are dropped: with u_alphaValue 0.5, a texel alpha of 0.5 is
// discarded and 0.6 is drawn. GL starts the uniform at 0, which drops only fully transparent
// texels.
const char* kAlphaTestFrag = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaValue;
void main() {
    vec4 texColor = texture2D(u_texture, v_texCoord);
    if (texColor.a <= u_alphaValue)
        discard;
    gl_FragColor = v_color * texColor;
}
)";

// Rec. 601 luma weights.
const char* kGrayScaleFrag = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    vec4 texColor = texture2D(u_texture, v_texCoord);
    float luminance = dot(texColor.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = v_color * vec4(luminance, luminance, luminance, texColor.a);
}
)";

const char* kPositionColorVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_color;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
}
)";

const char* kPositionColorNoMVPVert = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying vec4 v_color;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_color = a_color;
}
)";

const char* kPositionColorFrag = R"(
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

const char* kPositionTextureUColorVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

// u_color has no alpha, so the 1.0 keeps the texture's alpha as it is. Until the uniform is set it
// is zero, and the texture draws black.
const char* kPositionTextureUColorFrag = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec3 u_color;
void main() {
    gl_FragColor = vec4(u_color, 1.0) * texture2D(u_texture, v_texCoord);
}
)";

struct Builtin {
    const char* name;
    const char* vertex;
    const char* fragment;
};

// A new built-in needs only a row here. Names must be unique, because the lookup stops at the
// first match.
const Builtin kBuiltins[] = {
    {GLProgramCache::SHADER_POSITION_TEXTURE_COLOR, kPositionTextureColorVert, kPositionTextureColorFrag},
    {GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_NO_MVP, kPositionTextureColorNoMVPVert, kPositionTextureColorFrag},
    {GLProgramCache::SHADER_POSITION_COLOR, kPositionColorVert, kPositionColorFrag},
    {GLProgramCache::SHADER_POSITION_COLOR_NO_MVP, kPositionColorNoMVPVert, kPositionColorFrag},
    {GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST, kPositionTextureColorVert, kAlphaTestFrag},
    {GLProgramCache::SHADER_POSITION_TEXTURE_COLOR_ALPHA_TEST_NO_MVP, kPositionTextureColorNoMVPVert, kAlphaTestFrag},
    {GLProgramCache::SHADER_GRAYSCALE, kPositionTextureColorNoMVPVert, kGrayScaleFrag},
    {GLProgramCache::SHADER_POSITION_TEXTURE_U_COLOR, kPositionTextureUColorVert, kPositionTextureUColorFrag},
};

GLProgramCache* g_instance = nullptr;

}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
    if (!g_instance) g_instance = new GLProgramCache();
    return g_instance;
}

// A later getInstance starts again with an empty cache; pointers kept from before this call are no
// longer valid.
void GLProgramCache::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

const std::vector<std::string>& GLProgramCache::builtinNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> v;
        for (const Builtin& b : kBuiltins) v.emplace_back(b.name);
        return v;
    }();
    return names;
}

// The outputs are written only on a match, so callers should set them beforehand, as getGLProgram
// does.
bool GLProgramCache::builtinSources(const std::string& name, const char** vertex, const char** fragment) {
    for (const Builtin& b : kBuiltins) {
        if (name == b.name) {
            *vertex = b.vertex;
            *fragment = b.fragment;
            return true;
        }
    }
    return false;
}

// A built-in made under serial 1 and requested under serial 2 is compiled anew and stored under
// its name. A caller's program added under a built-in name is held to the same test, and gives way
// to the built-in sources once the context differs.
GLProgram* GLProgramCache::getGLProgram(const std::string& name) {
    GLProgram* cached = _programs.at(name);
    const char* vertex = nullptr;
    const char* fragment = nullptr;
    const bool builtin = builtinSources(name, &vertex, &fragment);
    // A built-in made under another context is useless in this one.
    if (cached && (!builtin || cached->getContextSerial() == GLContext::currentSerial())) return cached;
    if (!builtin) return nullptr;
    if (!GLContext::hasCurrent()) {
        ENGINE_LOGE("GLProgram", "program %s requested without a current GL context", name.c_str());
        return nullptr;
    }
    GLProgram* program = GLProgram::createWithByteArrays(vertex, fragment);
    // A failure is not stored, so the next request tries to compile again.
    if (!program) return nullptr;
    _programs.insert(name, program);
    return program;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& name) {
    if (program) _programs.insert(name, program);
}

void GLProgramCache::removeGLProgram(const std::string& name) { _programs.erase(name); }

void GLProgramCache::removeAllGLPrograms() { _programs.clear(); }

// Only the names in the table are dropped; programs that callers added under other names stay,
// unlike with removeAllGLPrograms.
void GLProgramCache::reloadDefaultGLPrograms() {
    for (const Builtin& b : kBuiltins) _programs.erase(b.name);
}

}  // namespace engine
