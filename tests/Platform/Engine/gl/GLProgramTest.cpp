/*
 * Checks shader program compiling, linking, uniform upload and caching against a real GL context,
 * mostly by reading the result back from GL rather than from the engine's own bookkeeping. Most
 * tests pair the built-in vertex shader with kFrag, or feed in small broken sources and inspect
 * both the returned null or false and the captured log. Programs are reference counted: RefPtr
 * keeps the ones a test works with, and the autorelease pool is emptied after each fixture test.
 * The context matters throughout, since one test takes it away and another swaps it, and both have
 * to bring the shared one back for the tests that follow.
 */
#include <gtest/gtest.h>
#include "GLTestContext.h"
#include "ImageFixtures.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "gl/GLHeaders.h"
#include "gl/GLProgram.h"
#include "gl/GLProgramCache.h"
#include "gl/GLProgramState.h"
#include "gl/GLStateCache.h"

using engine::GLProgram;
using engine::GLProgramCache;
using engine::RefPtr;

namespace {

// The built-in position-texture-colour vertex shader; kFrag reads its varyings.
const char* vertexSource() {
    // builtinSources() hands back both shaders through out-parameters; only the vertex half is
    // used, because the tests supply their own fragment shader.
    const char* vertex = nullptr;
    const char* fragment = nullptr;
    GLProgramCache::builtinSources(GLProgramCache::SHADER_POSITION_TEXTURE_COLOR, &vertex, &fragment);
    return vertex;
}
// Every uniform here feeds into gl_FragColor, directly or through the u_mode branch. A uniform
// that did not affect the output could be dropped by the GLSL compiler, and its location would
// then be -1 and its value unreadable.
const char* kFrag = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec3 u_color;
uniform float u_scale;
uniform vec4 u_tint;
uniform int u_mode;
void main() {
    vec4 c = v_color * texture2D(u_texture, v_texCoord) * vec4(u_color, 1.0) * u_tint * u_scale;
    if (u_mode == 1) c = vec4(1.0);
    gl_FragColor = c;
}
)";

class GLProgramTest : public ::testing::Test {
protected:
    void SetUp() override { TV2_REQUIRE_GL(); }
    // Lets go of objects a test left in the pool, so they do not live on into the next test.
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(GLProgramTest, EveryBuiltinCompilesWithFixedAttributeLocations) {
    for (const std::string& name : GLProgramCache::builtinNames()) {
        SCOPED_TRACE(name);
        GLProgram* program = GLProgramCache::getInstance()->getGLProgram(name);
        ASSERT_NE(program, nullptr);
        EXPECT_TRUE(program->isLinked());
        EXPECT_EQ(program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION), 0);
        const int color = program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR);
        const int texCoord = program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD);
        // GL reports -1 for an attribute the linked program does not use, so a built-in without
        // colour or texture coordinates passes too. One that does use them must have them at 1 and
        // 2, the fixed slots that vertex setup shared between programs relies on.
        EXPECT_TRUE(color == -1 || color == 1) << color;
        EXPECT_TRUE(texCoord == -1 || texCoord == 2) << texCoord;
        // A vertex shader may take either the combined matrix or the projection alone; having
        // neither would leave it with no way to receive the transform.
        EXPECT_TRUE(program->hasUniform(GLProgram::UNIFORM_NAME_MVP_MATRIX) ||
                    program->hasUniform(GLProgram::UNIFORM_NAME_P_MATRIX));
        // Comparing pointers shows that the second lookup returned the stored program instead of
        // building another.
        EXPECT_EQ(program, GLProgramCache::getInstance()->getGLProgram(name)) << "compiled once";
    }
    EXPECT_TRUE(GLProgramCache::getInstance()
                    ->getGLProgram(GLProgramCache::SHADER_POSITION_TEXTURE_U_COLOR)
                    ->hasUniform(GLProgram::UNIFORM_NAME_COLOR));
    EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram("NoSuchProgram"), nullptr);
}

