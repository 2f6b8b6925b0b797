#pragma once
#include <string>

#include "base/Types.h"
#include "ui/BaseView.h"

class CTex9Window;
class StringLabelList;

// A speech balloon with black centred text over it, on a layer: the text at
// z 1, the balloon sized to its lines at z 0 with its tail near the right.
// No per-frame work: the view hears no long presses.
class CommentView : public BaseView {
public:
    static constexpr int FONT_SIZE = 22;
    static constexpr float LINE_SPACE = 8;
    static constexpr float TAIL_FROM_RIGHT = 82;

    static CommentView* create(int layer, const std::string& text, const engine::Rect& rect, int balloonType);

    int getLayerID() override { return _layer; }
    void update(float) override {}
    StringLabelList* getLabel() const { return _label; }
    CTex9Window* getBalloon() const { return _balloon; }
    // Lines × (line space + font size) - 16.
    static float balloonHeight(int lines) { return static_cast<float>(lines) * (LINE_SPACE + FONT_SIZE) - 16; }

private:
    CommentView() = default;
    bool init(int layer, const std::string& text, const engine::Rect& rect, int balloonType);

    int _layer = 0;
    StringLabelList* _label = nullptr;
    CTex9Window* _balloon = nullptr;
};
