#pragma once
#include <string>
#include <unordered_map>
#include "base/Ref.h"
#include "base/Types.h"

namespace engine {

// A linked vertex + fragment shader pair. Every program binds the engine's
// fixed attribute locations before linking, so one vertex layout serves all.
class GLProgram : public Ref {
public:
    enum VertexAttrib : unsigned int {
        VERTEX_ATTRIB_POSITION = 0,
        VERTEX_ATTRIB_COLOR = 1,
        VERTEX_ATTRIB_TEX_COORD = 2,
        VERTEX_ATTRIB_MAX = 3,
    };
    // Attribute names bound to the locations above.
    static constexpr const char* ATTRIBUTE_NAME_POSITION = "a_position";
    static constexpr const char* ATTRIBUTE_NAME_COLOR = "a_color";
    static constexpr const char* ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";
    // Uniforms the engine fills itself when a program declares them.
    static constexpr const char* UNIFORM_NAME_P_MATRIX = "u_PMatrix";     // projection
    static constexpr const char* UNIFORM_NAME_MV_MATRIX = "u_MVMatrix";   // model-view
    static constexpr const char* UNIFORM_NAME_MVP_MATRIX = "u_MVPMatrix"; // projection * model-view
    static constexpr const char* UNIFORM_NAME_SAMPLER = "u_texture";      // texture unit 0
    static constexpr const char* UNIFORM_NAME_ALPHA_TEST_VALUE = "u_alphaValue";
    static constexpr const char* UNIFORM_NAME_COLOR = "u_color";          // vec3

    // Compiled, linked and with its built-in uniforms looked up; nullptr
    // (with the info log written to the engine log) on any failure.
    // Returned autoreleased.
    static GLProgram* createWithByteArrays(const char* vertexSource, const char* fragmentSource);
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);

    GLProgram();
    ~GLProgram() override;

    // The three steps, for callers that bind extra attributes before linking:
    // compile() creates the shaders and program and binds the fixed
    // attribute locations; link() links; updateUniforms() caches the
    // built-in uniform locations and points the sampler at unit 0.
    bool compile(const char* vertexSource, const char* fragmentSource);
    void bindAttribLocation(const std::string& name, unsigned int index);
    bool link();
    void updateUniforms();
    // All three; false on failure.
    bool initWithByteArrays(const char* vertexSource, const char* fragmentSource);
    bool initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);

    unsigned int getProgram() const { return _program; }
    bool isLinked() const { return _linked; }
    // Compile or link log of the last failure ("" after success).
    const std::string& getErrorLog() const { return _errorLog; }
    // Serial of the GLContext the program was made in (0: unknown).
    uint64_t getContextSerial() const { return _contextSerial; }

    // Makes the program current through the state cache.
    void use();

    // -1 when the program has no such active uniform/attribute.
    int getUniformLocation(const std::string& name) const;
    int getAttribLocation(const std::string& name) const;
    bool hasUniform(const std::string& name) const { return getUniformLocation(name) >= 0; }

    // By location; the program must be in use. A location of -1 is ignored.
    void setUniformLocationWith1i(int location, int value);
    void setUniformLocationWith1f(int location, float value);
    void setUniformLocationWith2f(int location, float x, float y);
    void setUniformLocationWith3f(int location, float x, float y, float z);
    void setUniformLocationWith4f(int location, float x, float y, float z, float w);
    void setUniformLocationWithMatrix4fv(int location, const float* matrix, unsigned int count = 1);

    // By name; use()s the program first. Unknown names are ignored (GL
    // drops unused uniforms). Return whether the uniform exists.
    bool setUniform(const std::string& name, int value);
    bool setUniform(const std::string& name, float value);
    bool setUniform(const std::string& name, const Vec2& value);
    bool setUniform(const std::string& name, const Vec3& value);
    bool setUniform(const std::string& name, const Vec4& value);
    bool setUniform(const std::string& name, const Mat4& value);

    // Fills u_PMatrix, u_MVMatrix and u_MVPMatrix where declared. use()s.
    void setUniformsForBuiltins(const Mat4& projection, const Mat4& modelView);

    // Sources with the ES precision header added, as given to the compiler.
    static std::string addPrecisionHeader(const std::string& source, bool fragment);

private:
    bool compileShader(unsigned int* shader, unsigned int type, const char* source);
    void destroy(bool sameContext = false);

    unsigned int _program = 0;
    unsigned int _vertexShader = 0;
    unsigned int _fragmentShader = 0;
    bool _linked = false;
    std::string _errorLog;
    uint64_t _contextSerial = 0;
    mutable std::unordered_map<std::string, int> _uniformLocations;
};

}  // namespace engine
