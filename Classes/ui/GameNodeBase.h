#pragma once
#include <functional>

#include "base/CreateHelpers.h"
#include "base/Types.h"
#include "core/Node.h"
#include "common/Coord.h"

class TouchComponent;

// The layers the game puts between the engine's node types and its widgets.
// None of them adds data members.
namespace ccsutil {
namespace node {

// The engine's position operations, each forwarded unchanged, so a widget
// has one place to hook them.
template <class T>
class safe_node : public T {
public:
    void setPosition(const engine::Vec2& position) override { T::setPosition(position); }
    void setPosition(float x, float y) override { T::setPosition(x, y); }
    const engine::Vec2& getPosition() const { return T::getPosition(); }
    void getPosition(float* x, float* y) const { T::getPosition(x, y); }
    void setNormalizedPosition(const engine::Vec2& position) { T::setNormalizedPosition(position); }
    const engine::Vec2& getNormalizedPosition() const { return T::getNormalizedPosition(); }
    void setPositionX(float x) { T::setPositionX(x); }
    float getPositionX() const { return T::getPositionX(); }
    void setPositionY(float y) { T::setPositionY(y); }
    float getPositionY() const { return T::getPositionY(); }
    void setPosition3D(const engine::Vec3& position) override { T::setPosition3D(position); }
    engine::Vec3 getPosition3D() const { return T::getPosition3D(); }
};

// Scaling driven by a wanted displayed size.
template <class T>
class util_base : public safe_node<T> {
public:
    // A node without content width (or height) keeps its scale: there is no
    // factor that gives it a size.
    void setScaleWithWidth(float width) {
        const float contentWidth = this->getContentSize().width;
        if (contentWidth == 0) return;
        const float scale = width / contentWidth;
        if (scale != this->getScaleX()) this->setScaleX(scale);
    }
    void setScaleWithHeight(float height) {
        const float contentHeight = this->getContentSize().height;
        if (contentHeight == 0) return;
        const float scale = height / contentHeight;
        if (scale != this->getScaleY()) this->setScaleY(scale);
    }
    void setScaleWithSize(float width, float height) {
        setScaleWithWidth(width);
        setScaleWithHeight(height);
    }
    float getScaledWidth() const { return this->getContentSize().width * this->getScaleX(); }
    float getScaledHeight() const { return this->getContentSize().height * this->getScaleY(); }
};

// Attaches a touch component whose tap runs the action; null on failure.
TouchComponent* addTouchComponent(engine::Node* node, std::function<void()> tapAction);
// The node's first touch component in the registry, or null.
TouchComponent* getTouchComponent(const engine::Node* node);

}  // namespace node
}  // namespace ccsutil

// A node anchored at its top-left corner and placed in UI space (origin top
// left, y down).
template <class T>
class GameNodeBase : public ccsutil::node::util_base<T> {
public:
    // A new empty node anchored top-left, handed to the deferred release.
    static GameNodeBase* create() {
        auto* node = new GameNodeBase();
        return engine::autoreleasedIf(node, node->init());
    }

    using T::addComponent;
    using T::getComponent;
    // A touch component with a tap action; null when it cannot be attached.
    TouchComponent* addComponent(std::function<void()> tapAction) {
        return ccsutil::node::addTouchComponent(this, std::move(tapAction));
    }
    TouchComponent* getComponent() const { return ccsutil::node::getTouchComponent(this); }

    // Widgets that place children relative to themselves override this one.
    virtual void setPositionUI(const engine::Vec2& point) { this->setPosition(Coord::UItoCCS(point)); }
    void setPositionUI(float x, float y) { setPositionUI(engine::Vec2(x, y)); }
    engine::Vec2 getPositionUI() const { return Coord::CCStoUI(this->getPosition()); }

    engine::Size getSizeUI(bool scaled) const {
        const engine::Size& size = this->getContentSize();
        if (!scaled) return size;
        return engine::Size(size.width * this->getScaleX(), size.height * this->getScaleY());
    }
    float getWidthUI(bool scaled) const { return getSizeUI(scaled).width; }
    float getHeightUI(bool scaled) const { return getSizeUI(scaled).height; }
    // Scaled: the displayed size becomes (width, height). A zero scale
    // cannot display any size; the content size is left then.
    void setSizeUI(float width, float height, bool scaled) {
        if (!scaled) {
            this->setContentSize(engine::Size(width, height));
            return;
        }
        if (this->getScaleX() == 0 || this->getScaleY() == 0) return;
        this->setContentSize(engine::Size(width / this->getScaleX(), height / this->getScaleY()));
    }

protected:
    GameNodeBase() { this->setAnchorPoint(engine::Vec2(0, 1)); }
};

// The plain node of the stack.
using GameNode = GameNodeBase<engine::Node>;
