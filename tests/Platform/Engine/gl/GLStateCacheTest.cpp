/*
 * Compares what the shared GLStateCache believes with what GL itself reports, read through the
 * glGet helpers that bypass the cache. The tests bring the two out of step with raw gl calls, then
 * check which cache calls are skipped, which reach GL, and how invalidate(), restore() and
 * resetForForeignDraw() bring both sides back together. The cache is a single shared object, so
 * each test starts and ends by wiping its memory and putting GL into the neutral state.
 */
#include <gtest/gtest.h>
#include "GLTestContext.h"
#include "gl/GLHeaders.h"
#include "gl/GLProgram.h"
#include "gl/GLProgramCache.h"
#include "gl/GLStateCache.h"

using engine::GLStateCache;

namespace {

GLint getInt(GLenum name) {
    // A query that GL rejects leaves v untouched, so the result is then 0.
    GLint v = 0;
    glGetIntegerv(name, &v);
    return v;
}

GLint boundTextureOnUnit(unsigned unit) {
    // GL_TEXTURE_BINDING_2D speaks only for the active unit, so the unit is switched for the query
    // and then put back. Both switches are raw calls the cache does not see; without the second,
    // its record of the active unit would be wrong.
    GLint previous = getInt(GL_ACTIVE_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + unit);
    GLint t = getInt(GL_TEXTURE_BINDING_2D);
    glActiveTexture(static_cast<GLenum>(previous));
    return t;
}

bool attribEnabled(GLuint index) {
    GLint v = 0;
    glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &v);
    return v != 0;
}

class GLStateCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        TV2_REQUIRE_GL();
        // The order matters: invalidate() makes the cache forget what it knew, so the reset that
        // follows is not skipped as redundant and really reaches GL.
        cache().invalidate();
        cache().resetForForeignDraw();
        glGenTextures(2, textures);
        program = engine::GLProgramCache::getInstance()->getGLProgram(
            engine::GLProgramCache::SHADER_POSITION_TEXTURE_COLOR);
        ASSERT_NE(program, nullptr);
    }
    void TearDown() override {
        // TearDown also runs when SetUp stopped early, and the gl calls below need a current
        // context.
        if (!engine::GLContext::current()) return;
        cache().deleteTexture(textures[0]);
        cache().deleteTexture(textures[1]);
        glDeleteTextures(2, textures);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_DEPTH_TEST);
        // The raw glDisable calls above went past the cache, so its memory is dropped before the
        // reset.
        cache().invalidate();
        cache().resetForForeignDraw();
    }
    static GLStateCache& cache() { return GLStateCache::shared(); }

    GLuint textures[2] = {};
    engine::GLProgram* program = nullptr;
};

TEST_F(GLStateCacheTest, RepeatedValuesIssueNoGLCalls) {
    cache().useProgram(program->getProgram());
    cache().bindTexture2DN(1, textures[0]);
    cache().blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    cache().enableVertexAttribs(GLStateCache::ATTRIB_FLAG_POS_COLOR_TEX);
    cache().setScissorTest(true);
    // The calls so far only fill the cache; counting starts here, so the identical round below
    // must add nothing.
    cache().resetGLCallCount();

    cache().useProgram(program->getProgram());
    cache().bindTexture2DN(1, textures[0]);
    cache().blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    cache().enableVertexAttribs(GLStateCache::ATTRIB_FLAG_POS_COLOR_TEX);
    cache().setScissorTest(true);
    EXPECT_EQ(cache().glCallCount(), 0u);

    // A changed value does reach GL.
    cache().bindTexture2DN(1, textures[1]);
    EXPECT_GT(cache().glCallCount(), 0u);
    EXPECT_EQ(boundTextureOnUnit(1), static_cast<GLint>(textures[1]));
    EXPECT_EQ(getInt(GL_CURRENT_PROGRAM), static_cast<GLint>(program->getProgram()));
}

TEST_F(GLStateCacheTest, InvalidateMakesTheNextCallReachGL) {
    cache().useProgram(program->getProgram());
    glUseProgram(0);  // behind the cache's back
    cache().useProgram(program->getProgram());
    // Reading 0 shows that the second useProgram() was skipped: the cache still held the program's
    // name and issued no call.
    EXPECT_EQ(getInt(GL_CURRENT_PROGRAM), 0) << "the cache trusts itself until invalidated";
    cache().invalidate();
    cache().useProgram(program->getProgram());
    EXPECT_EQ(getInt(GL_CURRENT_PROGRAM), static_cast<GLint>(program->getProgram()));
}

