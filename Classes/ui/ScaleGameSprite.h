#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Types.h"
#include "core/Node.h"
#include "ui/GameNodeBase.h"

class GameSprite;

// Frames of any size from three or nine slice images. Both are anchored
// (0, 1) with an empty content box, so their pieces hang from the node's
// origin downwards in UI units.

// Three pieces in a row (horizontal) or a column (vertical); the centre
// stretches and never shrinks below its own size.
class CScale3GameSprite : public GameNodeBase<engine::Node> {
public:
    enum Orientation { VERTICAL = 0, HORIZONTAL = 1 };

    // Null when a piece is missing.
    static CScale3GameSprite* create(GameSprite* first, GameSprite* centre, GameSprite* last, int orientation);
    // Pieces baseName + "_left.png", "_center.png", "_right.png" from the
    // archives (or "_top.png", "_center.png", "_bottom.png" when not
    // horizontal).
    static CScale3GameSprite* create(const std::string& baseName, int horizontal);

    void setSize(const engine::Size& size);
    engine::Size getSize() const { return _size; }
    int getOrientation() const { return _orientation; }
    engine::Size getMinimumCentreSize() const { return _minCentre; }
    GameSprite* getPiece(int index) const { return index >= 0 && index < 3 ? _pieces[index] : nullptr; }

protected:
    CScale3GameSprite() = default;

private:
    void place();

    engine::Size _minCentre;
    std::vector<GameSprite*> _pieces;  // children: first, centre, last
    int _orientation = HORIZONTAL;
    engine::Size _size;
};

// Nine pieces row by row from the top-left; the edges and the centre stretch.
class CScale9GameSprite : public GameNodeBase<engine::Node> {
public:
    enum PartType {
        TOP_LEFT = 0,
        TOP = 1,
        TOP_RIGHT = 2,
        LEFT = 3,
        CENTER = 4,
        RIGHT = 5,
        BOTTOM_LEFT = 6,
        BOTTOM = 7,
        BOTTOM_RIGHT = 8,
        PART_COUNT = 9
    };

    // Null unless exactly nine pieces are given. A null piece stays out of
    // the frame: it measures 0 and is not placed.
    static CScale9GameSprite* create(const engine::Size& size, const std::vector<GameSprite*>& pieces);
    bool Init(const engine::Size& size, const std::vector<GameSprite*>& pieces);

    // Never below the minimum (corners and centre).
    void setSize(const engine::Size& size);
    engine::Size getSize() const { return _size; }
    engine::Size getMinimumSize() const { return _minimum; }
    engine::Size GetSizeUIParts(PartType part) const;
    engine::Size GetPartsScaledSize(PartType part) const;
    GameSprite* GetPartsSprite(PartType part) const;
    float GetDiffHeightOfCenterPartsFromOrigin() const;
    // Grows or shrinks the middle row to the target height over the
    // duration, the bottom row moving with it, callFunc after the last
    // piece. False, and nothing changed, while the previous one runs.
    bool StartActionPopDownUp(const engine::Size& targetSize, std::function<void()> callFunc, float duration);

    // The standard frames, from the archives.
    static CScale9GameSprite* createCommonSquare(const engine::Size& size);
    static CScale9GameSprite* createSystemWindow(const engine::Size& size);
    static CScale9GameSprite* createSystemTitleWindow(const engine::Size& size);

protected:
    CScale9GameSprite() = default;

private:
    static CScale9GameSprite* createFromFiles(const engine::Size& size, const char* const* files);
    void place();

    engine::Size _minimum;
    std::map<PartType, GameSprite*> _pieces;  // children
    engine::Size _size;
    engine::Size _storedSize;
};
