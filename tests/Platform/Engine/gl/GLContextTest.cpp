/*
 * Checks how GLContext creates, resizes, switches and refuses contexts, with real GL calls to
 * confirm what the getters say. Tests that need GL share a fixture, and each may replace the
 * current context because the teardown brings the shared one back. Clearing the surface and
 * reading its far corner is the usual proof that it has its full size. Refused arguments and a
 * missing display are tested without the fixture.
 */
#include <cstdlib>
#include <gtest/gtest.h>
#include "GLTestContext.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"
#include "gl/GLContext.h"
#include "gl/GLHeaders.h"
#include "gl/GLProgram.h"

using engine::GLContext;

namespace {

// Fills the default framebuffer and reads one pixel back.
engine::Color4B clearAndRead(GLContext* context, float r, float g, float b, int x, int y) {
    // The Framebuffer backend draws into an object whose name is not 0, so the context has to bind
    // its own target before glClear.
    context->bindDefaultFramebuffer();
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<uint8_t> p = context->readPixels(x, y, 1, 1);
    // A failed read yields a default colour for the caller to compare, instead of indexing past
    // the end of the vector.
    return p.size() == 4 ? engine::Color4B(p[0], p[1], p[2], p[3]) : engine::Color4B();
}

// Every test leaves the shared context current, as later tests expect.
class GLContextTest : public ::testing::Test {
protected:
    void SetUp() override { TV2_REQUIRE_GL(); }
    // Local contexts of the test body are already destroyed when this runs, so none of them can
    // still be current.
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GLTestContext::acquire();
    }
};

// The name becomes part of the test's name, so gtest needs it to be unique in the table and free
// of spaces and punctuation.
struct VersionCase {
    int requested;
    const char* name;
};

class GLContextVersionTest : public GLContextTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(GLContextVersionTest, CreatesCurrentContextWithGameAttributes) {
    const VersionCase& c = GetParam();
    // Unequal sides make a swap of width and height visible, both in the getters and in the read
    // at (31, 15).
    std::unique_ptr<GLContext> context = GLContext::create(32, 16, c.requested);
    ASSERT_NE(context, nullptr);
    EXPECT_TRUE(context->isCurrent());
    EXPECT_EQ(GLContext::current(), context.get());
    EXPECT_NE(context->getBackend(), GLContext::Backend::Framebuffer) << "Mesa gives pbuffers here";
    EXPECT_EQ(context->getRequestedMajorVersion(), c.requested);
    // A driver may answer a request for ES 2 with a newer compatible version, so the result only
    // has to be at least what was asked for.
    EXPECT_GE(context->getMajorVersion(), c.requested) << context->getVersionString();
    EXPECT_NE(context->getVersionString().find("OpenGL ES"), std::string::npos);
    EXPECT_EQ(context->getWidth(), 32);
    EXPECT_EQ(context->getHeight(), 16);
    EXPECT_EQ(context->getDepthBits(), 24);
    EXPECT_EQ(context->getStencilBits(), 8);
    GLint bits[4] = {};
    glGetIntegerv(GL_RED_BITS, &bits[0]);
    glGetIntegerv(GL_GREEN_BITS, &bits[1]);
    glGetIntegerv(GL_BLUE_BITS, &bits[2]);
    glGetIntegerv(GL_ALPHA_BITS, &bits[3]);
    EXPECT_EQ(bits[0], 8);
    EXPECT_EQ(bits[3], 8);
    // The far corner of the surface exists and holds what was cleared.
    EXPECT_TRUE(tv2test::colorNear(clearAndRead(context.get(), 0, 1, 0, 31, 15), {0, 255, 0, 255}, 0));
    // Serial 0 means that no context is current, so a live context must carry another number.
    EXPECT_NE(context->getSerial(), 0u);
    EXPECT_EQ(GLContext::currentSerial(), context->getSerial());
}

INSTANTIATE_TEST_SUITE_P(Versions, GLContextVersionTest,
                         ::testing::Values(VersionCase{2, "ES2"}, VersionCase{3, "ES3"}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) { return info.param.name; });

// An ES 2 compiler rejects "#version 300 es", so a program that builds from these sources proves
// that the requested version is usable.
TEST_F(GLContextTest, Es3ContextCompilesEs3Shaders) {
    std::unique_ptr<GLContext> context = GLContext::create(8, 8, 3);
    ASSERT_NE(context, nullptr);
    engine::RefPtr<engine::GLProgram> program(engine::GLProgram::createWithByteArrays(
        "#version 300 es\nin vec4 a_position;\nvoid main() { gl_Position = a_position; }\n",
        "#version 300 es\nout vec4 color;\nvoid main() { color = vec4(1.0); }\n"));
    ASSERT_TRUE(program) << "ES 3 shading language must be available";
    EXPECT_EQ(program->getAttribLocation("a_position"), 0);
}

