/*
 * Holds named uniform values beside a retained shader program and sends them to GL on demand. The
 * typed setters build a tagged Value and hand it to store(), which keeps one entry per name; GL is
 * not touched until apply() or applyUniforms() runs. Locations are looked up by name at that
 * point, so the same entries serve whichever program setGLProgram() put in place. Entries given as
 * a Texture2D own a reference until they are replaced, removed or destroyed with the state.
 */
#include "gl/GLProgramState.h"

#include <cstring>
#include "gl/GLProgramCache.h"
#include "gl/GLStateCache.h"
#include "texture/Texture2D.h"

namespace engine {

GLProgramState* GLProgramState::create(GLProgram* program) {
    if (!program) return nullptr;
    return makeAutoreleased<GLProgramState>(program);
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
    return create(GLProgramCache::getInstance()->getGLProgram(name));
}

GLProgramState::GLProgramState(GLProgram* program) : _program(program) {
    if (_program) _program->retain();
}

GLProgramState::~GLProgramState() {
    for (auto& kv : _values)
        if (kv.second.textureObject) kv.second.textureObject->release();
    if (_program) _program->release();
}

void GLProgramState::setGLProgram(GLProgram* program) {
    if (program == _program) return;
    // The new program is retained before the old one is released, so it stays alive if that
    // release drops another reference to it. Null is accepted; apply() and applyUniforms() then do
    // nothing.
    if (program) program->retain();
    if (_program) _program->release();
    _program = program;
}

// Takes over the reference carried in value.textureObject: the caller has already retained it, and
// store() only releases the one it replaces.
void GLProgramState::store(const std::string& name, Value value) {
    auto it = _values.find(name);
    if (it != _values.end()) {
        if (it->second.textureObject) it->second.textureObject->release();
        // The whole Value is replaced, so a name that held a texture and now gets a float keeps no
        // stale texture pointer.
        it->second = value;
    } else {
        _values.emplace(name, value);
    }
}

void GLProgramState::setUniformInt(const std::string& name, int value) {
    Value v;
    v.kind = Kind::Int;
    v.i = value;
    store(name, v);
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    Value v;
    v.kind = Kind::Float;
    v.f[0] = value;
    store(name, v);
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    Value v;
    v.kind = Kind::Vec2;
    v.f[0] = value.x; v.f[1] = value.y;
    store(name, v);
}

void GLProgramState::setUniformVec3(const std::string& name, const Vec3& value) {
    Value v;
    v.kind = Kind::Vec3;
    v.f[0] = value.x; v.f[1] = value.y; v.f[2] = value.z;
    store(name, v);
}

void GLProgramState::setUniformVec4(const std::string& name, const Vec4& value) {
    Value v;
    v.kind = Kind::Vec4;
    v.f[0] = value.x; v.f[1] = value.y; v.f[2] = value.z; v.f[3] = value.w;
    store(name, v);
}

void GLProgramState::setUniformMat4(const std::string& name, const Mat4& value) {
    Value v;
    v.kind = Kind::Mat4;
    std::memcpy(v.f, value.m, sizeof v.f);
    store(name, v);
}

void GLProgramState::setUniformTexture(const std::string& name, unsigned int unit, unsigned int textureName) {
    Value v;
    v.kind = Kind::Texture;
    v.unit = unit;
    // A bare GL name carries no reference, so the caller must keep that texture alive as long as
    // this entry is applied.
    v.texture = textureName;
    store(name, v);
}

void GLProgramState::setUniformTexture(const std::string& name, unsigned int unit, Texture2D* texture) {
    Value v;
    v.kind = Kind::Texture;
    v.unit = unit;
    v.texture = texture ? texture->getName() : 0;
    v.textureObject = texture;
    // Retained before store() releases the old entry; otherwise setting the same texture again
    // could destroy it when this state held the last reference.
    if (texture) texture->retain();
    store(name, v);
}

bool GLProgramState::removeUniform(const std::string& name) {
    auto it = _values.find(name);
    if (it == _values.end()) return false;
    if (it->second.textureObject) it->second.textureObject->release();
    _values.erase(it);
    return true;
}

void GLProgramState::apply(const Mat4& projection, const Mat4& modelView) {
    if (!_program) return;
    // Uniform writes go to the program in use, so use() comes first. Stored values follow the
    // built-ins and win if both write the same uniform.
    _program->use();
    _program->setUniformsForBuiltins(projection, modelView);
    applyUniforms();
}

void GLProgramState::applyUniforms() {
    if (!_program) return;
    GLStateCache& cache = GLStateCache::shared();
    bool boundOtherUnit = false;
    for (const auto& kv : _values) {
        const int location = _program->getUniformLocation(kv.first);
        if (location < 0) continue;  // not in this program (or optimised away)
        const Value& v = kv.second;
        switch (v.kind) {
            case Kind::Int: _program->setUniformLocationWith1i(location, v.i); break;
            case Kind::Float: _program->setUniformLocationWith1f(location, v.f[0]); break;
            case Kind::Vec2: _program->setUniformLocationWith2f(location, v.f[0], v.f[1]); break;
            case Kind::Vec3: _program->setUniformLocationWith3f(location, v.f[0], v.f[1], v.f[2]); break;
            case Kind::Vec4: _program->setUniformLocationWith4f(location, v.f[0], v.f[1], v.f[2], v.f[3]); break;
            case Kind::Mat4: _program->setUniformLocationWithMatrix4fv(location, v.f); break;
            case Kind::Texture: {
                // A texture object may have been re-uploaded since it was set.
                const unsigned int name = v.textureObject ? v.textureObject->getName() : v.texture;
                // The sampler receives the unit number, not the texture name: texture 7 on unit 1
                // is bound to unit 1 and the uniform is set to 1.
                cache.bindTexture2DN(v.unit, name);
                if (v.unit != 0) boundOtherUnit = true;
                _program->setUniformLocationWith1i(location, static_cast<int>(v.unit));
                break;
            }
        }
    }
    // Leave unit 0 active: the renderer binds the node's own texture there.
    if (boundOtherUnit) cache.activeTexture(0);
}

}  // namespace engine
