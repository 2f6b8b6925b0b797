#pragma once
#include <functional>
#include <string>

#include "base/Ref.h"
#include "core/Node.h"

class GameSprite;
class SpriteButton;
class TouchComponent;

namespace engine {
class Action;
}

// A button of any width drawn from three slices (left cap, stretched centre,
// right cap) with a label picture centred on it. An inner SpriteButton,
// whose normal and pressed pictures are the label and the pressed label,
// does everything a sprite button does; this node visits it every frame in
// its own place.
//
// Callback form: a touch component on an invisible rectangle over the whole
// button shows the pressed slices and label while the finger is down inside
// and calls back on a lift inside. Otherwise the inner button is tag-driven
// (every creation form passes tag 0) and shows its pressed label for 0.2 s
// through anime().
//
// Positions are the top-left corner in UI space. Created buttons are handed
// to the deferred release: the layer keeps them.
class SpriteVariableButton : public engine::Node {
public:
    using Callback = std::function<void()>;

    // The stock slices of the archives: prefix + "l.png", "r.png", "c.png".
    static constexpr const char* LARGE_PREFIX = "image/ui/window/btn_large_variable1_";
    static constexpr const char* MIDDLE_PREFIX = "image/ui/window/btn_middle_variable1_";
    static constexpr const char* MIDDLE_PRESSED_PREFIX = "image/ui/window/btn_middle_variable2_";
    // prefix + "l_2.png", "r_2.png", "c_2.png" (pressed) and "l_red1.png", ... (red).
    static constexpr const char* LARGE_PRESSED_PREFIX = "image/ui/window/btn_large_variable_";

    // --- from sprites, placed by the caller (null pressed pictures: none)
    static SpriteVariableButton* create(int layer, float x, float y, float width, GameSprite* left, GameSprite* right,
                                        GameSprite* centre, GameSprite* label, GameSprite* pressedLeft,
                                        GameSprite* pressedRight, GameSprite* pressedCentre, GameSprite* pressedLabel,
                                        int z, Callback callback);
    static SpriteVariableButton* create(int layer, float x, float y, float width, GameSprite* left, GameSprite* right,
                                        GameSprite* centre, GameSprite* label, GameSprite* pressedLeft,
                                        GameSprite* pressedRight, GameSprite* pressedCentre, GameSprite* pressedLabel,
                                        Callback callback);
    // Without label pictures the inner button's pictures are transparent
    // fills of the left cap's size.
    static SpriteVariableButton* create(int layer, float x, float y, float width, GameSprite* left, GameSprite* right,
                                        GameSprite* centre, GameSprite* pressedLeft, GameSprite* pressedRight,
                                        GameSprite* pressedCentre, int z, Callback callback);
    static SpriteVariableButton* create(int layer, float x, float y, float width, GameSprite* left, GameSprite* right,
                                        GameSprite* centre, GameSprite* pressedLeft, GameSprite* pressedRight,
                                        GameSprite* pressedCentre, Callback callback);

    // --- slices from texture files of the archives, stretched to the width;
    // label pictures from sprite frames (the pressed one only when named)
    static SpriteVariableButton* createWithSpriteFrameName(int layer, float x, float y, float width,
                                                           const std::string& leftFile, const std::string& rightFile,
                                                           const std::string& centreFile,
                                                           const std::string& labelFrame,
                                                           const std::string& pressedLeftFile,
                                                           const std::string& pressedRightFile,
                                                           const std::string& pressedCentreFile,
                                                           const std::string& pressedLabelFrame, Callback callback,
                                                           int z);
    static SpriteVariableButton* createLargeBtnWithSpriteFrameName(int layer, float x, float y, float width,
                                                                   const std::string& labelFrame,
                                                                   const std::string& pressedLabelFrame,
                                                                   Callback callback, int z);
    static SpriteVariableButton* createMiddleBtnWithSpriteFrameName(int layer, float x, float y, float width,
                                                                    const std::string& labelFrame,
                                                                    const std::string& pressedLabelFrame,
                                                                    Callback callback, int z);
    static SpriteVariableButton* createLargeRedBtnWithSpriteFrameName(int layer, float x, float y, float width,
                                                                      const std::string& labelFrame,
                                                                      const std::string& pressedLabelFrame,
                                                                      Callback callback, int z);