TEST_F(GLContextTest, FramebufferBackendDrawsAndReadsBack) {
    engine::GLContextAttributes attributes;
    attributes.width = 20;
    attributes.height = 10;
    attributes.forceFramebuffer = true;
    std::unique_ptr<GLContext> context = GLContext::create(attributes);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->getBackend(), GLContext::Backend::Framebuffer);
    EXPECT_NE(context->getDefaultFramebuffer(), 0u);
    GLint depth = 0, stencil = 0;
    // These queries describe the framebuffer bound at the moment, so create has to leave the
    // context's own one bound.
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    glGetIntegerv(GL_STENCIL_BITS, &stencil);
    EXPECT_EQ(depth, 24);
    EXPECT_EQ(stencil, 8);
    EXPECT_TRUE(tv2test::colorNear(clearAndRead(context.get(), 1, 0, 0, 19, 9), {255, 0, 0, 255}, 0));
    ASSERT_TRUE(context->resize(40, 30));
    // Pixel (39, 29) lies outside the former 20x10 surface, so this read needs storage of the new
    // size.
    EXPECT_TRUE(tv2test::colorNear(clearAndRead(context.get(), 0, 0, 1, 39, 29), {0, 0, 255, 255}, 0));
}

TEST_F(GLContextTest, ResizeReplacesPbufferAndKeepsObjects) {
    std::unique_ptr<GLContext> context = GLContext::create(8, 8);
    ASSERT_NE(context, nullptr);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // glGenTextures only reserves a name. It becomes a texture at its first bind, and without that
    // glIsTexture would be false even before the resize.
    glBindTexture(GL_TEXTURE_2D, texture);
    ASSERT_TRUE(context->resize(50, 40));
    EXPECT_EQ(context->getWidth(), 50);
    EXPECT_EQ(context->getHeight(), 40);
    EXPECT_TRUE(glIsTexture(texture)) << "the context, and its objects, survive a resize";
    EXPECT_TRUE(tv2test::colorNear(clearAndRead(context.get(), 1, 1, 0, 49, 39), {255, 255, 0, 255}, 0));
    EXPECT_FALSE(context->resize(0, 5));
    // Deleted by hand while the context is still current; the unique_ptr ends it only when the
    // scope closes.
    glDeleteTextures(1, &texture);
}

TEST_F(GLContextTest, SwitchingContextsTracksCurrent) {
    GLContext* shared = tv2test::GLTestContext::acquire();
    std::unique_ptr<GLContext> other = GLContext::create(4, 4);
    ASSERT_NE(other, nullptr);
    // Creating a context also makes it current, which displaces the shared one without any call on
    // it. Pointer, flag and serial have to agree after each switch.
    EXPECT_EQ(GLContext::current(), other.get());
    EXPECT_FALSE(shared->isCurrent());
    ASSERT_TRUE(shared->makeCurrent());
    EXPECT_EQ(GLContext::current(), shared);
    EXPECT_TRUE(GLContext::isCurrentSerial(shared->getSerial()));
    EXPECT_FALSE(GLContext::isCurrentSerial(other->getSerial()));
    // Destroying a context that is not current leaves the current one alone.
    other.reset();
    EXPECT_EQ(GLContext::current(), shared);
    shared->releaseCurrent();
    EXPECT_EQ(GLContext::current(), nullptr);
    EXPECT_FALSE(GLContext::hasCurrent());
    EXPECT_EQ(GLContext::currentSerial(), 0u);
    EXPECT_TRUE(shared->readPixels(0, 0, 1, 1).size() == 4) << "readPixels makes its context current";
}

struct BadAttributes {
    int width, height, version;
    const char* expectedLog;
};

// Each row has a single fault: the bad sizes come with version 2, the bad versions with a good
// 10x10 size. The logged line therefore has to name that fault.
TEST(GLContextArgumentsTest, BadAttributesFailWithALogLine) {
    const BadAttributes cases[] = {
        {0, 10, 2, "not positive"},
        {10, -1, 2, "not positive"},
        {10, 10, 4, "OpenGL ES 4 is not supported"},
        {10, 10, 1, "OpenGL ES 1 is not supported"},
    };
    for (const BadAttributes& c : cases) {
        // A new capture for each row keeps a message from an earlier row from satisfying a later
        // one.
        engine::LogCapture log;
        EXPECT_EQ(GLContext::create(c.width, c.height, c.version), nullptr);
        EXPECT_TRUE(log.contains(c.expectedLog)) << log.joined();
    }
}

// With no EGL vendor at all (glvnd finds none), creation must fail with a
// clear log line, not crash. Runs in a fresh child process so the vendor
// list is read under the test's environment.
TEST(GLContextNoDisplayTest, MissingDisplayGivesNullAndLog) {
    // In this style gtest starts the test program again for the child instead of only forking, so
    // no EGL state of the parent is carried over.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/egl-vendor.json", 1);
    // The child can report only through its exit code, so the three results are folded into one: 0
    // when no display is available, create gave null and the line was logged, otherwise 1. _Exit
    // skips static destructors and exit handlers.
    EXPECT_EXIT(
        {
            engine::LogCapture log;
            const bool available = GLContext::isAvailable();
            auto context = GLContext::create(16, 16);
            const bool logged = log.contains("no EGL display available");
            std::_Exit(!available && !context && logged ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    ::unsetenv("__EGL_VENDOR_LIBRARY_FILENAMES");
}

}  // namespace
