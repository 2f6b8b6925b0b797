#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"
#include "constants/FeatureConstants.h"
#include "base/RefVector.h"
#include "core/Node.h"

class GameSprite;
class TouchComponent;
class TouchObject;

namespace engine {
class Action;
}

// The image button of the screens: a normal image, an optional label image
// over it, optional pressed and pressed label images shown while it is held,
// an optional decoration, all centred on one point of one numbered layer.
// The node itself draws nothing; it sits on the layer so it is visited every
// frame and carries the button's actions.
//
// Tag-driven (no callback): a touch object with the button's touch tag sits
// on the layer; the scene refuses it while the button is disabled and
// otherwise plays the press animation. Callback-driven (a callback and a
// pressed image): a touch component on the pressed image shows the pressed
// look while the finger is down inside and calls back on a lift inside.
//
// Positions are the top-left corner in UI space. Created buttons are handed
// to the deferred release: the layer keeps them.
class SpriteButton : public engine::Node {
public:
    using Callback = std::function<void()>;

    static constexpr const char* LARGE_NORMAL_FRAME = button_images::MIDDLE_NORMAL;
    static constexpr const char* LARGE_PRESSED_FRAME = button_images::MIDDLE_PRESSED;
    static constexpr const char* MIDDLE_NORMAL_FRAME = button_images::LONG_TOGGLE_NORMAL;
    static constexpr const char* MIDDLE_PRESSED_FRAME = button_images::LONG_TOGGLE_PRESSED;
    static constexpr const char* PROXY_TEXTURE = "image/ui/common/fill.png";
    static constexpr float PRESS_SECONDS = 0.2f;

    // --- from sprites (a null normal image gives an empty one: never null)
    static SpriteButton* create(int layer, float x, float y, int tag, GameSprite* normal, GameSprite* label,
                                GameSprite* pressed, GameSprite* pressedLabel, int z);
    static SpriteButton* create(int layer, float x, float y, int tag, GameSprite* normal, GameSprite* label,
                                GameSprite* pressed, GameSprite* pressedLabel);
    static SpriteButton* create(int layer, float x, float y, int tag, GameSprite* normal, GameSprite* pressed, int z);
    static SpriteButton* create(int layer, float x, float y, int tag, GameSprite* normal, GameSprite* pressed);
    static SpriteButton* create(int layer, float x, float y, GameSprite* normal, GameSprite* label,
                                GameSprite* pressed, GameSprite* pressedLabel, int z, Callback callback);
    static SpriteButton* create(int layer, float x, float y, GameSprite* normal, GameSprite* label,
                                GameSprite* pressed, GameSprite* pressedLabel, Callback callback);
    static SpriteButton* create(int layer, float x, float y, GameSprite* normal, GameSprite* pressed, int z,
                                Callback callback);
    static SpriteButton* create(int layer, float x, float y, GameSprite* normal, GameSprite* pressed,
                                Callback callback);

    // --- from texture files read through the resource loader (an empty
    // name gives no image; the pressed label only when its texture loads)
    static SpriteButton* create(int layer, float x, float y, int tag, const std::string& normal,
                                const std::string& label, const std::string& pressed, const std::string& pressedLabel,
                                int z);
    static SpriteButton* create(int layer, float x, float y, int tag, const std::string& normal,
                                const std::string& label, const std::string& pressed,
                                const std::string& pressedLabel);
    static SpriteButton* create(int layer, float x, float y, int tag, const std::string& normal,
                                const std::string& pressed, int z);
    static SpriteButton* create(int layer, float x, float y, int tag, const std::string& normal,
                                const std::string& pressed);
    static SpriteButton* create(int layer, float x, float y, const std::string& normal, const std::string& label,
                                const std::string& pressed, const std::string& pressedLabel, int z, Callback callback);
    static SpriteButton* create(int layer, float x, float y, const std::string& normal, const std::string& label,
                                const std::string& pressed, const std::string& pressedLabel, Callback callback);
    static SpriteButton* create(int layer, float x, float y, const std::string& normal, const std::string& pressed,
                                int z, Callback callback);
    static SpriteButton* create(int layer, float x, float y, const std::string& normal, const std::string& pressed,
                                Callback callback);

    // --- from sprite frames (labels only for non-empty names)
    static SpriteButton* createWithSpriteFrameName(int layer, float x, float y, int tag, const std::string& normal,
                                                   const std::string& label, const std::string& pressed,
                                                   const std::string& pressedLabel, int z);
    static SpriteButton* createWithSpriteFrameName(int layer, float x, float y, int tag, const std::string& normal,
                                                   const std::string& label, const std::string& pressed,
                                                   const std::string& pressedLabel);
    static SpriteButton* createWithSpriteFrameName(int layer, float x, float y, int tag, const std::string& normal,
                                                   const std::string& pressed, int z);
    static SpriteButton* createWithSpriteFrameName(int layer, float x, float y, int tag, const std::string& normal,
                                                   const std::string& pressed);
    static SpriteButton* createWithSpriteFrameName(int layer, float x, float y, const std::string& normal,
                                                   const std::string& label, const std::string& pressed,
                                                   const std::string& pressedLabel, int z, Callback callback);
    static SpriteButton* createWithSpriteFrameName(int layer, float x, float y, const std::string& normal,
                                                   const std::string& label, const std::string& pressed,
                                                   const std::string& pressedLabel, Callback callback);
    static SpriteButton* createWithSpriteFrameName(int layer, float x, float y, const std::string& normal,
                                                   const std::string& pressed, int z, Callback callback);
    static SpriteButton* createWithSpriteFrameName(int layer, float x, float y, const std::string& normal,
                                                   const std::string& pressed, Callback callback);