    using engine::Node::init;
    // The one initialiser: every creation form ends here.
    void init(int layer, float x, float y, float width, int tag, int z, GameSprite* left, GameSprite* right,
              GameSprite* centre, GameSprite* label, GameSprite* pressedLeft, GameSprite* pressedRight,
              GameSprite* pressedCentre, GameSprite* pressedLabel, Callback callback);

    // --- forwarded to the inner button
    void setIsEnable(bool on);
    bool getIsEnable() const;
    void setTouchEnable(bool on);
    void setTouchTag(int tag);
    void anime();
    void runButtonAction(engine::Action* action);
    bool isRunningAction() const;
    void changeSprite(int flag);
    void setSwallowTouches(bool on);
    void changeLabelSprite(const std::string& labelFrame, const std::string& pressedLabelFrame);
    GameSprite* addDecoratSprite(const std::string& frame);
    void setCallBackFunc(const Callback& callback);
    float getPositionX() const;
    float getPositionY() const;

    // --- looks
    // Hiding hides the pressed slices too.
    void setIsVisible(bool visible);
    // Modulo 256, on the six slices and the inner button.
    void setOpacity(int opacity);
    void setOpacity(uint8_t opacity) override { setOpacity(static_cast<int>(opacity)); }

    // --- placing
    void updatePosition();
    void updatePosition(float x, float y);
    void setTouchRect(float x, float y, float width, float height);
    void setTouchRect();
    // Onto the layer: the slices and the node (and, back from
    // removeFromParent, the label pictures and the touch rectangle); then
    // placed, shown and enabled.
    void addLayer();
    // Takes the node, the inner button, the touch rectangle and every slice
    // off the tree; a touch where the button stood calls nothing.
    void removeFromParent();
    void visit(engine::Renderer* renderer, const engine::Mat4& parentTransform, uint32_t parentFlags) override;

    SpriteButton* getInnerButton() const { return _inner.get(); }
    GameSprite* getTouchRectSprite() const { return _touchRect.get(); }
    GameSprite* getLeftSprite() const { return _left.get(); }
    GameSprite* getRightSprite() const { return _right.get(); }
    GameSprite* getCentreSprite() const { return _centre.get(); }
    GameSprite* getLabelSprite() const { return _label.get(); }
    GameSprite* getPressedLeftSprite() const { return _pressedLeft.get(); }
    GameSprite* getPressedRightSprite() const { return _pressedRight.get(); }
    GameSprite* getPressedCentreSprite() const { return _pressedCentre.get(); }
    GameSprite* getPressedLabelSprite() const { return _pressedLabel.get(); }
    // The touch rectangle's component (callback form), or null.
    TouchComponent* getTouchComponent() const;
    int getLayerId() const { return _layerId; }

protected:
    SpriteVariableButton();
    ~SpriteVariableButton() override;

private:
    static SpriteVariableButton* make(int layer, float x, float y, float width, int z, GameSprite* left,
                                      GameSprite* right, GameSprite* centre, GameSprite* label,
                                      GameSprite* pressedLeft, GameSprite* pressedRight, GameSprite* pressedCentre,
                                      GameSprite* pressedLabel, Callback callback);
    static SpriteVariableButton* createStock(int layer, float x, float y, float width, const std::string& prefix,
                                             const char* const suffixes[3], const std::string& pressedPrefix,
                                             const char* const pressedSuffixes[3], const std::string& labelFrame,
                                             const std::string& pressedLabelFrame, Callback callback, int z);
    void showPressed(bool on);

    engine::RefPtr<SpriteButton> _inner;
    engine::RefPtr<GameSprite> _touchRect;
    engine::RefPtr<GameSprite> _left;
    engine::RefPtr<GameSprite> _right;
    engine::RefPtr<GameSprite> _centre;
    engine::RefPtr<GameSprite> _label;
    engine::RefPtr<GameSprite> _pressedLeft;
    engine::RefPtr<GameSprite> _pressedRight;
    engine::RefPtr<GameSprite> _pressedCentre;
    engine::RefPtr<GameSprite> _pressedLabel;
    int _layerId = 0;
    int _z = 0;
    Callback _callback;
};
