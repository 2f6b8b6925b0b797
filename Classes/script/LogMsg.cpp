/*
 * Builds the backlog's entries and stacks them under one base node. add() makes a node for the
 * entry, puts the name and the plain text on it through addString(), then a frame or an icon and
 * the face picture, and places it last. The entry's height is summed while the labels go in and
 * decides how far earlier entries rise, so the parts must be laid out before the stacking. clear()
 * takes the entries off the stage but keeps the base node for later ones.
 */
#include "script/LogMsg.h"

#include "core/Node.h"
#include "lib/cri/FilePath.h"
#include "label/Label.h"
#include "nodes/Sprite.h"
#include "player/UserFontSetting.h"
#include "script/Script.h"
#include "script/ScriptResMng.h"
#include "script/ScriptWindows.h"
#include "texture/Texture2D.h"

namespace {

constexpr int kLabelSize = 22;
constexpr float kLabelWidth = 448;
constexpr float kLineHeight = 48;
constexpr int kOverFrame = 10;
const engine::Size kFrameSize(566, 97);
const engine::Color3B kNameColour(92, 108, 108);
const engine::Color3B kTextColour(25, 25, 25);

}  // namespace

CLogMsg::CLogMsg() { _base.emplace_back(engine::Node::create()); }

CLogMsg::~CLogMsg() { clear(); }

void CLogMsg::clear() {
    for (const auto& entry : _entries)
        if (engine::Node* node = entry->getNode())
            if (node->getParent()) node->removeFromParentAndCleanup(true);
    _entries.clear();
    _height = 0;
}

engine::Label* CLogMsg::createLabel() {
    UserFontSetting::CSetting font(UserFontSetting::shared()->getDefaultFontName());
    engine::Label* label = CScriptResMng::GetLabel(kLabelSize);
    if (!label) return nullptr;
    label->setDimensions(kLabelWidth, 0);
    label->setHorizontalAlignment(engine::TextHAlignment::LEFT);
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setColor(kTextColour);
    label->setVisible(true);
    return label;
}

engine::Label* CLogMsg::CLogDate::addString(const std::string& text, float, float y) {
    engine::Node* node = getNode();
    engine::Label* label = createLabel();
    if (!node || !label) return nullptr;
    label->setString(text);
    label->setPosition(engine::Vec2(65, y + 20));
    node->addChild(label, kOverFrame);
    // The label hangs 20 above the y given: -4 puts the name at 16 and -33 puts the text at -13. A
    // label adds one line's 48, whatever the length of its text.
    size.height += kLineHeight;
    return label;
}

void CLogMsg::setWindow(engine::Node* node, float, float x, float y) {
    if (!node) return;
    CTex9Window* frame = createMessWindow(kFrameSize, true);
    if (!frame) return;
    frame->setAnchorPoint(engine::Vec2(0, 1));
    frame->setPosition(engine::Vec2(x, -y));
    node->addChild(frame, 1);
}

void CLogMsg::add(const std::string& name, const std::string& text, const CThumTex* thumb,
                  const std::string& iconPath) {
    // Held by a counted reference until it joins the node further down; a missing texture leaves
    // it null and the entry goes without a face.
    engine::RefPtr<engine::Sprite> face;
    if (thumb && !thumb->path.empty()) {
        if (engine::Texture2D* texture = GetTexture2D(FilePath(thumb->path, FilePath::ArchiveCpk))) {
            face = thumb->rect.origin.x == -1 ? engine::Sprite::createWithTexture(texture)
                                              : engine::Sprite::createWithTexture(texture, thumb->rect);
            if (face) face->setAnchorPoint(engine::Vec2(0, 1));
        }
    }
    auto entry = std::make_shared<CLogDate>();
    entry->name = name;
    entry->text = CScript::plainText(text);
    entry->iconPath = iconPath;
    entry->nodes.emplace_back(engine::Node::create());
    if (thumb) entry->thumbName = thumb->path;
    if (engine::Label* label = entry->addString(name, 0, -4)) label->setColor(kNameColour);
    if (!entry->text.empty()) {
        entry->addString(entry->text, 0, -33);
        // With name and text the height is 5 + 48 + 48 + 5 = 106; an empty text leaves 5 + 48 =
        // 53.
        entry->size.height += 5;
    }
    _entries.push_back(entry);
    engine::Node* node = entry->getNode();

    if (iconPath.empty()) {
        setWindow(node, entry->size.height + 10, -37, -25);
    } else {
        engine::Sprite* icon = nullptr;
        if (engine::Texture2D* texture = GetTexture2D(FilePath(iconPath, FilePath::ArchiveCpk)))
            icon = engine::Sprite::createWithTexture(texture);
        if (!icon) icon = Extern_CScript::MakeSpriteFromCache(iconPath);
        if (icon) {
            // An entry with an icon takes the 106 of a full name and text entry, even when its
            // text is empty.
            entry->size.height = 106;
            icon->setAnchorPoint(engine::Vec2(0, 1));
            const engine::Size own = icon->getContentSize();
            // The two axes scale apart, so a picture of 120 by 30 becomes 60 by 60 with the
            // factors 0.5 and 2.
            if (own.width > 0 && own.height > 0) icon->setScale(60 / own.width, 60 / own.height);
            icon->setPosition(engine::Vec2(64, -4));
            node->addChild(icon, kOverFrame);
        }
    }
    if (face) {
        const engine::Size own = face->getContentSize();
        // 80 high, as wide as the picture keeps its shape.
        if (own.height > 0) face->setScale(80 / own.height);
        face->setPosition(engine::Vec2(-25, 16));
        node->addChild(face.get(), kOverFrame);
    }

    const float height = entry->size.height;
    if (engine::Node* base = getBaseNode()) base->addChild(node);
    // After two entries of 106 the first stands at y 212 and the second at 106, and _height is
    // 212.
    for (const auto& earlier : _entries) {
        engine::Node* other = earlier->getNode();
        if (earlier == entry || !other) continue;
        other->setPosition(other->getPosition() + engine::Vec2(0, height));
    }
    node->setPosition(engine::Vec2(_width, height));
    _height += height;
}
