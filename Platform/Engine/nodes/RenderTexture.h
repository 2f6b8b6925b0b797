#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "core/Node.h"
#include "image/PixelFormat.h"
#include "render/RenderCommand.h"

namespace engine {

class Image;
class Sprite;
class Texture2D;

// An off-screen target of any size: a framebuffer with a colour texture
// (and a depth-stencil buffer, so clipping works inside it). Between begin()
// and end(), nodes visited into the renderer draw into the texture, with
// one point per pixel and (0, 0) at its bottom left. The drawing happens
// when the renderer renders (the director's frame, or Renderer::render for
// drawing outside one), like every other command.
//
// As a node it shows its texture through a sprite (flipped, since GL rows
// run bottom-up); with auto-draw on, its children are drawn into the texture
// each frame instead of onto the screen.
class RenderTexture : public Node {
public:
    // ok is false when the pixels could not be read or the file not written.
    using SaveCallback = std::function<void(RenderTexture*, const std::string& path, bool ok)>;

    // Needs a current GL context; nullptr without one or when the driver
    // refuses the framebuffer.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 bool depthStencil = true);
    bool initWithWidthAndHeight(int width, int height, PixelFormat format, bool depthStencil);

    // Into the director's renderer, or the given one.
    void begin();
    void begin(Renderer* renderer);
    void beginWithClear(float r, float g, float b, float a);
    // Depth and stencil are cleared to the given values when the target has
    // them.
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil, Renderer* renderer = nullptr);
    void end();
    // begin with a clear of colour, depth and stencil, then end.
    void clear(float r, float g, float b, float a);

    void setClearColor(const Color4F& color) { _clearColor = color; }
    const Color4F& getClearColor() const { return _clearColor; }
    // Auto-draw: visit clears with the clear colour and draws the children
    // into the texture, then shows the texture.
    void setAutoDraw(bool autoDraw) { _autoDraw = autoDraw; }
    bool isAutoDraw() const { return _autoDraw; }

    Sprite* getSprite() const { return _sprite; }
    Texture2D* getTexture() const { return _texture; }
    unsigned int getFramebuffer() const { return _framebuffer; }
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }

    // What is in the texture now (after rendering): RGBA8, rows top-down
    // when flipped (as images are), else bottom-up as GL reads them.
    // Empty without the texture's context.
    std::vector<uint8_t> readPixels(bool flipVertically = true) const;
    // One pixel, GL coordinates (y up from the bottom row).
    Color4B readPixel(int x, int y) const;
    // The texture's pixels as an image (autoreleased); nullptr on failure.
    Image* newImage(bool flipImage = true) const;

    // Writes a PNG of the texture once the renderer reaches this point (after
    // whatever was queued before it), then calls the callback. Returns false
    // when it cannot be queued.
    bool saveToFile(const std::string& path, SaveCallback callback = nullptr, Renderer* renderer = nullptr);
    // Writes the PNG now from what has been rendered so far.
    bool saveToFileNow(const std::string& path) const;

    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    RenderTexture();
    ~RenderTexture() override;
    void releaseGL();
    void dropFinishedPasses(Renderer* renderer);

    struct Pass {
        GroupCommand group;
        CustomCommand beginCommand;
        GroupCommand content;
        CustomCommand endCommand;
        bool executed = false;
        bool clear = false;
        Color4F clearColor;
        float clearDepth = 1.0f;
        int clearStencil = 0;
    };
    struct Save {
        CustomCommand command;
        bool executed = false;
    };

    int _width = 0, _height = 0;
    PixelFormat _format = PixelFormat::RGBA8888;
    unsigned int _framebuffer = 0;
    unsigned int _depthStencil = 0;
    uint64_t _contextSerial = 0;
    Texture2D* _texture = nullptr;  // retained
    Sprite* _sprite = nullptr;      // retained, not a child
    Color4F _clearColor = Color4F(0, 0, 0, 0);
    bool _autoDraw = false;

    Renderer* _renderer = nullptr;  // of the open begin()
    Pass* _open = nullptr;
    std::vector<std::unique_ptr<Pass>> _passes;
    std::vector<std::unique_ptr<Save>> _saves;
};

}  // namespace engine