TEST_F(GLProgramTest, CompileErrorFailsWithTheInfoLog) {
    engine::LogCapture log;
    // The missing semicolon after vec4(1.0) is the deliberate error; the vertex shader is valid,
    // so the message has to name the fragment stage.
    EXPECT_EQ(GLProgram::createWithByteArrays(vertexSource(), "void main() { gl_FragColor = vec4(1.0) }"), nullptr);
    EXPECT_TRUE(log.contains("compile failed: fragment shader:")) << log.joined();
    EXPECT_TRUE(log.contains("error")) << "the driver's info log is part of the line: " << log.joined();

    // The RefPtr adds its own reference to the one that comes with new; release() gives the latter
    // back, leaving the RefPtr as sole owner. Creating the object by hand keeps it reachable after
    // a failed init, so that its error log can be read, whereas createWithByteArrays() only
    // returns null.
    RefPtr<GLProgram> program(new GLProgram());
    program->release();
    EXPECT_FALSE(program->initWithByteArrays("void main() { gl_Position = undefinedThing; }", kFrag));
    EXPECT_NE(program->getErrorLog().find("vertex shader:"), std::string::npos);
    EXPECT_NE(program->getErrorLog().find("undefinedThing"), std::string::npos) << program->getErrorLog();
    EXPECT_FALSE(program->isLinked());
    EXPECT_EQ(program->getProgram(), 0u);
}

TEST_F(GLProgramTest, LinkErrorFailsWithTheInfoLog) {
    engine::LogCapture log;
    // The fragment shader reads a varying no vertex shader writes.
    RefPtr<GLProgram> program(new GLProgram());
    program->release();
    EXPECT_FALSE(program->initWithByteArrays(
        "attribute vec4 a_position; void main() { gl_Position = a_position; }",
        "varying vec4 v_missing; void main() { gl_FragColor = v_missing; }"));
    // rfind(text, 0) can match only at position 0, so this is a "starts with" test: the log must
    // open with the stage that failed.
    EXPECT_EQ(program->getErrorLog().rfind("link:", 0), 0u) << program->getErrorLog();
    EXPECT_TRUE(log.contains("link failed")) << log.joined();
}

TEST_F(GLProgramTest, UniformsByNameReachTheProgram) {
    RefPtr<GLProgram> program(GLProgram::createWithByteArrays(vertexSource(), kFrag));
    ASSERT_TRUE(program);
    EXPECT_TRUE(program->setUniform(GLProgram::UNIFORM_NAME_COLOR, engine::Vec3(0.25f, 0.5f, 0.75f)));
    EXPECT_TRUE(program->setUniform("u_scale", 2.5f));
    EXPECT_TRUE(program->setUniform("u_tint", engine::Vec4(1, 2, 3, 4)));
    EXPECT_TRUE(program->setUniform("u_mode", 7));
    // A name the program does not declare is reported through the return value and leaves the
    // other uniforms alone.
    EXPECT_FALSE(program->setUniform("u_notDeclared", 1.0f));
    EXPECT_EQ(engine::GLStateCache::shared().currentProgram(), program->getProgram());

    // Four floats, because glGetUniformfv writes as many components as the uniform has and u_tint
    // is a vec4; the vec3 and the float fill just the front of the array.
    GLfloat v[4] = {};
    glGetUniformfv(program->getProgram(), program->getUniformLocation("u_color"), v);
    EXPECT_FLOAT_EQ(v[0], 0.25f);
    EXPECT_FLOAT_EQ(v[2], 0.75f);
    glGetUniformfv(program->getProgram(), program->getUniformLocation("u_scale"), v);
    EXPECT_FLOAT_EQ(v[0], 2.5f);
    glGetUniformfv(program->getProgram(), program->getUniformLocation("u_tint"), v);
    EXPECT_FLOAT_EQ(v[3], 4.f);
    GLint mode = 0;
    glGetUniformiv(program->getProgram(), program->getUniformLocation("u_mode"), &mode);
    EXPECT_EQ(mode, 7);

    // The built-in matrix is projection * model-view.
    const engine::Mat4 p = engine::Mat4::orthographic(0, 10, 0, 20, -1, 1);
    // The translation makes the order of the product visible. In projection * model-view the x
    // offset is 3 * 2/10 - 1 = -0.4 and the y offset 4 * 2/20 - 1 = -0.6; the reverse order would
    // give 3 - 1 = 2 for x.
    const engine::Mat4 mv = engine::Mat4::translation(3, 4, 0);
    program->setUniformsForBuiltins(p, mv);
    GLfloat m[16] = {};
    glGetUniformfv(program->getProgram(), program->getUniformLocation(GLProgram::UNIFORM_NAME_MVP_MATRIX), m);
    const engine::Mat4 expected = p * mv;
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(m[i], expected.m[i]) << i;
}

