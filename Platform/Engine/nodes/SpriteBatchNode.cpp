/*
 * Gathers the quads of a whole subtree of sprites into one vertex array and submits it in as few
 * commands as 16-bit indices allow. visit walks the tree through collect, appendQuad transforms
 * each quad on the CPU and appends it, and draw cuts the array into commands. The array and the
 * quad count are rebuilt on each visible visit and draw relies on both, so it has to run after the
 * collecting. Four vertices per counted quad is the invariant that ties them together.
 */
#include "nodes/SpriteBatchNode.h"

#include <algorithm>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "nodes/Sprite.h"
#include "render/Renderer.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"

namespace engine {

namespace {
const char* kTag = "batch";
// 16-bit indices: 65536 vertices are 16384 quads per command.
constexpr size_t kQuadsPerCommand = 16383;
}  // namespace

SpriteBatchNode::SpriteBatchNode() = default;

SpriteBatchNode::~SpriteBatchNode() {
    if (_texture) _texture->release();
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& filename, size_t capacity) {
    auto* b = new SpriteBatchNode();
    return autoreleasedIf(b, b->initWithFile(filename, capacity));
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, size_t capacity) {
    auto* b = new SpriteBatchNode();
    return autoreleasedIf(b, b->initWithTexture(texture, capacity));
}

bool SpriteBatchNode::initWithFile(const std::string& filename, size_t capacity) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) {
        ENGINE_LOGE(kTag, "cannot load '%s'", filename.c_str());
        return false;
    }
    return initWithTexture(texture, capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, size_t capacity) {
    if (!Node::init()) return false;
    if (!texture) {
        ENGINE_LOGE(kTag, "a sprite batch needs a texture");
        return false;
    }
    setTexture(texture);
    // A capacity of 0 asks for the default.
    reserveCapacity(capacity == 0 ? DEFAULT_CAPACITY : capacity);
    return true;
}

void SpriteBatchNode::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    if (!_blendFuncSet)
        _blendFunc = _texture && _texture->hasPremultipliedAlpha() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                                   : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

// Only grows. Indices are reserved for one command at most, since all commands share them: 20000
// quads reserve 80000 vertices but 16383 * 6 = 98298 indices.
void SpriteBatchNode::reserveCapacity(size_t quads) {
    if (quads <= _capacity) return;
    _capacity = quads;
    _vertices.reserve(quads * 4);
    _indices.reserve(std::min(quads, kQuadsPerCommand) * 6);
}

// Textures are compared by pointer. The check covers direct children at the time they are added;
// collect tests again, because grandchildren do not pass through here and textures can change
// later.
bool SpriteBatchNode::accepts(Node* child) const {
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (!sprite) {
        ENGINE_LOGE(kTag, "only sprites can be added to a sprite batch");
        return false;
    }
    if (sprite->getTexture() != _texture) {
        ENGINE_LOGE(kTag, "a batched sprite must use the batch's texture");
        return false;
    }
    return true;
}

void SpriteBatchNode::addChild(Node* child, int localZ, int tag) {
    // A null child is ignored without a log line.
    if (child && accepts(child)) Node::addChild(child, localZ, tag);
}

void SpriteBatchNode::addChild(Node* child, int localZ, const std::string& name) {
    if (child && accepts(child)) Node::addChild(child, localZ, name);
}

void SpriteBatchNode::visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!_visible) return;
    // The sprites are not visited: their quads are collected in tree order
    // (negative local z before the parent) and drawn by this node.
    _modelViewTransform = parentTransform * getNodeToParentTransform();
    _vertices.clear();
    _quadCount = 0;
    for (Node* child : _children) collect(child, _modelViewTransform);
    // Appending has already enlarged the vector if needed; this records the new capacity and
    // leaves a third spare for later visits. With capacity 29, 30 quads grow it to 40. It must
    // come before draw, which takes pointers into the vector.
    if (_quadCount > _capacity) {
        ENGINE_LOGI(kTag, "capacity %zu exceeded by %zu visible sprites; growing", _capacity, _quadCount);
        reserveCapacity(_quadCount + _quadCount / 3);
    }
    draw(renderer, _modelViewTransform, parentFlags);
}

// An invisible node hides its whole subtree. The split into two loops relies on children being
// ordered by local z: the negative ones go before the node's own quad, the rest after it.
void SpriteBatchNode::collect(Node* node, const Mat4& parentTransform) {
    if (!node->isVisible()) return;
    const Mat4 transform = parentTransform * node->getNodeToParentTransform();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) collect(children.at(i), transform);
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (sprite && sprite->getTexture() == _texture) {
        // The sprite's quad may be empty and add nothing; its children are still collected.
        appendQuad(sprite, transform);
    } else if (!_warnedForeign) {
        // Logged once per batch, not on every frame. Children of such a node are still collected.
        _warnedForeign = true;
        ENGINE_LOGW(kTag, "a node below the batch is not a sprite of its texture and is not drawn");
    }
    for (; i < children.size(); ++i) collect(children.at(i), transform);
}

void SpriteBatchNode::appendQuad(const Sprite* sprite, const Mat4& transform) {
    const V3F_C4B_T2F_Quad& q = sprite->getQuad();
    if (q.tr.vertices.x == q.bl.vertices.x || q.tr.vertices.y == q.bl.vertices.y) return;
    // Corner order has to match the index pattern in draw, where quad i owns vertices i * 4 to i *
    // 4 + 3. Colours and texture coordinates are copied unchanged.
    for (const V3F_C4B_T2F* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
        V3F_C4B_T2F w = *v;
        w.vertices = transform.transformPoint(v->vertices);
        _vertices.push_back(w);
    }
    ++_quadCount;
}

// The transform is ignored because collect has already applied it to the vertices.
void SpriteBatchNode::draw(Renderer* renderer, const Mat4&, uint32_t flags) {
    if (!renderer || _quadCount == 0 || !_texture) return;
    const size_t perCommand = std::min(_quadCount, kQuadsPerCommand);
    // The index pattern is the same for every batch of quads, so it is rebuilt only when too
    // short. Quad 2 uses 8 + k, and the largest index possible is 16382 * 4 + 3 = 65531, which
    // fits 16 bits.
    if (_indices.size() < perCommand * 6) {
        _indices.clear();
        for (size_t i = 0; i < perCommand; ++i) {
            for (uint16_t k : TrianglesCommand::QUAD_INDICES) _indices.push_back(static_cast<uint16_t>(i * 4 + k));
        }
    }
    // Rounds up: 20000 quads need two commands, of 16383 and 3617 quads.
    const size_t commands = (_quadCount + kQuadsPerCommand - 1) / kQuadsPerCommand;
    while (_commands.size() < commands) _commands.push_back(std::make_unique<TrianglesCommand>());
    for (size_t c = 0; c < commands; ++c) {
        const size_t first = c * kQuadsPerCommand;
        const size_t count = std::min(kQuadsPerCommand, _quadCount - first);
        TrianglesCommand::Triangles t;
        // Moving the vertex pointer lets each command count its indices from 0 again.
        t.verts = _vertices.data() + first * 4;
        t.vertCount = count * 4;
        t.indices = _indices.data();
        t.indexCount = count * 6;
        // Vertices are already in world space.
        _commands[c]->init(_globalZOrder, _texture->getName(), 0, _blendFunc, t, Mat4::identity(), flags);
        // Commands are held by unique_ptr, so their addresses stay valid when the vector grows.
        renderer->addCommand(_commands[c].get());
    }
}

}  // namespace engine
