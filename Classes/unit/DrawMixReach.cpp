/*
 * Draws the result panel of a mix: a thumbnail, a level and a skill block with their bars, and
 * three centred number rows. createDrawMixReach places the fixed parts once, at positions taken
 * from the scene's cached layout; after that the update methods change only texts, colours,
 * captions, icon and spacing. Parts are added to the layer and not to this node, so moving the
 * view later would not carry them along. Parts that could not be made stay null, and the updates
 * pass over them.
 */
#include "unit/DrawMixReach.h"

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "scene/GameScene.h"
#include "ui/CenterPlacementNode.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

constexpr const char* kTag = "DrawMixReach";
constexpr const char* kExpBase = "image/ui/window/unit_exp_line.png";
constexpr const char* kExpFill = "image/ui/window/unit_exp_line_active.png";
constexpr const char* kNextCaption = "unit_status_next.png";
constexpr const char* kExpRowCaption = "c_label_orange22_acquisition_exp.png";
constexpr const char* kSkillRowCaption = "c_label_orange22_acquisition_qbexp.png";
constexpr const char* kZodRowCaption = "c_label_yellow22_necessary_zod.png";
constexpr const char* kZodIcon = "zod_icon_small.png";
constexpr int kAlignLeft = 4;
constexpr int kFontSize = 22;
constexpr int kIconFontSize = 18;
constexpr int kPartZ = 10;
// Lower than kPartZ, so captions and icons are drawn over the bars.
constexpr int kBarZ = 5;
const Color3B kNormal = COLOR_WHITE;
const Color3B kMax = COLOR_LEVEL_ORANGE;

// The node's own horizontal scale is counted, so a shrunk label is measured as wide as it is
// shown; a missing node measures 0.
float widthOf(const Node* node) { return node ? node->getContentSize().width * node->getScaleX() : 0; }

}  // namespace

DrawMixReach* DrawMixReach::createDrawMixReach(GameScene* scene, int layer, int zOrder, Vec2 positionUI, int targetId,
                                               bool isArms) {
    auto* view = new DrawMixReach();
    if (!view->init()) return autoreleasedIf(view, false);
    view->setBaseScene(scene);
    view->setLayerID(layer);
    view->_origin = positionUI;
    LayerManager::getInstance()->addChild(layer, zOrder, view);
    view->setPositionUI(positionUI);
    // Has to come last: controlRect needs the scene and the origin, and the parts go on the layer
    // set above.
    view->drawFixedParts(targetId, isArms);
    return autoreleasedIf(view, true);
}

DrawMixReach::~DrawMixReach() = default;

// Layout positions are relative to the view. With the origin at (20, 100), a control at (30, 40)
// sized 80 by 24 gives (50, 140, 80, 24). An unknown control is logged and gives an empty
// rectangle at the origin, so its part is still drawn, but there.
Rect DrawMixReach::controlRect(const char* name) const {
    const LayoutCache* at = _scene ? _scene->getCacheLayout(name) : nullptr;
    if (!at) {
        ENGINE_LOGW(kTag, "no control %s in %s", name, LAYOUT);
        return Rect(_origin.x, _origin.y, 0, 0);
    }
    return Rect(_origin.x + at->rect.origin.x, _origin.y + at->rect.origin.y, at->rect.size.width,
                at->rect.size.height);
}

ProgressBar* DrawMixReach::makeBar(const char* control) {
    const Rect r = controlRect(control);
    Texture2D* base = CommonUtils::getTextureForCpk(kExpBase);
    Texture2D* fill = CommonUtils::getTextureForCpk(kExpFill);
    // Both textures are needed; if either is missing there is no bar, and the update methods check
    // for that.
    if (!base || !fill) return nullptr;
    ProgressBar* bar =
        ProgressBar::create(r.origin.x, r.origin.y, _layer, kBarZ, 0, GameSprite::init(base), GameSprite::init(fill));
    if (bar) bar->setBaseSize(r.size.width, r.size.height);
    return bar;
}

StringLabel* DrawMixReach::makeLabel(const char* control) {
    const Rect r = controlRect(control);
    // Starts empty at the control's left edge and mid-height; the text comes with the first
    // update.
    return StringLabel::set(_layer, "", r.origin.x, r.getMidY(), kNormal, kAlignLeft, kFontSize);
}