TEST_F(GLProgramTest, ProgramsFromFiles) {
    tv2test::ScopedTempDir dir;
    ASSERT_TRUE(tv2test::writeFile(dir.file("a.vert"), std::string(vertexSource())));
    ASSERT_TRUE(tv2test::writeFile(dir.file("a.frag"), std::string(kFrag)));
    EXPECT_NE(GLProgram::createWithFilenames(dir.file("a.vert"), dir.file("a.frag")), nullptr);
    engine::LogCapture log;
    // The vertex file exists, so the failure can come only from the absent fragment file, and the
    // log has to name that one.
    EXPECT_EQ(GLProgram::createWithFilenames(dir.file("a.vert"), dir.file("missing.frag")), nullptr);
    EXPECT_TRUE(log.contains("missing.frag")) << log.joined();
}

TEST_F(GLProgramTest, ExtraAttributesBindBeforeLink) {
    RefPtr<GLProgram> program(new GLProgram());
    program->release();
    // a_extra travels through v into the fragment colour, which keeps it active; an unused
    // attribute would have no location to check.
    ASSERT_TRUE(program->compile("attribute vec4 a_position; attribute float a_extra; varying float v;"
                                 "void main() { gl_Position = a_position; v = a_extra; }",
                                 "varying float v; void main() { gl_FragColor = vec4(v); }"));
    // GL applies attribute bindings at link time, so this call has to stand between compile() and
    // link(). Made after linking, it would not change the location until the program was linked
    // again.
    program->bindAttribLocation("a_extra", 5);
    ASSERT_TRUE(program->link());
    program->updateUniforms();
    EXPECT_EQ(program->getAttribLocation("a_extra"), 5);
    EXPECT_EQ(program->getAttribLocation("a_position"), 0);
}

TEST(GLProgramHeaderTest, PrecisionHeaderKeepsVersionLineFirst) {
    const std::string plain = GLProgram::addPrecisionHeader("void main() {}", true);
    EXPECT_EQ(plain.rfind("#ifdef GL_ES\nprecision mediump float;", 0), 0u) << plain;
    // GLSL wants #version ahead of everything but comments and white space, so the precision block
    // must be inserted after that line and not at the start of the text.
    const std::string versioned = GLProgram::addPrecisionHeader("#version 300 es\nvoid main() {}", true);
    EXPECT_EQ(versioned.rfind("#version 300 es\n#ifdef GL_ES\n", 0), 0u) << versioned;
    EXPECT_NE(GLProgram::addPrecisionHeader("void main() {}", false).find("highp"), std::string::npos);
}

TEST(GLProgramNoContextTest, CompilingWithoutAContextFailsCleanly) {
    engine::GLContext* shared = engine::GLContext::current();
    // The shared context is detached for this test only and made current again at the end. The
    // checks in between are EXPECTs, which do not return early, so a failed one cannot skip that
    // last step.
    if (shared) shared->releaseCurrent();
    engine::LogCapture log;
    EXPECT_EQ(GLProgram::createWithByteArrays(vertexSource(), kFrag), nullptr);
    EXPECT_TRUE(log.contains("no current GL context")) << log.joined();
    EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_POSITION_COLOR), nullptr);
    if (shared) shared->makeCurrent();
}

TEST_F(GLProgramTest, CacheRebuildsBuiltinsForANewContext) {
    GLProgram* first = GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_GRAYSCALE);
    ASSERT_NE(first, nullptr);
    // Keeps the first program alive after the cache replaces it. Otherwise the second could be
    // allocated at the same address, and comparing the pointers would prove nothing.
    RefPtr<GLProgram> keep(first);
    {
        std::unique_ptr<engine::GLContext> other = engine::GLContext::create(4, 4);
        ASSERT_NE(other, nullptr);
        // The same name is asked for while the other context is current. Program names belong to a
        // context, so the cache must build a new program and stamp it with that context's serial.
        GLProgram* second = GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_GRAYSCALE);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(second, first);
        EXPECT_EQ(second->getContextSerial(), other->getSerial());
    }
    // The second context is gone at this point; the shared one has to be current again before the
    // cache is asked a third time.
    tv2test::GLTestContext::acquire();
    GLProgram* third = GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_GRAYSCALE);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getContextSerial(), engine::GLContext::currentSerial());
    EXPECT_TRUE(glIsProgram(third->getProgram()));
}

