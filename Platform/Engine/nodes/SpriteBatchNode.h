#pragma once
#include <memory>
#include <string>
#include <vector>
#include "core/Node.h"
#include "render/RenderCommand.h"

namespace engine {

class Sprite;
class Texture2D;

// Draws every sprite below it (children, their children, in tree order) as
// one triangles command with the batch's texture and blend function. Only
// sprites of the same texture may be added; the sprites' own blend functions
// and program states are not used while batched. Capacity is the number of
// quads the buffers are sized for; it grows when more are visible.
class SpriteBatchNode : public Node {
public:
    static constexpr size_t DEFAULT_CAPACITY = 29;

    static SpriteBatchNode* create(const std::string& filename, size_t capacity = DEFAULT_CAPACITY);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, size_t capacity = DEFAULT_CAPACITY);
    bool initWithTexture(Texture2D* texture, size_t capacity);
    bool initWithFile(const std::string& filename, size_t capacity);

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    size_t getCapacity() const { return _capacity; }
    void reserveCapacity(size_t quads);

    void setBlendFunc(const BlendFunc& blend) { _blendFunc = blend; _blendFuncSet = true; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // Refuses (with a log line) anything but a sprite of the batch's texture.
    void addChild(Node* child, int localZ, int tag) override;
    void addChild(Node* child, int localZ, const std::string& name) override;
    using Node::addChild;

    // Quads drawn by the last visit.
    size_t getQuadCount() const { return _quadCount; }

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    SpriteBatchNode();
    ~SpriteBatchNode() override;
    bool accepts(Node* child) const;
    void collect(Node* node, const Mat4& parentTransform);
    void appendQuad(const Sprite* sprite, const Mat4& transform);

    Texture2D* _texture = nullptr;  // retained
    size_t _capacity = 0;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _blendFuncSet = false;
    std::vector<V3F_C4B_T2F> _vertices;
    std::vector<uint16_t> _indices;
    size_t _quadCount = 0;
    bool _warnedForeign = false;
    std::vector<std::unique_ptr<TrianglesCommand>> _commands;
};

}  // namespace engine