void DrawMixReach::setCaption(RefPtr<GameSprite>& sprite, std::string& current, const char* control,
                              const std::string& frame) {
    // The sprite and its frame name change together, so an update that keeps the same caption
    // rebuilds nothing. After a failed creation the sprite is null, and the next call tries again
    // even for the same frame.
    if (sprite && current == frame) return;
    if (sprite) sprite->removeFromParent();
    sprite = nullptr;
    current = frame;
    GameSprite* made = GameSprite::createWithSpriteFrameName(frame);
    if (!made) return;
    const Rect r = controlRect(control);
    // Anchored at the top-left corner, which is then put on the control's origin.
    made->setAnchorPoint(Vec2(0, 1));
    LayerManager::getInstance()->addChild(_layer, kPartZ, made);
    made->setPositionUI(r.origin.x, r.origin.y);
    sprite = made;
}

void DrawMixReach::setIcon(const std::string& frame, int level) {
    // The icon is rebuilt only when its frame changes, as in a switch between QB and SQB; a mere
    // level change goes on to the label.
    if (!_skillIcon || _skillIconFrame != frame) {
        if (_skillIcon) _skillIcon->removeFromParent();
        _skillIcon = nullptr;
        _skillIconFrame = frame;
        if (GameSprite* icon = GameSprite::createWithSpriteFrameName(frame)) {
            const Rect r = controlRect("skill_type");
            icon->setAnchorPoint(Vec2(0.5f, 0.5f));
            LayerManager::getInstance()->addChild(_layer, kPartZ, icon);
            icon->setPositionUI(r.getMidX(), r.getMidY());
            _skillIcon = icon;
        }
    }
    // Made once at the control's right edge and kept when the icon is replaced, so from then on
    // only its text changes.
    if (!_skillIconLabel) {
        const Rect r = controlRect("skill_type");
        _skillIconLabel = StringLabel::set(_layer, "", r.getMaxX(), r.getMidY(), kNormal, kAlignLeft, kIconFontSize);
    }
    if (_skillIconLabel) _skillIconLabel->changeString(std::to_string(level));
}

CenterPlacementNode* DrawMixReach::makeRow(const char* control, const char* caption, const char* second,
                                           RefPtr<Node>* spacer, RefPtr<StringLabel>* number) {
    CenterPlacementNode* row = CenterPlacementNode::create();
    if (!row) return nullptr;
    row->AddSpriteFrame(caption, 0);
    // The spacer wins over the second sprite. The two exp rows ask for a spacer, whose width
    // updateCenterLabel adjusts later; the zod row passes none and gets its icon after a fixed
    // gap.
    if (spacer) {
        Node* gap = GameNode::create();
        gap->setContentSize(Size(ROW_GAP, 0));
        row->AddChild(gap, 0);
        *spacer = gap;
    } else if (second) {
        row->AddSpriteFrame(second, ROW_GAP);
    }
    *number = dynamic_cast<StringLabel*>(row->AddStringList("0", 0, kFontSize));
    const Rect r = controlRect(control);
    LayerManager::getInstance()->addChild(_layer, kPartZ, row);
    // Placed by the control's centre; updateCenterLabel lays the row out again whenever its
    // numbers change.
    row->setPositionUI(r.getMidX(), r.getMidY());
    return row;
}

void DrawMixReach::drawFixedParts(int targetId, bool isArms) {
    const Rect thum = controlRect("base_unit_thum");
    // The id is looked up in the arms or the unit master list, so isArms must match the kind of id
    // passed in.
    if (isArms) {
        GraphicUtils::drawArmsThumbnail(_scene, _layer, kPartZ, thum.origin.x, thum.origin.y, thum.size.width,
                                        thum.size.height, 0, "mix_reach", ArmsMstList::shared()->getObject(targetId));
    } else {
        GraphicUtils::drawUnitThumbnail(_scene, _layer, kPartZ, thum.origin.x, thum.origin.y, thum.size.width,
                                        thum.size.height, 0, "mix_reach", UnitMstList::shared()->getObject(targetId), 0);
    }
    _expBar = makeBar("unit_exp_bar");
    setCaption(_levelCaption, _levelCaptionFrame, "unit_lv_cap", LEVEL_CAPTION);
    _levelLabel = makeLabel("after_unit_level");
    // This caption never changes, so its holder and frame name are locals; once they go, the layer
    // keeps the sprite as its child. The skill block's caption below is handled alike.
    RefPtr<GameSprite> nextCap;
    std::string nextFrame;
    setCaption(nextCap, nextFrame, "next_level_cap", kNextCaption);
    _nextLabel = makeLabel("next_level_exp");
    // Level 0 only fills the place until updateSkillLevel brings the real icon and level.
    setIcon(QB_ICON, 0);
    _skillBar = makeBar("skill_exp_bar");
    setCaption(_skillCaption, _skillCaptionFrame, "skill_lv_cap", LEVEL_CAPTION);
    _skillLabel = makeLabel("after_skill_level");
    RefPtr<GameSprite> skillNextCap;
    std::string skillNextFrame;
    setCaption(skillNextCap, skillNextFrame, "next_skill_level_cap", kNextCaption);
    _skillNextLabel = makeLabel("next_skill_exp");
    _expRow = makeRow("get_exp", kExpRowCaption, nullptr, &_expSpacer, &_expNumber);
    _skillRow = makeRow("get_skill_exp", kSkillRowCaption, nullptr, &_skillSpacer, &_skillExpNumber);
    _zodRow = makeRow("need_zod", kZodRowCaption, kZodIcon, nullptr, &_zodNumber);
}

