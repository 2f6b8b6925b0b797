/*
 * Turns a vertex and a fragment source into a linked GL program and sets its uniforms. Control
 * runs through compile, link and updateUniforms in that order; extra attribute bindings belong
 * between the first two, because GL applies them only at link time. A failed compile or link
 * leaves the object without GL names and with the reason in _errorLog. Uniform locations are
 * looked up once per link and then served from a map. The context serial noted in compile later
 * decides whether the destructor may delete the names.
 */
#include "gl/GLProgram.h"

#include <vector>
#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "gl/GLContext.h"
#include "gl/GLHeaders.h"
#include "gl/GLStateCache.h"
#include "texture/ResourceFile.h"

namespace engine {
namespace {
const char* kTag = "GLProgram";

// Shader and program logs: glGet{Shader,Program}iv with the matching InfoLog call.
template <typename GetIv, typename GetLog>
std::string infoLog(GLuint object, GetIv getIv, GetLog getLog) {
    // GL counts the terminating NUL in this length, so 1 means an empty log just as 0 does.
    GLint length = 0;
    getIv(object, GL_INFO_LOG_LENGTH, &length);
    if (length <= 1) return "";
    std::vector<char> log(static_cast<size_t>(length));
    getLog(object, length, nullptr, log.data());
    return std::string(log.data());
}
}  // namespace

GLProgram* GLProgram::createWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    auto* program = new GLProgram();
    return autoreleasedIf(program, program->initWithByteArrays(vertexSource, fragmentSource));
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    auto* program = new GLProgram();
    return autoreleasedIf(program, program->initWithFilenames(vertexFile, fragmentFile));
}

GLProgram::GLProgram() = default;

GLProgram::~GLProgram() { destroy(); }

// sameContext is the caller's word that the names belong to the current context, which skips the
// serial test. The destructor and compile leave it false, since either may run long after the
// names were made.
void GLProgram::destroy(bool sameContext) {
    // A name made in another (or a destroyed) context must not be deleted
    // here; that context takes its names with it.
    if (sameContext || GLContext::isCurrentSerial(_contextSerial)) {
        if (_vertexShader) glDeleteShader(_vertexShader);
        if (_fragmentShader) glDeleteShader(_fragmentShader);
        if (_program) {
            // The state cache hears of the deletion first, because GL may give the same number to
            // a later program.
            GLStateCache::shared().deleteProgram(_program);
            glDeleteProgram(_program);
        }
    }
    // The names are forgotten even when they were not deleted, so a second call does nothing.
    // _errorLog is left alone, which lets the failure paths set it before calling this.
    _vertexShader = _fragmentShader = _program = 0;
    _linked = false;
    _uniformLocations.clear();
}

// ES gives fragment shaders no default float precision, so one without this header must declare
// its own. Standing ahead of the body, the header still lets a later precision statement in the
// source win.
std::string GLProgram::addPrecisionHeader(const std::string& source, bool fragment) {
    const std::string header = fragment ? "#ifdef GL_ES\nprecision mediump float;\n#endif\n"
                                        : "#ifdef GL_ES\nprecision highp float;\n#endif\n";
    // "#version" must stay the first line.
    size_t start = source.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && source.compare(start, 8, "#version") == 0) {
        // For "#version 100\nvoid main..." the newline is at index 12, so the first 13 characters
        // stay in front, then come the header and the rest from index 13.
        size_t eol = source.find('\n', start);
        if (eol == std::string::npos) return source + "\n" + header;
        return source.substr(0, eol + 1) + header + source.substr(eol + 1);
    }
    return header + source;
}

// On success the new shader name is in *shader; on failure *shader is 0, so the destroy that
// follows in compile does not delete it again.
bool GLProgram::compileShader(unsigned int* shader, unsigned int type, const char* source) {
    const bool fragment = type == GL_FRAGMENT_SHADER;
    const std::string text = addPrecisionHeader(source, fragment);
    *shader = glCreateShader(type);
    const char* sources[] = {text.c_str()};
    glShaderSource(*shader, 1, sources, nullptr);
    glCompileShader(*shader);
    GLint status = GL_FALSE;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    if (status != GL_TRUE) {
        _errorLog = std::string(fragment ? "fragment" : "vertex") + " shader: " +
                    infoLog(*shader, glGetShaderiv, glGetShaderInfoLog);
        ENGINE_LOGE(kTag, "compile failed: %s", _errorLog.c_str());
        glDeleteShader(*shader);
        *shader = 0;
        return false;
    }
    return true;
}

