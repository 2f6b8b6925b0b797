/*
 * Lays out children in a centred row, measuring them and placing them again after each change. The
 * adders all go through AddChild, which stores the gap beside the child and calls PositionUpdate.
 * A child resized or rescaled from outside needs a PositionUpdate call of its own.
 */
#include "ui/CenterPlacementNode.h"

#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/StringLabel.h"

namespace {
float scaledWidth(const engine::Node* node) { return node->getContentSize().width * node->getScaleX(); }
}  // namespace

CenterPlacementNode* CenterPlacementNode::create() {
    auto* row = new CenterPlacementNode();
    return engine::autoreleasedIf(row, row->init());
}

void CenterPlacementNode::AddChild(engine::Node* node, float gap) {
    // A sprite that could not be made ends here, so it leaves neither a child nor a gap behind.
    if (!node) return;
    // PositionUpdate computes centres, so the anchor must be the middle.
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _gaps.push_back(gap);
    // The count is read before the child joins, so the first tag is 0 and matches its index in
    // _gaps.
    addChild(node, 0, static_cast<int>(getChildrenCount()));
    PositionUpdate();
}

GameSprite* CenterPlacementNode::AddSpriteFrame(const std::string& frameName, float gap) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName);
    AddChild(sprite, gap);
    return sprite;
}

engine::Node* CenterPlacementNode::AddStringList(const std::string& text, float gap, int fontSize) {
    StringLabel* label = StringLabel::init(text, engine::Color3B(255, 255, 255), 1, fontSize);
    AddChild(label, gap);
    return label;
}

BitmapLabelEx* CenterPlacementNode::AddBitmapLabelEx(int layer, const std::string& text, float scale,
                                                     const std::string& tableName, const std::string& textureName,
                                                     float leadWidth, bool usePack) {
    BitmapLabelEx* label = BitmapLabelEx::createV3(layer, 0, 0, 0, text, scale, tableName, textureName,
                                                   engine::Vec2(0, 1), usePack);
    if (!label) return nullptr;
    GameNode* lead = GameNode::create();
    lead->setContentSize(engine::Size(leadWidth, 0));
    AddChild(lead, 0);
    // Kept here while the label lets go of them, so the label is left empty.
    const engine::RefVector<GameSprite> glyphs = label->getGlyphSprites();
    label->removeSpritesV3();
    for (GameSprite* glyph : glyphs) {
        // Scaled before joining, because AddChild measures the scaled width at once.
        glyph->setScale(scale);
        AddChild(glyph, 0);
    }
    return label;
}

void CenterPlacementNode::SetString(int tag, const std::string& text) {
    auto* label = dynamic_cast<StringLabel*>(getChildByTag(tag));
    if (!label) return;
    label->setString(text);
    // The new text may have another width, which shifts the whole row.
    PositionUpdate();
}

float CenterPlacementNode::getRowWidth() const {
    float width = 0;
    for (const engine::Node* child : getChildren()) width += scaledWidth(child);
    // The last child's gap counts too, so a nonzero one moves the visible row to the left.
    for (float gap : _gaps) width += gap;
    return width;
}

// Widths 40 and 20 with gaps 10 and 0 total 70: the first centre is 20 - 35 = -15, the second 50 +
// 10 - 35 = 25, and the row spans -35 to 35.
void CenterPlacementNode::PositionUpdate() {
    const float total = getRowWidth();
    float x = 0;
    size_t i = 0;
    for (engine::Node* child : getChildren()) {
        const float w = scaledWidth(child);
        child->setPosition(x + w / 2 - total / 2, 0);
        x += w + (i < _gaps.size() ? _gaps[i] : 0);
        ++i;
    }
}
