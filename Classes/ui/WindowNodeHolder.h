#pragma once

class BitmapLabelEx;
class CProgressBar;
class GameSprite;
class SpriteButton;
class StringLabelList;

// What a drawer hands its new nodes to so that a window can move them: the
// skill panels below the screens call this, the screens' window controllers
// (unit/WindowController) answer it. Each node is handed once, at its place.
class WindowNodeHolder {
public:
    virtual void addSprite(GameSprite* sprite) = 0;
    virtual void addString(StringLabelList* label) = 0;
    virtual void addBitmap(BitmapLabelEx* label) = 0;
    virtual void addCProgress(CProgressBar* bar) = 0;
    virtual void addSpriteButton(SpriteButton* button) = 0;
    // Forgets a node handed before (a panel redrawing its part); a stranger is passed over.
    virtual void removeSprite(GameSprite* sprite) = 0;
    virtual void removeString(StringLabelList* label) = 0;

protected:
    WindowNodeHolder() = default;
    // Not through this type: a holder is destroyed as what it is.
    virtual ~WindowNodeHolder() = default;
};
