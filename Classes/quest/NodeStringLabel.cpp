#include "quest/NodeStringLabel.h"

#include "base/CreateHelpers.h"
#include "base/RefVector.h"
#include "ui/StringLabel.h"
#include "ui/TagString.h"

using namespace engine;

NodeStringLabel* NodeStringLabel::create(const std::string& text, const Size& size, const Color3B& colour, int align,
                                         int fontSize) {
    auto* node = new NodeStringLabel();
    if (!autoreleasedIf(node, node->init())) return nullptr;
    node->_box = size;
    node->_colour = colour;
    node->_align = align;
    node->_fontSize = fontSize;
    node->setAnchorPoint(Vec2(0, 1));
    node->setPositionUI(0, 0);
    node->setContentSize(size);
    node->UpdateString(text);
    return node;
}

void NodeStringLabel::UpdateString(const std::string& text) {
    _text = text;
    removeAllChildren();
    TagString* tags = TagString::create();
    tags->setWidth(_box.width);
    tags->setHeight(_box.height);
    tags->setBaseColor(_colour);
    tags->setBaseAlign(_align);
    tags->setBaseFontSize(_fontSize);
    tags->setAutoKaigyouFlg(true);
    tags->setLineSpace(0);
    tags->setTagStr(text);
    const RefVector<StringLabel> labels = tags->parse();
    // The renderer counts one line even for no text at all.
    _lines = labels.empty() ? 0 : tags->getLineCount();
    const float height = static_cast<float>(_fontSize * _lines);
    for (StringLabel* label : labels) {
        if (label->getParent()) label->removeFromParent();
        // The offsets put the run's bottom-left corner in the box, measured
        // from its top; this node's own space grows up from its bottom.
        const Vec2 centre = label->getAlignPosition(label->getOffsetX(), label->getOffsetY());
        label->setPosition(Vec2(centre.x, height - centre.y));
        addChild(label);
    }
    setContentSize(Size(getContentSize().width, height));
}