TEST_F(GLStateCacheTest, RestorePutsBackStateAfterForeignCalls) {
    cache().useProgram(program->getProgram());
    cache().bindTexture2DN(0, textures[0]);
    cache().bindTexture2DN(2, textures[1]);
    // Binding to unit 2 came last, so unit 0 is chosen explicitly as the one restore() has to
    // return to.
    cache().activeTexture(0);
    cache().blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Leaves locations 0 and 2 on and 1 off, so the foreign calls below can upset it both ways: 0
    // is switched off, 1 and 5 are switched on.
    cache().enableVertexAttribs(GLStateCache::ATTRIB_FLAG_POSITION | GLStateCache::ATTRIB_FLAG_TEX_COORD);
    cache().setScissorTest(true);
    cache().setScissorRect(1, 2, 3, 4);
    cache().setStencilTest(false);
    cache().setViewport(0, 0, 32, 16);

    // What a foreign renderer might leave behind.
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBlendFunc(GL_ONE, GL_ONE);
    glDisable(GL_BLEND);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(5);
    glDisableVertexAttribArray(0);
    glDisable(GL_SCISSOR_TEST);
    glScissor(0, 0, 9, 9);
    glEnable(GL_STENCIL_TEST);
    glViewport(0, 0, 1, 1);

    cache().restore();

    EXPECT_EQ(getInt(GL_CURRENT_PROGRAM), static_cast<GLint>(program->getProgram()));
    EXPECT_EQ(getInt(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
    EXPECT_EQ(boundTextureOnUnit(0), static_cast<GLint>(textures[0]));
    EXPECT_EQ(boundTextureOnUnit(2), static_cast<GLint>(textures[1]));
    // blendFunc() was the only blend call made through the cache, so it has to stand for enabling
    // blending as well as for setting the factors.
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(getInt(GL_BLEND_SRC_RGB), GL_SRC_ALPHA);
    EXPECT_EQ(getInt(GL_BLEND_DST_RGB), GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_TRUE(attribEnabled(0));
    EXPECT_FALSE(attribEnabled(1));
    EXPECT_TRUE(attribEnabled(2));
    EXPECT_FALSE(attribEnabled(5)) << "locations the engine does not use are switched off too";
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_EQ(box[2], 3);
    EXPECT_EQ(box[3], 4);
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 32);
    EXPECT_EQ(viewport[3], 16);
}

TEST_F(GLStateCacheTest, ForeignDrawPreambleIsTheHostState) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    cache().useProgram(program->getProgram());
    cache().bindArrayBuffer(buffer);
    cache().bindElementArrayBuffer(buffer);
    cache().blendFunc(GL_SRC_ALPHA, GL_ONE);
    cache().enableVertexAttribs(GLStateCache::ATTRIB_FLAG_POS_COLOR_TEX);
    cache().bindTexture2DN(3, textures[0]);
    // Goes straight to GL, so the reset cannot rely on its own record of enabled attributes and
    // has to switch off the others too.
    glEnableVertexAttribArray(6);  // even one the cache never saw

    cache().resetForForeignDraw();

    EXPECT_EQ(getInt(GL_CURRENT_PROGRAM), 0);
    EXPECT_EQ(getInt(GL_ARRAY_BUFFER_BINDING), 0);
    EXPECT_EQ(getInt(GL_ELEMENT_ARRAY_BUFFER_BINDING), 0);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    // GL_ONE and GL_ZERO are GL's initial blend factors, under which the source simply replaces
    // the destination.
    EXPECT_EQ(getInt(GL_BLEND_SRC_RGB), GL_ONE);
    EXPECT_EQ(getInt(GL_BLEND_DST_RGB), GL_ZERO);
    // Eight is the smallest number of vertex attributes that OpenGL ES 2 guarantees, so each of
    // these indices is valid.
    for (GLuint i = 0; i < 8; ++i) EXPECT_FALSE(attribEnabled(i)) << "attribute " << i;
    EXPECT_EQ(getInt(GL_ACTIVE_TEXTURE), GL_TEXTURE0);
    EXPECT_EQ(cache().currentProgram(), 0u);
    EXPECT_EQ(cache().enabledAttribs(), 0u);
    EXPECT_EQ(cache().activeTextureUnit(), 0u);
    cache().deleteBuffer(buffer);
    glDeleteBuffers(1, &buffer);
}

TEST_F(GLStateCacheTest, ForeignDrawPreambleUnbindsVertexArrayOnEs3) {
    engine::GLContext* context = engine::GLContext::current();
    ASSERT_NE(context, nullptr);
    // Vertex array objects entered core OpenGL ES with version 3.0; below that there is nothing to
    // unbind.
    if (context->getMajorVersion() < 3) GTEST_SKIP() << "no vertex array objects on " << context->getVersionString();
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    cache().bindVertexArray(vao);
    EXPECT_EQ(getInt(GL_VERTEX_ARRAY_BINDING), static_cast<GLint>(vao));
    cache().resetForForeignDraw();
    EXPECT_EQ(getInt(GL_VERTEX_ARRAY_BINDING), 0);
    cache().deleteVertexArray(vao);
    glDeleteVertexArrays(1, &vao);
}

TEST_F(GLStateCacheTest, DeletedNamesAreForgotten) {
    cache().bindTexture2DN(0, textures[0]);
    // Only the cache's record is cleared; the texture still exists in GL, which is why it can be
    // bound again below.
    cache().deleteTexture(textures[0]);
    EXPECT_EQ(cache().boundTexture(0), 0u);
    cache().useProgram(program->getProgram());
    cache().deleteProgram(program->getProgram());
    EXPECT_EQ(cache().currentProgram(), 0u);
    // A name GL hands out again must be bound for real.
    glBindTexture(GL_TEXTURE_2D, 0);
    cache().bindTexture2DN(0, textures[0]);
    EXPECT_EQ(boundTextureOnUnit(0), static_cast<GLint>(textures[0]));
}

TEST_F(GLStateCacheTest, ChangingContextInvalidates) {
    cache().useProgram(program->getProgram());
    {
        std::unique_ptr<engine::GLContext> other = engine::GLContext::create(4, 4);
        ASSERT_NE(other, nullptr);
        // A new context starts with no program in use, which also shows that it became the current
        // one.
        EXPECT_EQ(getInt(GL_CURRENT_PROGRAM), 0);
    }
    ASSERT_NE(tv2test::GLTestContext::acquire(), nullptr);
    // GL now has no program while the name asked for next is the same as before the switch. A
    // cache that had kept its old record would skip the call, and the query would return 0.
    glUseProgram(0);
    cache().useProgram(program->getProgram());
    EXPECT_EQ(getInt(GL_CURRENT_PROGRAM), static_cast<GLint>(program->getProgram()))
        << "switching contexts must have dropped what the cache knew";
}

}  // namespace