bool GLProgram::compile(const char* vertexSource, const char* fragmentSource) {
    // Whatever was built before goes first, so even a call with a null source leaves the object
    // empty.
    destroy();
    _errorLog.clear();
    if (!vertexSource || !fragmentSource) {
        _errorLog = "missing shader source";
        ENGINE_LOGE(kTag, "%s", _errorLog.c_str());
        return false;
    }
    if (!GLContext::hasCurrent()) {
        _errorLog = "no current GL context";
        ENGINE_LOGE(kTag, "cannot compile: %s", _errorLog.c_str());
        return false;
    }
    // Noted before the first name is created. It is 0 when the current context was made outside
    // GLContext.
    _contextSerial = GLContext::currentSerial();
    if (!compileShader(&_vertexShader, GL_VERTEX_SHADER, vertexSource) ||
        !compileShader(&_fragmentShader, GL_FRAGMENT_SHADER, fragmentSource)) {
        // A context was found current above and the names were just made in it. Passing true
        // matters when the serial is 0, which isCurrentSerial always refuses.
        destroy(true);
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, _vertexShader);
    glAttachShader(_program, _fragmentShader);
    // The names are bound whether or not the shaders declare them; GL accepts a binding for an
    // absent attribute.
    bindAttribLocation(ATTRIBUTE_NAME_POSITION, VERTEX_ATTRIB_POSITION);
    bindAttribLocation(ATTRIBUTE_NAME_COLOR, VERTEX_ATTRIB_COLOR);
    bindAttribLocation(ATTRIBUTE_NAME_TEX_COORD, VERTEX_ATTRIB_TEX_COORD);
    return true;
}

void GLProgram::bindAttribLocation(const std::string& name, unsigned int index) {
    if (_program) glBindAttribLocation(_program, index, name.c_str());
}

bool GLProgram::link() {
    if (!_program) {
        // After a failed compile the log already holds the real cause, so it is kept.
        if (_errorLog.empty()) _errorLog = "nothing compiled";
        return false;
    }
    glLinkProgram(_program);
    GLint status = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &status);
    // The shaders are no longer needed once linked (or once linking failed).
    glDetachShader(_program, _vertexShader);
    // A shader that is still attached is only marked for deletion, so both are detached before
    // they are deleted.
    glDetachShader(_program, _fragmentShader);
    glDeleteShader(_vertexShader);
    glDeleteShader(_fragmentShader);
    _vertexShader = _fragmentShader = 0;
    if (status != GL_TRUE) {
        _errorLog = "link: " + infoLog(_program, glGetProgramiv, glGetProgramInfoLog);
        ENGINE_LOGE(kTag, "link failed: %s", _errorLog.c_str());
        destroy(true);
        return false;
    }
    _linked = true;
    // Locations belong to one link result; those from an earlier link may point at other uniforms.
    _uniformLocations.clear();
    return true;
}

void GLProgram::updateUniforms() {
    if (!_linked) return;
    _uniformLocations.clear();
    // The results are dropped on purpose: each call stores its location in the map, including -1
    // for a uniform the program lacks.
    for (const char* name : {UNIFORM_NAME_P_MATRIX, UNIFORM_NAME_MV_MATRIX, UNIFORM_NAME_MVP_MATRIX,
                             UNIFORM_NAME_SAMPLER, UNIFORM_NAME_ALPHA_TEST_VALUE, UNIFORM_NAME_COLOR})
        getUniformLocation(name);
    const int sampler = getUniformLocation(UNIFORM_NAME_SAMPLER);
    if (sampler >= 0) {
        // glUniform1i writes to the program in use, so this one must be made current first. It
        // stays in use afterwards.
        use();
        glUniform1i(sampler, 0);
    }
}

bool GLProgram::initWithByteArrays(const char* vertexSource, const char* fragmentSource) {
    if (!compile(vertexSource, fragmentSource) || !link()) return false;
    updateUniforms();
    return true;
}

// Both files are read before anything is compiled, so a read failure leaves an earlier program of
// this object as it was.
bool GLProgram::initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    std::string vertex, fragment;
    if (!resource::readTextFile(vertexFile, &vertex)) {
        _errorLog = "cannot read " + vertexFile;
        ENGINE_LOGE(kTag, "%s", _errorLog.c_str());
        return false;
    }
    if (!resource::readTextFile(fragmentFile, &fragment)) {
        _errorLog = "cannot read " + fragmentFile;
        ENGINE_LOGE(kTag, "%s", _errorLog.c_str());
        return false;
    }
    return initWithByteArrays(vertex.c_str(), fragment.c_str());
}

