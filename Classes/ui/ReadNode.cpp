/*
 * Queues a render command whose callback copies one framebuffer pixel into a member buffer, so the
 * buffer is filled when the renderer runs the command and not when draw() returns.
 */
#include "ui/ReadNode.h"

#include "gl/GLContext.h"
#include "gl/GLHeaders.h"
#include "render/Renderer.h"

ReadNode* ReadNode::getInstance() {
    static ReadNode* instance = [] {
        auto* node = new ReadNode();
        node->init();
        return node;
    }();
    return instance;
}

void ReadNode::draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) {
    _command.init(getGlobalZOrder(), transform, flags);
    _command.func = [this] { onDraw(); };
    renderer->addCommand(&_command);
}

void ReadNode::onDraw() {
    if (!engine::GLContext::hasCurrent()) return;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // One RGBA pixel is four bytes, exactly what the buffer holds.
    glReadPixels(static_cast<GLint>(_readPoint.x), static_cast<GLint>(_readPoint.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 _pixel);
}
