#pragma once
#include <map>
#include <string>
#include "base/Ref.h"
#include "base/Types.h"
#include "gl/GLProgram.h"

namespace engine {

class Texture2D;

// One node's program with the uniform values it wants; apply() makes the
// program current, fills the built-in matrices and then sends every stored
// value. Values are kept by name, so they survive a program change.
class GLProgramState : public Ref {
public:
    static GLProgramState* create(GLProgram* program);  // autoreleased; nullptr for null
    // A new state over a program of the program cache; nullptr when unknown.
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);

    explicit GLProgramState(GLProgram* program);
    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return _program; }
    void setGLProgram(GLProgram* program);

    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, const Vec3& value);
    void setUniformVec4(const std::string& name, const Vec4& value);
    void setUniformMat4(const std::string& name, const Mat4& value);
    // Binds the texture to the given unit on apply and points the sampler
    // there. Unit 0 is the node's own texture, which the renderer binds.
    void setUniformTexture(const std::string& name, unsigned int unit, unsigned int textureName);
    void setUniformTexture(const std::string& name, unsigned int unit, Texture2D* texture);
    bool removeUniform(const std::string& name);
    size_t getUniformCount() const { return _values.size(); }
    bool hasUniformValue(const std::string& name) const { return _values.count(name) != 0; }

    // use(), built-ins from projection and model-view, then the stored values.
    void apply(const Mat4& projection, const Mat4& modelView);
    // The stored values only (program must be in use).
    void applyUniforms();

private:
    enum class Kind { Int, Float, Vec2, Vec3, Vec4, Mat4, Texture };
    struct Value {
        Kind kind = Kind::Int;
        int i = 0;
        float f[16] = {};
        unsigned int unit = 0;
        unsigned int texture = 0;
        Texture2D* textureObject = nullptr;  // retained
    };
    void store(const std::string& name, Value value);

    GLProgram* _program = nullptr;  // retained
    std::map<std::string, Value> _values;
};

}  // namespace engine
