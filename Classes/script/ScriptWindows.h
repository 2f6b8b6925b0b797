#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "core/EventListener.h"
#include "script/LayoutMng.h"
#include "script/WNode.h"

namespace engine {
class ClippingNode;
class Event;
class EventListenerTouchOneByOne;
class Node;
class Sprite;
class Touch;
}  // namespace engine

// The windows the message and talk commands draw their text in, built from
// image pieces. Coordinates are the window's own engine space (y up), its
// origin the top-left corner of the text area; open points are UI offsets.

// What the image windows share: their folder and pieces, the text area, the
// open point, margins, the tail images and the tails placed.
class CTexWindow : public CFukiDashiIf {
public:
    CTexWindow();
    struct Tail {
        int index = -1;  // -1: no image found, the tail is left out
        int side = 0;    // 0 top, 1 right, 2 bottom, 3 left
        int flip = 0;
        int offset = 0;
        engine::Size size;  // the tail image's own
    };

    ~CTexWindow() override;
    virtual void setWindow(const std::vector<std::string>& names, const std::string& folder) = 0;
    engine::Rect getTextRect() override;
    // Grows out of the open point to the window's place over `seconds` (the
    // other arguments are not used).
    void SetOpenAnm(int kind, int a, int b, float seconds) override;

    void setMargins(int mx, int my) {
        _mx = mx;
        _my = my;
    }
    void setTails(const std::vector<std::string>& names, int inset) {
        _tailNames = names;
        _tailInset = inset;
    }
    engine::Sprite* getPiece(size_t i) const { return i < _pieces.size() ? _pieces[i].get() : nullptr; }
    size_t getPieceCount() const { return _pieces.size(); }
    engine::Sprite* getTailSprite(size_t i) const { return i < _tailSprites.size() ? _tailSprites[i].get() : nullptr; }
    size_t getTailSpriteCount() const { return _tailSprites.size(); }
    const std::vector<Tail>& getTails() const { return _tails; }
    const engine::Size& getTextSize() const { return _textSize; }
    const engine::Vec2& getOpenPoint() const { return _openPoint; }

protected:
    // The piece or tail image: the caches first, then folder + name from the archives.
    engine::Sprite* makeSprite(const std::string& name, bool cachesFirst) const;
    // A tail sprite of the image, anchored at its foot, turned to its side.
    engine::Sprite* makeTail(int index, int side, int flip);
    void removeTails();
    void removePieces();

    std::string _folder;
    std::vector<std::string> _names;
    std::vector<engine::RefPtr<engine::Sprite>> _pieces;
    engine::Size _textSize;
    engine::Vec2 _openPoint;
    int _mx = 0;
    int _my = 0;
    std::vector<std::string> _tailNames;
    int _tailInset = 0;
    std::vector<engine::RefPtr<engine::Sprite>> _tailSprites;
    std::vector<Tail> _tails;
};

// Nine pieces stretched around the text, up to two tails; the frame is not
// drawn where a tail stands (an inverted stencil of the tails' shapes).
class CTex9Window : public CTexWindow {
public:
    CTex9Window();
    void setWindow(const std::vector<std::string>& names, const std::string& folder) override;
    // Appends a tail record; an image that is not found leaves it at index -1.
    void _setNode(int index, int side, int flip, int offset);
    // Moves every piece, tail and stencil sprite by (dx, -dy).
    void Slide(float dx, float dy);

    engine::ClippingNode* getClipper() const { return _clipper.get(); }
    engine::Sprite* getStencilSprite(size_t i) const { return i < 2 ? _stencils[i].get() : nullptr; }

protected:
    void placeTails();

    engine::RefPtr<engine::Sprite> _stencils[2];
    engine::RefPtr<engine::ClippingNode> _clipper;
};

class CTex9Window2 : public CTex9Window {
public:
    // Negative sizes count as 0.
    void ReSize(int width, int height) override;
};

// Top, middle and bottom pieces; the middle stretches to the height given.
class CTexV3Window : public CTexWindow {
public:
    void setWindow(const std::vector<std::string>& names, const std::string& folder) override;
    // Only the height counts.
    void ReSize(int height, int ignored) override;
    // The one tail: a found image replaces the tail before it.
    void setTail(int index, int side, int flip, int offset);

private:
    void placeTail();
};

// One image as it is.
class CTex1Window : public CTexWindow {
public:
    void setWindow(const std::vector<std::string>& names, const std::string& folder) override;
    void ReSize(int, int) override {}
};

