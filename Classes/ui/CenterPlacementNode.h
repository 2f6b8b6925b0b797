#pragma once
#include <string>
#include <vector>

#include "ui/GameNodeBase.h"

class BitmapLabelEx;
class GameSprite;

// A row that lays its children side by side, centred on its own position,
// each centred vertically on it and followed by its own gap. Every child
// comes through an adder, so each has its gap; a child's tag is its index.
class CenterPlacementNode : public GameNode {
public:
    static CenterPlacementNode* create();

    void AddChild(engine::Node* node, float gap);
    GameSprite* AddSpriteFrame(const std::string& frameName, float gap);
    // A single-line white label in the user's active font.
    engine::Node* AddStringList(const std::string& text, float gap, int fontSize);
    // The label's glyphs move into the row behind an empty lead node
    // leadWidth wide; the emptied label stays on its layer and is returned.
    BitmapLabelEx* AddBitmapLabelEx(int layer, const std::string& text, float scale, const std::string& tableName,
                                    const std::string& textureName, float leadWidth, bool usePack = true);
    // Only a label child takes the text; any other tag is left alone.
    void SetString(int tag, const std::string& text);
    void PositionUpdate();

    // The children's scaled widths and the gaps added up.
    float getRowWidth() const;
    const std::vector<float>& getGaps() const { return _gaps; }

protected:
    CenterPlacementNode() = default;

private:
    std::vector<float> _gaps;
};