TEST_F(GLProgramTest, ProgramStateAppliesStoredValuesOnUse) {
    RefPtr<GLProgram> program(GLProgram::createWithByteArrays(vertexSource(), kFrag));
    ASSERT_TRUE(program);
    RefPtr<engine::GLProgramState> state(engine::GLProgramState::create(program.get()));
    state->setUniformVec3("u_color", engine::Vec3(1, 0.5f, 0));
    state->setUniformFloat("u_scale", 3);
    state->setUniformInt("u_mode", 2);
    state->setUniformFloat("u_notInProgram", 9);  // kept, skipped on apply
    GLuint texture = 0;
    glGenTextures(1, &texture);
    state->setUniformTexture("u_texture", 4, texture);
    // Counts stored values, not ones the program knows: u_color, u_scale, u_mode, u_notInProgram
    // and u_texture.
    EXPECT_EQ(state->getUniformCount(), 5u);

    // With no program in use, apply() has to select the program itself before it can send any
    // uniform.
    engine::GLStateCache::shared().useProgram(0);
    const engine::Mat4 p = engine::Mat4::orthographic(0, 4, 0, 4, -1, 1);
    state->apply(p, engine::Mat4::identity());

    EXPECT_EQ(engine::GLStateCache::shared().currentProgram(), program->getProgram());
    GLfloat v[3] = {};
    glGetUniformfv(program->getProgram(), program->getUniformLocation("u_color"), v);
    EXPECT_FLOAT_EQ(v[1], 0.5f);
    GLint sampler = -1;
    glGetUniformiv(program->getProgram(), program->getUniformLocation("u_texture"), &sampler);
    EXPECT_EQ(sampler, 4);
    EXPECT_EQ(engine::GLStateCache::shared().boundTexture(4), texture);
    EXPECT_EQ(engine::GLStateCache::shared().activeTextureUnit(), 0u) << "unit 0 stays active for the node texture";
    GLfloat m[16] = {};
    glGetUniformfv(program->getProgram(), program->getUniformLocation("u_MVPMatrix"), m);
    // The model-view is the identity, so the x scale is that of the projection alone: 2 / 4 = 0.5.
    EXPECT_FLOAT_EQ(m[0], p.m[0]);

    // A later value replaces the stored one; removal stops sending it.
    state->setUniformFloat("u_scale", 5);
    EXPECT_TRUE(state->removeUniform("u_mode"));
    EXPECT_FALSE(state->removeUniform("u_mode"));
    // Uniform values stay in the GL program until overwritten, so the 2 from the first apply()
    // would still be there after removal. Writing 0 directly means a later 2 could come only from
    // the state still sending it.
    program->setUniform("u_mode", 0);
    state->apply(p, engine::Mat4::identity());
    glGetUniformfv(program->getProgram(), program->getUniformLocation("u_scale"), v);
    EXPECT_FLOAT_EQ(v[0], 5.f);
    GLint mode = -1;
    glGetUniformiv(program->getProgram(), program->getUniformLocation("u_mode"), &mode);
    EXPECT_EQ(mode, 0);

    // The cache is told first, so it does not go on believing that a deleted name is bound to unit
    // 4.
    engine::GLStateCache::shared().deleteTexture(texture);
    glDeleteTextures(1, &texture);
}

TEST_F(GLProgramTest, ProgramStateHoldsItsProgram) {
    RefPtr<GLProgram> program(GLProgram::createWithByteArrays(vertexSource(), kFrag));
    ASSERT_TRUE(program);
    // Drops the pool's references first; otherwise the clear further down would lower the count as
    // well and the baseline would not hold.
    engine::AutoreleasePool::getInstance()->clear();
    const unsigned before = program->getReferenceCount();
    {
        RefPtr<engine::GLProgramState> state(engine::GLProgramState::create(program.get()));
        EXPECT_EQ(program->getReferenceCount(), before + 1);
        // Takes away the pool's hold on the state, leaving the RefPtr as its last owner. Without
        // this the state would outlive the block and still hold its reference on the program when
        // the count is compared.
        engine::AutoreleasePool::getInstance()->clear();
        EXPECT_EQ(state->getGLProgram(), program.get());
    }
    EXPECT_EQ(program->getReferenceCount(), before);
    EXPECT_EQ(engine::GLProgramState::create(nullptr), nullptr);
    EXPECT_EQ(engine::GLProgramState::getOrCreateWithGLProgramName("NoSuchProgram"), nullptr);
    auto* named = engine::GLProgramState::getOrCreateWithGLProgramName(GLProgramCache::SHADER_POSITION_COLOR);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getGLProgram(), GLProgramCache::getInstance()->getGLProgram(GLProgramCache::SHADER_POSITION_COLOR));
}

}  // namespace