void GLProgram::use() {
    if (_program) GLStateCache::shared().useProgram(_program);
}

// A miss is remembered too: the first request for an absent name asks GL and stores -1, and later
// ones are answered from the map. Before linking, -1 is returned without being stored.
int GLProgram::getUniformLocation(const std::string& name) const {
    if (!_linked) return -1;
    auto it = _uniformLocations.find(name);
    if (it != _uniformLocations.end()) return it->second;
    const int location = glGetUniformLocation(_program, name.c_str());
    _uniformLocations.emplace(name, location);
    return location;
}

int GLProgram::getAttribLocation(const std::string& name) const {
    return _linked ? glGetAttribLocation(_program, name.c_str()) : -1;
}

void GLProgram::setUniformLocationWith1i(int location, int value) {
    if (location >= 0) glUniform1i(location, value);
}
void GLProgram::setUniformLocationWith1f(int location, float value) {
    if (location >= 0) glUniform1f(location, value);
}
void GLProgram::setUniformLocationWith2f(int location, float x, float y) {
    if (location >= 0) glUniform2f(location, x, y);
}
void GLProgram::setUniformLocationWith3f(int location, float x, float y, float z) {
    if (location >= 0) glUniform3f(location, x, y, z);
}
void GLProgram::setUniformLocationWith4f(int location, float x, float y, float z, float w) {
    if (location >= 0) glUniform4f(location, x, y, z, w);
}
// count is the number of 4x4 matrices, so matrix must hold 16 * count floats. GL_FALSE hands them
// over untransposed, in column-major order.
void GLProgram::setUniformLocationWithMatrix4fv(int location, const float* matrix, unsigned int count) {
    if (location >= 0) glUniformMatrix4fv(location, static_cast<GLsizei>(count), GL_FALSE, matrix);
}

// The location is checked before use(), so an unknown name leaves the program in use unchanged.
// The overloads below follow the same order.
bool GLProgram::setUniform(const std::string& name, int value) {
    const int location = getUniformLocation(name);
    if (location < 0) return false;
    use();
    glUniform1i(location, value);
    return true;
}
bool GLProgram::setUniform(const std::string& name, float value) {
    const int location = getUniformLocation(name);
    if (location < 0) return false;
    use();
    glUniform1f(location, value);
    return true;
}
bool GLProgram::setUniform(const std::string& name, const Vec2& v) {
    const int location = getUniformLocation(name);
    if (location < 0) return false;
    use();
    glUniform2f(location, v.x, v.y);
    return true;
}
bool GLProgram::setUniform(const std::string& name, const Vec3& v) {
    const int location = getUniformLocation(name);
    if (location < 0) return false;
    use();
    glUniform3f(location, v.x, v.y, v.z);
    return true;
}
bool GLProgram::setUniform(const std::string& name, const Vec4& v) {
    const int location = getUniformLocation(name);
    if (location < 0) return false;
    use();
    glUniform4f(location, v.x, v.y, v.z, v.w);
    return true;
}
bool GLProgram::setUniform(const std::string& name, const Mat4& m) {
    const int location = getUniformLocation(name);
    if (location < 0) return false;
    use();
    glUniformMatrix4fv(location, 1, GL_FALSE, m.m);
    return true;
}

// Calls use() once and then sets by location, instead of going through setUniform for each matrix.
// Undeclared ones give -1 and are skipped by the setter.
void GLProgram::setUniformsForBuiltins(const Mat4& projection, const Mat4& modelView) {
    if (!_linked) return;
    use();
    setUniformLocationWithMatrix4fv(getUniformLocation(UNIFORM_NAME_P_MATRIX), projection.m);
    setUniformLocationWithMatrix4fv(getUniformLocation(UNIFORM_NAME_MV_MATRIX), modelView.m);
    const int mvp = getUniformLocation(UNIFORM_NAME_MVP_MATRIX);
    // The matrix product is worked out only for programs that declare it; the NO_MVP built-ins
    // avoid that cost.
    if (mvp >= 0) {
        const Mat4 product = projection * modelView;
        setUniformLocationWithMatrix4fv(mvp, product.m);
    }
}

}  // namespace engine