void DrawMixReach::updateLevel(int level, float percent, int nextExp, bool isMax) {
    if (_expBar) _expBar->setPercent(percent);
    // isMax decides the caption, the colour of the level and the text for the next level together,
    // so the three cannot disagree.
    setCaption(_levelCaption, _levelCaptionFrame, "unit_lv_cap", isMax ? LEVEL_CAPTION_MAX : LEVEL_CAPTION);
    if (_levelLabel) {
        _levelLabel->changeString(std::to_string(level));
        _levelLabel->setColor(isMax ? kMax : kNormal);
    }
    if (_nextLabel) _nextLabel->changeString(nextText(nextExp, isMax));
}

void DrawMixReach::updateSkillLevel(int qbLevel, int sqbLevel, float percent, int nextExp, bool isMax) {
    if (_skillBar) _skillBar->setPercent(percent);
    // An SQB level above 0 takes precedence in both the icon and the label: QB 10 with SQB 3 shows
    // the SQB icon and 3, while QB 10 with SQB 0 shows the QB icon and 10.
    if (sqbLevel > 0) {
        setIcon(SQB_ICON, sqbLevel);
    } else {
        setIcon(QB_ICON, qbLevel);
    }
    setCaption(_skillCaption, _skillCaptionFrame, "skill_lv_cap", isMax ? LEVEL_CAPTION_MAX : LEVEL_CAPTION);
    if (_skillLabel) {
        _skillLabel->changeString(std::to_string(sqbLevel > 0 ? sqbLevel : qbLevel));
        _skillLabel->setColor(isMax ? kMax : kNormal);
    }
    if (_skillNextLabel) _skillNextLabel->changeString(nextText(nextExp, isMax));
}

// The walks answer -1 where nothing is left to reach (a skill still at level 0 too).
std::string DrawMixReach::nextText(int nextExp, bool isMax) {
    // The maximum wins even over a positive nextExp. A nextExp of 0 below the maximum is still
    // printed as "0".
    return isMax || nextExp < 0 ? NO_NEXT_TEXT : std::to_string(nextExp);
}

// Gives the shorter row the wider gap, so that both come out equally wide and their edges line up
// when centred. Exp 120 + 40 against skill 150 + 30 makes d = -20: the exp row's gap grows by 20
// and the skill row keeps ROW_GAP. With 200 against 180, d = 20 and the skill row's gap grows
// instead. Equal rows both keep ROW_GAP.
std::pair<float, float> DrawMixReach::rowSpacers(float expCaption, float expNumber, float skillCaption,
                                                 float skillNumber) {
    // Each sum is truncated before subtracting, so a difference within the same whole unit counts
    // as none.
    const int d = static_cast<int>(expCaption + expNumber) - static_cast<int>(skillCaption + skillNumber);
    if (d < 1) return {ROW_GAP - static_cast<float>(d), ROW_GAP};
    return {ROW_GAP, static_cast<float>(d) + ROW_GAP};
}

void DrawMixReach::updateCenterLabel(int exp, int skillExp, int zod) {
    // The numbers are set first because the spacing below is worked out from their new widths.
    if (_expNumber) _expNumber->setString(std::to_string(exp));
    if (_skillExpNumber) _skillExpNumber->setString(std::to_string(skillExp));
    if (_zodNumber) _zodNumber->setString(std::to_string(zod));
    // The gaps depend on both rows at once, so if one part is missing both spacers keep their
    // present width.
    if (_expRow && _skillRow && _expSpacer && _skillSpacer) {
        // The caption is each row's first child (tag 0).
        const auto spacers = rowSpacers(widthOf(_expRow->getChildByTag(0)), widthOf(_expNumber.get()),
                                        widthOf(_skillRow->getChildByTag(0)), widthOf(_skillExpNumber.get()));
        _expSpacer->setContentSize(Size(spacers.first, 0));
        _skillSpacer->setContentSize(Size(spacers.second, 0));
    }
    // Comes after the new texts and gaps, since the rows have to be centred on their final widths.
    for (CenterPlacementNode* row : {_expRow.get(), _skillRow.get(), _zodRow.get()})
        if (row) row->PositionUpdate();
}
