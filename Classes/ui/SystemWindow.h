#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"

// Framed windows built from separate images laid edge to edge on a numbered
// layer, kept so a screen can show, hide, re-order or move them later. All
// positions are UI space (origin top left, y down).

// A three-piece vertical frame: top, stretched centre, bottom, each as wide
// as the window.
class SystemWindow : public engine::Ref {
public:
    static constexpr const char* TOP = "image/ui/window/window_top.png";
    static constexpr const char* CENTER = "image/ui/window/window_center.png";
    static constexpr const char* BOTTOM = "image/ui/window/window_bottom.png";

    static SystemWindow* init(int layer, float x, float y, float width, float height, int z);
    static SystemWindow* init(int layer, float x, float y, float width, float height, int z, const std::string& top,
                              const std::string& center, const std::string& bottom);

    void setTextureName(const std::string& top, const std::string& center, const std::string& bottom);
    void createSprite();
    // Each piece onto the layer at the window's z-order (one already there stays).
    void drawWindow();
    void setIsVisible(bool visible);

    float getWinX() const { return _x; }
    void setWinX(float v) { _x = v; }
    float getWinY() const { return _y; }
    void setWinY(float v) { _y = v; }
    float getWidth() const { return _width; }
    void setWidth(float v) { _width = v; }
    float getHeight() const { return _height; }
    void setHeight(float v) { _height = v; }
    int getLayerID() const { return _layer; }
    void setLayerID(int v) { _layer = v; }
    // Top, centre, bottom.
    const engine::RefVector<GameSprite>& getPieces() const { return _pieces; }

protected:
    SystemWindow();

private:
    float _x = 0, _y = 0, _width = 0, _height = 0;
    int _layer = 0;
    int _z = 0;
    engine::RefVector<GameSprite> _pieces;
    std::string _top, _center, _bottom;
};

// What the nine-piece frames share: the box they were built for, the layer
// they go on and their pieces.
class NinePieceFrame : public engine::Ref {
public:
    // Each piece onto the layer at its own z-order.
    void drawFrame();
    void setIsVisible(bool visible);

    float getX() const { return _x; }
    void setX(float v) { _x = v; }
    float getY() const { return _y; }
    void setY(float v) { _y = v; }
    float getWidth() const { return _width; }
    void setWidth(float v) { _width = v; }
    float getHeight() const { return _height; }
    void setHeight(float v) { _height = v; }
    int getLayerID() const { return _layer; }
    void setLayerID(int v) { _layer = v; }
    const engine::RefVector<GameSprite>& getPieces() const { return _pieces; }

protected:
    NinePieceFrame() = default;

    float _x = 0, _y = 0, _width = 0, _height = 0;
    int _layer = 0;
    engine::RefVector<GameSprite> _pieces;
};

// A nine-piece system frame, optionally with a title bar 48 units high.
// Sizes below 40 become 40; the base height does not go below 0.
class SystemWindow2 : public NinePieceFrame {
public:
    enum Piece { BASE, LEFT, RIGHT, TOP, BOTTOM, LEFT_TOP, LEFT_BOTTOM, RIGHT_TOP, RIGHT_BOTTOM };

    // The nine pieces of a SystemWindow2 as one node, anchored top-left.
    class CGameNode : public GameNode {
    public:
        static CGameNode* create(float x, float y, float width, float height, bool title);

    protected:
        CGameNode() = default;
    };

    static SystemWindow2* init(int layer, float x, float y, float width, float height, bool title);

    void createSprite();
    // The pieces made moved and stretched to the window's place and size now
    // (after setX, setY, setWidth, setHeight); a frame that grows or shrinks
    // keeps its sprites.
    void updateFrame();
    void setLocalZOrder(int z);

protected:
    SystemWindow2() = default;

private:
    void placePieces();

    bool _title = false;
};

// A nine-piece frame of thin lines; sizes below 36 become 36.
class SystemWindowBasic : public NinePieceFrame {
public:
    static SystemWindowBasic* init(int layer, float x, float y, float width, float height);

    void createSprite();

protected:
    SystemWindowBasic();
};

namespace window_detail {
// A fresh sprite of the archive image (an empty one when it is missing),
// anchored as given.
GameSprite* piece(const std::string& name, const engine::Vec2& anchor);
}  // namespace window_detail