    // --- the stock large and middle buttons with the caller's label frames
    static SpriteButton* createLargeBtnWithSpriteFrameName(int layer, float x, float y, int tag,
                                                           const std::string& label, const std::string& pressedLabel,
                                                           int z);
    static SpriteButton* createLargeBtnWithSpriteFrameName(int layer, float x, float y, const std::string& label,
                                                           const std::string& pressedLabel, Callback callback, int z);
    static SpriteButton* createMiddleBtnWithSpriteFrameName(int layer, float x, float y, int tag,
                                                            const std::string& label, const std::string& pressedLabel,
                                                            int z);
    static SpriteButton* createMiddleBtnWithSpriteFrameName(int layer, float x, float y, const std::string& label,
                                                            const std::string& pressedLabel, Callback callback,
                                                            int z);

    // --- normal and pressed texture files, no labels, z 0 (the z of the
    // callback form is not used)
    static SpriteButton* createWithManager(int layer, float x, float y, int tag, const std::string& normalFile,
                                           const std::string& pressedFile);
    static SpriteButton* createWithManager(int layer, float x, float y, const std::string& normalFile,
                                           const std::string& pressedFile, int z, Callback callback);

    using engine::Node::init;
    // The one initialiser: every creation form ends here.
    void init(int layer, float x, float y, int touchTag, int z, GameSprite* normal, GameSprite* label,
              GameSprite* pressed, GameSprite* pressedLabel, Callback callback);

    // --- placing
    void addLayer(int layer);
    void addLayer() { addLayer(_layerId); }
    void updatePosition();
    void updatePosition(float x, float y);
    float getPositionX() const { return _x; }
    float getPositionY() const { return _y; }
    int getLayerId() const { return _layerId; }

    // --- touching
    void setTouchRect(float x, float y, float width, float height);
    void setTouchRect();
    void resetTouchObject();
    // The stored touch tag never changes: t retags an existing touch object,
    // 0 removes it; without one, one with the stored tag is made.
    void setTouchTag(int t);
    int getTouchTag() const { return _touchTag; }
    void setTouchEnable(bool on);
    void setIsEnable(bool on);
    bool getIsEnable() const { return _enabled; }
    TouchObject* getTouchObject() const { return _touchObject.get(); }
    void setCallBackFunc(const Callback& callback);
    void setSwallowTouches(bool on);
    // The pressed image's touch component, or null.
    TouchComponent* getTouchComponent() const;

    // --- looks
    void setMask(bool on);
    void setIsVisible(bool visible);
    // Modulo 256, on the four button images.
    void setOpacity(int opacity);
    void setOpacity(uint8_t opacity) override { setOpacity(static_cast<int>(opacity)); }
    // Tag-driven buttons only: the pressed images for 0.2 s.
    void anime();
    void actionSceneChangeSprite(engine::Node* node);
    // Non-zero hides, 0 shows the pressed images at once.
    void changeSprite(int flag);
    void changeBtnSprite(const std::string& normalFrame, const std::string& pressedFrame);
    void changeLabelSprite(const std::string& labelFrame, const std::string& pressedLabelFrame);
    GameSprite* addDecoratSprite(const std::string& frame);
    // Shrinks the images evenly (never grows them) so the button is at most
    // width wide; its top-left corner stays and its touch area follows.
    void fitWidth(float width);

    // --- actions on the whole button, carried by an invisible proxy node on
    // the bottom layer whose position (the button's UI corner) and visibility
    // the button copies every frame
    void runButtonAction(engine::Action* action);
    bool isRunningAction() const;
    void copyActionParam();

    // Takes the node, its images, the proxy, the decoration and the touch
    // object off the tree; addLayer puts the button back.
    void removeFromParent();
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

    GameSprite* getNormalSprite() const { return _normal; }
    GameSprite* getLabelSprite() const { return _label; }
    GameSprite* getPressedSprite() const { return _pressed; }
    GameSprite* getPressedLabelSprite() const { return _pressedLabel; }
    GameSprite* getDecoratSprite() const { return _decorat.get(); }
    GameSprite* getActionProxy() const { return _proxy.get(); }
    bool hasCallback() const { return static_cast<bool>(_callback); }

protected:
    SpriteButton();
    ~SpriteButton() override;

private:
    static SpriteButton* make(int layer, float x, float y, int tag, int z, GameSprite* normal, GameSprite* label,
                              GameSprite* pressed, GameSprite* pressedLabel, Callback callback);
    void forgetTouchObject();
    void showPressed(bool on);

    GameSprite* _normal = nullptr;        // these four are kept by _owned
    GameSprite* _label = nullptr;
    GameSprite* _pressed = nullptr;
    GameSprite* _pressedLabel = nullptr;
    engine::RefPtr<GameSprite> _proxy;
    engine::RefPtr<GameSprite> _decorat;
    engine::RefPtr<TouchObject> _touchObject;
    // Touch objects forgotten while still on a layer: still linked to this
    // button, unlinked when it goes.
    engine::RefVector<TouchObject> _forgotten;
    float _x = 0;
    float _y = 0;
    int _layerId = 0;
    int _touchTag = 0;
    bool _enabled = false;  // until the first addLayer
    int _z = 0;
    engine::RefVector<GameSprite> _owned;
    Callback _callback;
};