// A balloon of one image cut into three by three cells, with one tail.
class CFukiDashi9n : public CFukiDashiIf {
public:
    ~CFukiDashi9n() override;
    void init(const std::string& image, const std::string& tailImage) override;
    void ReSize(int width, int height) override;
    void SetFpos(int side, int flip, int offset) override;
    engine::Rect getTextRect() override;
    void SetOpenAnm(int kind, int a, int b, float seconds) override;

    int getCellWidth() const { return _cw; }
    int getCellHeight() const { return _ch; }
    // A cell's drawn rectangle (x, y, width, height), UI sense.
    engine::Rect getCellRect(size_t i) const;
    engine::Sprite* getCell(size_t i) const { return i < _cells.size() ? _cells[i].get() : nullptr; }
    engine::Sprite* getTail() const { return _tail.get(); }
    const engine::Vec2& getOpenOffset() const { return _open; }

private:
    std::vector<engine::RefPtr<engine::Sprite>> _cells;
    engine::RefPtr<engine::Sprite> _tail;
    engine::Size _tailSize;
    engine::Rect _textRect;
    engine::Size _outer;
    engine::Vec2 _open;
    int _cw = 0, _ch = 0;
    int _side = 0, _flip = 0, _offset = 64;
    int _insetTop = 35, _insetRight = 35, _insetBottom = 35, _insetLeft = 35;
    int _mx = 18, _my = 18;
};

// A balloon of one image drawn twice: a black back a border wider, the
// coloured front over it.
class CFukiDashiDouble : public CFukiDashiIf {
public:
    ~CFukiDashiDouble() override;
    void init(const std::string& image, const std::string& secondImage) override;
    // An axis whose design size is 0 keeps scale 1.
    void ReSize(int width, int height) override;
    void SetFpos(int side, int flip, int offset) override;
    engine::Rect getTextRect() override;
    void SetOpenAnm(int kind, int a, int b, float seconds) override;

    void setShape(const engine::Vec2& origin, const engine::Size& design, float border) {
        _origin = origin;
        _design = design;
        _border = border;
    }
    engine::Sprite* getFront() const { return _front.get(); }
    engine::Sprite* getBack() const { return _back.get(); }
    const engine::Vec2& getOpenPoint() const { return _openPoint; }

private:
    engine::RefPtr<engine::Sprite> _back, _front;
    engine::Rect _textRect;
    engine::Vec2 _origin{25, 25};
    engine::Size _design{100, 100};
    float _border = 2;
    engine::Vec2 _openPoint;
};

// A script node with one touch-began handler, swallowing when asked.
class ScrTouchNode2 : public WNode {
public:
    using Handler = std::function<bool(engine::Touch*, engine::Event*)>;
    ~ScrTouchNode2() override;
    void setTouchBegan(Handler handler, bool swallow);
    engine::EventListenerTouchOneByOne* getListener() const { return _listener.get(); }

private:
    Handler _handler;
    // Held here: the dispatcher may drop it first (its scene going), and the
    // node still takes it out when it goes.
    engine::RefPtr<engine::EventListenerTouchOneByOne> _listener;
};

// The window kinds from a layout entry and an optional form (new, deferred
// release). The nine-piece kinds both make a CTex9Window2; the first sets
// the text margins to 0 and needs no form, the second takes the layout's.
CFukiDashiIf* createCTex9Window(const CScrWindowLayout* layout, const CScrWindowLayout::CForm* form);
CFukiDashiIf* createCTex9Window2(const CScrWindowLayout* layout, const CScrWindowLayout::CForm* form);
CFukiDashiIf* createCTexV3Window(const CScrWindowLayout* layout, const CScrWindowLayout::CForm* form);
CFukiDashiIf* createCTex1Window(const CScrWindowLayout* layout, const CScrWindowLayout::CForm* form);
// The plain window that keeps the size it is given.
CFukiDashiIf* createFukiDashi(const std::string& name);

// The standard speech balloon of the script pieces with one tail (index -1:
// none); the inset form fits the frame 20 in at each side.
CTex9Window* createFukidasi(const engine::Size& size, int tailIndex, int side, int offset, int flip, bool inset);
// Nine-piece windows without tails; the inset form keeps the frame inside the size.
CTex9Window* createWindow9(const std::string& folder, const std::vector<std::string>& names,
                           const engine::Size& size, bool inset);
CTex9Window* createSysWindow(const engine::Size& size, bool inset);
CTex9Window* createMessWindow(const engine::Size& size, bool inset);

CFukiDashi9n* createCFukiDashi9n(const std::string& image, const std::string& tailImage);
CFukiDashiDouble* createCFukiDashiDouble(const std::string& image, const std::string& secondImage,
                                         const engine::Vec2& origin, const engine::Size& design, float border);
