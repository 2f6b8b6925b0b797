#pragma once
#include <string>

#include "base/Ref.h"
#include "core/Node.h"

class GameSprite;

namespace engine {
class FiniteTimeAction;
}

// A two-sided selector: two halves, each a base picture with a label shown
// while the half is selected, or an overlay with its own label drawn over
// the base while it is not. State 1 selects the first half, 0 the second,
// -1 both (the three-state use). The touch tags live on the two overlays:
// the screen finds them by tag on the layer and calls touchValid (first
// half) or touchInvalid (second half) itself.
//
// An inactive switch shows both halves unselected with masked overlays and
// ignores touchValid and touchInvalid. Positions are the top-left corners of
// the halves in UI space. Created switches are handed to the deferred
// release: the layer keeps them.
class SpriteSwitchButton : public engine::Node {
public:
    // The eight pictures in their drawing order on the layer.
    enum Image { FIRST_BASE, FIRST_LABEL, FIRST_OVERLAY, FIRST_OVERLAY_LABEL,
                 SECOND_BASE, SECOND_LABEL, SECOND_OVERLAY, SECOND_OVERLAY_LABEL, IMAGE_COUNT };

    // Texture files of the archives; every picture anchored top-left at its
    // half's corner.
    static SpriteSwitchButton* create(int layer, int state, float x1, float y1, int tag1, const std::string& base1,
                                      const std::string& label1, const std::string& overlay1,
                                      const std::string& overlayLabel1, float x2, float y2, int tag2,
                                      const std::string& base2, const std::string& label2,
                                      const std::string& overlay2, const std::string& overlayLabel2, float scale);
    // Sprite frames; the labels centred on their half's base picture.
    static SpriteSwitchButton* createWithSpriteFrameName(int layer, int state, float x1, float y1, int tag1,
                                                         const std::string& base1, const std::string& label1,
                                                         const std::string& overlay1,
                                                         const std::string& overlayLabel1, float x2, float y2,
                                                         int tag2, const std::string& base2,
                                                         const std::string& label2, const std::string& overlay2,
                                                         const std::string& overlayLabel2, float scale);

    int getState() const { return _state; }
    // Only 0 and 1; any other value is ignored.
    void setState(int state);

    // 0 while inactive (nothing done), else 1: state 0 becomes 1. A non-zero
    // tag moves to the first overlay, the second's becomes 0.
    int touchValid(int tag);
    int touchValid() { return touchValid(0); }
    // 0 while inactive, else 1: state 1 becomes 0. A non-zero tag moves to
    // the second overlay, the first's becomes 0.
    int touchInvalid(int tag);
    int touchInvalid() { return touchInvalid(0); }
    // The second half in the three-state use: -1 and 0 swap, 1 stays.
    void touchValidWithNotSpecified();
    // The first half in the three-state use: -1 and 1 swap, 0 stays.
    void touchInvalidWithNotSpecified();

    bool isActive() const { return _active; }
    void setActive(bool on);
    // Active: the look of the state (1 the first half, any other the second)
    // with plain overlays; inactive: both halves unselected, overlays masked.
    void updateBtnState();

    // The looks of the table of visible pictures.
    void stateValid();
    void stateInvalid();
    void stateAllValid();
    void visibleOn();
    void visibleOff();

    // A blink on the half's base picture followed by endCall (may be null),
    // and the same blink on its label.
    void blinkBtn(bool firstHalf, float duration, int times, engine::FiniteTimeAction* endCall);

    GameSprite* getImage(Image which) const { return _images[which].get(); }
    int getLayerId() const { return _layerId; }

protected:
    SpriteSwitchButton();

private:
    static SpriteSwitchButton* make(int layer, int state, GameSprite* const images[IMAGE_COUNT], int tag1, int tag2);
    // The pictures shown, one flag per picture in Image order.
    void show(const bool shown[IMAGE_COUNT]);
    // Inactive: 0. Else state from becomes to, and a non-zero tag moves to
    // the tagged overlay (the other's becomes 0): 1.
    int choose(int from, int to, int tag, Image tagged, Image untagged);
    // The look creation and the three-state toggles give a state: -1 both halves.
    void showState();

    int _state = 0;
    engine::RefPtr<GameSprite> _images[IMAGE_COUNT];
    bool _active = true;
    int _layerId = 0;
};
