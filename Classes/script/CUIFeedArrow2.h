#pragma once

// The script's next-page arrow. Least form: a visibility and opacity holder
// now; not yet the arrow sprite and its bobbing animation.
class CUIFeedArrow2 {
public:
    bool isVisible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }
    int getOpacity() const { return _opacity; }
    void setOpacity(int opacity) { _opacity = opacity; }
private:
    bool _visible = false;
    int _opacity = 0;
};
