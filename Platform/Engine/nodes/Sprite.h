#pragma once
#include <string>
#include "core/Node.h"
#include "render/RenderCommand.h"

namespace engine {

class GLProgramState;
class SpriteFrame;
class Texture2D;

// A textured quad: a whole texture, a rectangle of one (optionally stored
// rotated), a sprite frame, or no texture at all (a fill of the node's
// colour over its content size).
//
// The texture rectangle is in texture pixels. Its untrimmed size becomes the
// content size; a later setContentSize stretches the quad to the new size.
// Colour and opacity are the node's displayed values; with a premultiplied
// texture the colour is premultiplied by the opacity as well, and the blend
// function defaults to the premultiplied one.
class Sprite : public Node {
public:
    // No texture: draws nothing until given a size or a texture.
    static Sprite* create();
    // The file through the texture cache; nullptr when it cannot be loaded.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // From the sprite frame cache; nullptr for an unknown name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // --- texture and rectangle
    // Keeps the current rectangle; a sprite without one takes the whole texture.
    virtual void setTexture(Texture2D* texture);
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture; }

    void setTextureRect(const Rect& rect);
    // rect in texture pixels (the unrotated piece's size); rotated pieces are
    // stored turned 90 degrees clockwise. untrimmedSize becomes the content size.
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    // Where the trimmed quad starts inside the content size.
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    virtual void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    // The frame shown (made from the current texture and rectangle when the
    // sprite was not set up from one).
    SpriteFrame* getSpriteFrame();
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    // --- appearance
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    // Colours multiplied into the four corners (bottom left, bottom right,
    // top left, top right) on top of the node's colour and opacity.
    void setVertexColors(const Color4B& bottomLeft, const Color4B& bottomRight, const Color4B& topLeft,
                         const Color4B& topRight);
    void clearVertexColors();
    bool hasVertexColors() const { return _hasCornerColors; }

    // Draws with this program state instead of the default program (retained).
    void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return _programState; }

    // The quad in node space as it is drawn.
    const V3F_C4B_T2F_Quad& getQuad() const { return _quad; }

    void setContentSize(const Size& size) override;
    void updateColor() override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Sprite();
    ~Sprite() override;

    void updateQuadPositions();
    void updateTextureCoords();
    void updateDefaultBlend();

    Texture2D* _texture = nullptr;          // retained
    SpriteFrame* _spriteFrame = nullptr;    // retained, the frame shown when set from one
    GLProgramState* _programState = nullptr;  // retained
    Rect _rect;
    bool _rectRotated = false;
    Size _originalSize;    // untrimmed
    Vec2 _unflippedOffset; // frame offset, y up
    Vec2 _offsetPosition;
    bool _flippedX = false, _flippedY = false;
    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    bool _blendFuncSet = false;
    bool _hasCornerColors = false;
    Color4B _cornerColors[4];
    V3F_C4B_T2F_Quad _quad;
    TrianglesCommand _command;
};

// Maps a point of a texture piece to texture coordinates. (px, py) are
// fractions of the unrotated piece with py = 0 at its top; the piece lies
// at rect (texels) in a texture of the given size, stored turned 90 degrees
// clockwise when rotated.
Tex2F textureCoordOfPiece(const Rect& rect, bool rotated, float textureWidth, float textureHeight, float px,
                          float py);

// The displayed colour and opacity as a vertex colour, premultiplied when asked.
Color4B vertexColorFor(const Color3B& color, uint8_t opacity, bool premultiplied);

}  // namespace engine
