#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "base/Types.h"
#include "ui/GameNodeBase.h"

// The factory of script objects: a new object under the engine's reference
// counting (handed to the deferred release), then its setup(). Base names
// the class the object is made as.
template <class T, class Base>
struct TAutoRelease {
    static T* create() {
        static_assert(std::is_base_of_v<Base, T>, "TAutoRelease makes a kind of its base");
        T* object = new T();
        object->autorelease();
        object->setup();
        return object;
    }
};

// The base of every node a script puts on its stage: a top-left anchored
// node placed in UI space, with an offset pair the picture commands read.
class WNode : public GameNodeBase<engine::Node> {
public:
    WNode() { init(); }
    // Plain script nodes are anchored at their top-left corner.
    virtual void setup() { setAnchorPoint(engine::Vec2(0, 1)); }

    int32_t getOffsetX() const { return _offsetX; }
    int32_t getOffsetY() const { return _offsetY; }
    void setOffset(int32_t x, int32_t y) {
        _offsetX = x;
        _offsetY = y;
    }

protected:
    int32_t _offsetX = 0;
    int32_t _offsetY = 0;
};

// The base of every script window: it keeps the size it is given and reports
// it as its text rectangle. The window kinds draw themselves over it.
class CFukiDashiIf : public WNode {
public:
    CFukiDashiIf() { setOffset(0, 0); }
    // The factory's set-up leaves an empty window as it is.
    void setup() override {}

    using WNode::init;
    virtual void init(const std::string& image, const std::string& secondImage);
    virtual void ReSize(int width, int height);
    virtual void SetFpos(int side, int flip, int offset);
    virtual engine::Rect getTextRect();
    virtual void SetOpenAnm(int kind, int a, int b, float seconds);
};
