/*
 * Lets the player pick one of a unit's unique skills while the battle is paused. initialize loads
 * the layout, pauses the battle and has drawList build one window per skill, recording its index
 * and whether it can be used. Touches are matched to those windows by tag. A usable pick goes to
 * the manager unless confusion has already picked a command, and then the screen closes. Closing
 * runs through touchBackPressed, which undoes what initialize did to the battle.
 */
#include "battle/overlay/BattleUniqueSelectScene.h"

#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/view/BattleUtils.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "constants/ColorPalette.h"
#include "master/PassiveSkillMst.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/BitmapLabelUtil.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TouchObject.h"
#include "ui/WindowUtils.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr char kBreak[] = "<br>";
// The length without the terminating zero, which sizeof(kBreak) would count as a fifth character.
constexpr size_t kBreakLength = 4;
constexpr int kTutorialAlt = 4;
constexpr int kFingerZ = 1000;
constexpr float kTitleY = 80;
constexpr int kTitleZ = 10;
constexpr int kZ = 10;
constexpr int kCoverZ = 1000;
constexpr int kNameFontSize = 28;
constexpr int kLineFontSize = 20;
constexpr int kNameLineGap = 4;
constexpr float kNameLineScale = 0.91f;
constexpr float kLineSeparatorScale = 0.936f;
constexpr int kWindowCrop = 90;
constexpr int kWindowZ = 1;
constexpr int kCostFont = 3;  // "font/common_num18_font"
constexpr int kAlignTopLeft = 1;
constexpr int kAlignLeft = 0;
constexpr float kScrollExtend = 28;
constexpr float kBarInset = 5;

// A label that could not be made counts as height 0, so the layout below it goes on.
int heightOf(const StringLabelList* label) { return label ? label->getStringHeight() : 0; }

// A confused unit may act by itself instead: then its command is already
// picked and the choice is not handed on.
bool confusionPicked(BattleUnit* unit) {
    if (!unit || !unit->isConfusionEnable()) return false;
    // The judgement's outcome is read from the unit state: a change across the call means a
    // command was picked.
    const int before = unit->getUnitState();
    unit->confusionActionJudge();
    return unit->getUnitState() != before;
}

}  // namespace

BattleUniqueSelectScene::BattleUniqueSelectScene() : GameScene(SUB_HEADER_LAYER) {
    setName("BattleUniqueSelectScene");
    setMySceneID(SCENE_ID);
}

// Has to be called before initialize, since drawList reads the unit there; without a unit the list
// is empty.
void BattleUniqueSelectScene::setTargetUnit(BattleUnit* unit) { _targetUnit = unit; }

std::vector<BattleUniqueSelectScene::ExplainLine> BattleUniqueSelectScene::readExplain(const std::string& text) {
    std::vector<ExplainLine> lines;
    if (text.empty()) return lines;
    // A comma always ends an entry, even inside a sentence. "12:Attack up,3 turns" gives icon 12
    // with "Attack up", then icon 0 with "3 turns".
    for (const std::string& entry : CommonUtils::split(text, ",")) {
        ExplainLine line;
        // Only the first colon divides, so "7:Rate: 20%" keeps "Rate: 20%" as its text.
        const size_t colon = entry.find(':');
        if (colon == std::string::npos) {
            line.text = entry;
        } else {
            std::string icon = entry.substr(0, colon);
            // Cuts from the front wherever the break stands, which fits a break that leads the
            // entry: "<br>15" becomes "15", and "<br>" alone becomes empty.
            if (icon.find(kBreak) != std::string::npos) icon.erase(0, std::min(kBreakLength, icon.size()));
            // Downloaded text: its leading digits, never a throwing conversion.
            line.icon = text_numbers::readInt(icon);
            line.text = entry.substr(colon + 1);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Falls back in steps and ends in an empty string when there is no skill or no record. readExplain
// turns that into no lines, and the window is then just 51 high.
std::string BattleUniqueSelectScene::explainTextOf(const AltSkillMst* skill) {
    if (!skill) return std::string();
    if (!skill->getAltText().empty()) return skill->getAltText();
    const AltSkillExplainMst* explain = AltSkillExplainMstList::shared()->getObject(skill->getAltSkillID());
    return explain ? explain->getExplainText2() : std::string();
}

// In this mode the back button is not drawn, a tap beside the windows does not close the screen,
// and the finger is shown.
bool BattleUniqueSelectScene::isTutorialAlt() const {
    return BattleState::shared()->getTutorialMode() == kTutorialAlt;
}

void BattleUniqueSelectScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    if (control->name == "back_btn") {
        if (!isTutorialAlt())
            GraphicUtils::drawBackBtn(TOP_LAYER, control->rect.origin.x, control->rect.origin.y, BACK_BUTTON_TAG);
    } else if (control->name == "title_label") {
        // Placed by the constants and the canvas width; the control's own rectangle is not used
        // for the title.
        GraphicUtils::drawGameImage(TITLE_FRAME, TOP_LAYER, true, static_cast<float>(getGameCanvasWidth()) / 2,
                                    kTitleY, kTitleZ);
    }
    setCacheLayout(control);
}

void BattleUniqueSelectScene::initialize() {
    // Comes first because drawList and tutoFingerDraw look up the layout entries cached through
    // setLayoutControl.
    loadLayout(LAYOUT);
    _manager = BattleState::shared()->getBattleManager();
    if (_manager) {
        _manager->pause();
        _manager->setFooterBtnVisible(false);
    }
    setMask(MASK_LAYER, static_cast<float>(getScreenStartX()), static_cast<float>(getScreenStartY()),
            static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight()));
    drawList();
    if (isTutorialAlt()) tutoFingerDraw();
}

void BattleUniqueSelectScene::drawList() {
    _windows.clear();
    LayerManager* layers = LayerManager::getInstance();
    GameLayer* list = layers->get(LIST_LAYER);
    if (list) list->setVisible(true);
    const LayoutCache* frame = getCacheLayout("frame");
    const float fx = frame ? frame->rect.origin.x : 0;
    const float fy = frame ? frame->rect.origin.y : 0;
    const Offsets& o = _offsets;
    int sum = 0;
    BattleUnit* unit = _targetUnit.get();
    const int count = unit ? static_cast<int>(unit->getUniqueSkillList().size()) : 0;
    for (int i = 0; i < count; ++i) {
        AltSkillMst* skill = unit->getUniqueSkill(i);
        // A skipped skill leaves no gap on screen, yet the others keep their skill index. With
        // skill 1 missing, the second window has index 2 and tag 1453, so code must match on
        // w.index and not on the position in _windows.
        if (!skill) continue;
        Window w;
        w.index = i;
        w.usable = unit->isUniqeSkill(i);
        const float e = fx - 2;
        const float f = fy + static_cast<float>(sum);
        w.name = Vec2(e + o.nameX, f + o.nameY);
        StringLabelList* name = GraphicUtils::drawString(LIST_LAYER, skill->getAltSkillName(), w.name.x, w.name.y,
                                                         COLOR_WHITE, kAlignTopLeft, kNameFontSize, 0, false);
        if (name) name->setLocalZOrder(kZ);
        GraphicUtils::drawWindowLine(LIST_LAYER, e + o.nameX,
                                     f + o.nameY + static_cast<float>(heightOf(name) + kNameLineGap), kZ,
                                     kNameLineScale);
        GraphicUtils::drawGameImage(COST_FRAME, LIST_LAYER, false, e + o.costPictureX, f + o.costPictureY, kZ);
        // The number is placed from the cost picture and not from the window corner: 489 + 95 =
        // 584 across and 9 + 12 = 21 down from (e, f).
        w.cost = Vec2(e + o.costPictureX + o.costNumberX, f + o.costPictureY + o.costNumberY);
        BitmapLabelUtil::createBitmapLabelExV3(kCostFont, LIST_LAYER, kZ, w.cost.x, w.cost.y,
                                               std::to_string(skill->getAltPoint()), Vec2(0.5f, 0.5f), 1);
        int linesHeight = 0;
        w.explain = readExplain(explainTextOf(skill));
        for (size_t j = 0; j < w.explain.size(); ++j) {
            const float d = f + o.linesTop + static_cast<float>(linesHeight);
            // The separator stands 10 above this line's top, inside the gap of 16, and so 6 below
            // the text before it. The first line has none.
            if (j > 0)
                GraphicUtils::drawWindowSmallLine(LIST_LAYER, e + o.nameX, d + o.lineSeparatorY, kZ,
                                                  kLineSeparatorScale);
            const float iconX = e + o.lineTextX + o.lineIconX;
            if (GameSprite* icon = BattleUtils::createSkillIcon(w.explain[j].icon, LIST_LAYER, kZ, iconX,
                                                                d + o.lineIconY)) {
                icon->setAnchorPoint(Vec2(0.5f, 0.5f));
                icon->setPositionUI(iconX, d + o.lineIconY);
            }
            w.lines.emplace_back(e + o.lineTextX, d);
            StringLabelList* text = GraphicUtils::drawString(
                LIST_LAYER, w.explain[j].text, e + o.lineTextX, d, static_cast<float>(o.lineTextWidth),
                static_cast<float>(o.lineTextHeight), COLOR_WHITE, kAlignLeft, kLineFontSize, 0, true, false, kZ);
            // Uses the measured height, so wrapped text pushes the later lines down. Texts 20 and
            // 40 high add 36 and 56, which makes 92.
            linesHeight += heightOf(text) + LINE_GAP;
        }
        // Known only once the lines are measured, which is why the window is drawn after its
        // contents; its lower z keeps it behind them. In the example above it is 92 + 51 = 143.
        const int height = linesHeight + o.windowExtraHeight;
        const float width = WindowUtils::drawWindowXqb(this, LIST_LAYER, e, f, static_cast<float>(height), kWindowCrop,
                                                       "flash" + std::to_string(i), kWindowZ, false);
        w.rect = Rect(e, f, width, static_cast<float>(height));
        // The cover's z of 1000 puts it over the contents at z 10.
        if (!w.usable) {
            if (GameSprite* cover = GraphicUtils::drawGameImage(COVER_FRAME, LIST_LAYER, false, e, f, width,
                                                                static_cast<float>(height), kCoverZ))
                cover->setName(COVER_FRAME);
        }
        // Unusable windows get a touch area too, so that a tap on one is told apart from a tap
        // beside the list.
        TouchObject::setTouchPoint(LIST_LAYER, e, f, width, static_cast<float>(height), WINDOW_TAG_BASE + i);
        _windows.push_back(std::move(w));
        // The gap is added after the last window as well: two windows of 143 give a list height of
        // 306.
        sum += height + WINDOW_GAP;
    }
    _listHeight = sum;
    const LayoutCache* clip = getCacheLayout("clip_scroll_layer");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const Rect clipRect = clip ? clip->rect : Rect();
    // A list of 306 needs 315, so it scrolls in a clip 314 high but not in one of 315. Without a
    // clip entry the height is 0 and the list counts as scrolling.
    _scrolling = static_cast<float>(sum + SCROLL_PAD) > clipRect.size.height;
    if (_scrolling) {
        const Rect barRect = bar ? bar->rect : Rect();
        LayerScrollCreater::Type type;
        type.kind = LayerScrollCreater::Type::TOP_AND_BOTTOM_SHADOW;
        // The first two rectangles are made 28 taller than their layout entries. The third keeps
        // the clip's height but spans the whole screen width.
        LayerScrollCreater::CreateLayerScroll(
            list, layers->get(TOP_LAYER),
            Rect(clipRect.origin.x, clipRect.origin.y, clipRect.size.width, clipRect.size.height + kScrollExtend),
            Rect(barRect.origin.x + kBarInset, barRect.origin.y, barRect.size.width, barRect.size.height + kScrollExtend),
            Rect(static_cast<float>(getScreenStartX()), clipRect.origin.y, static_cast<float>(getScreenWidth()),
                 clipRect.size.height),
            sum + SCROLL_PAD, type);
    } else {
        if (GameSprite* shadow = GraphicUtils::drawGameImage(SHADOW_FRAME, LIST_LAYER, true,
                                                             static_cast<float>(getGameCanvasWidth()) / 2,
                                                             clipRect.origin.y, kZ))
            shadow->setName(SHADOW_FRAME);
        if (list) {
            // Clears the bar and scroll range, so settings left on the layer from a longer list do
            // not carry over.
            list->setScrollBarVisible(false);
            list->setScrollHeight(0, 0);
        }
    }
}

int BattleUniqueSelectScene::windowAt(engine::Touch* touch) {
    for (const Window& w : _windows)
        if (isTouchTag(touch, LIST_LAYER, WINDOW_TAG_BASE + w.index)) return w.index;
    return -1;
}

bool BattleUniqueSelectScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    const int i = windowAt(touch);
    for (const Window& w : _windows) {
        if (w.index != i || !w.usable) continue;
        // The name must match the one given to drawWindowXqb in drawList, or the flash is not
        // found and the press shows nothing.
        if (GameSprite* flash = getCacheSprite(WindowUtils::CACHE_KEY_WINDOW_XQB_FLASH, "flash" + std::to_string(i)))
            GameUtils::setAnimeFlashLight(flash);
    }
    return true;
}

void BattleUniqueSelectScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (_closed) return;
    // Looked up afresh when the touch ends; nothing is remembered from onTouchBegan.
    const int i = windowAt(touch);
    if (i < 0) {
        if (!isTutorialAlt()) cutinExit();
        return;
    }
    for (const Window& w : _windows) {
        if (w.index != i) continue;
        // A tap on a covered window neither chooses nor closes; the screen stays open.
        if (!w.usable) return;
        playOkSe();
        // When confusion has picked, _chosenIndex stays -1 and nothing is handed over, but the
        // screen still closes.
        if (!confusionPicked(_targetUnit.get())) {
            // Set before setUniqueAction, which takes its index from this member.
            _chosenIndex = i;
            setUniqueAction();
        }
        // Comes after the choice is handed over, because closing resumes the battle.
        cutinExit();
        return;
    }
}

void BattleUniqueSelectScene::setUniqueAction() {
    if (_manager && _targetUnit) _manager->setUniqueAction(_targetUnit.get(), _chosenIndex);
}

void BattleUniqueSelectScene::tutoFingerDraw() {
    const LayoutCache* frame = getCacheLayout("frame");
    // Points at the middle of the canvas, level with the top of the list frame, or at y 0 without
    // that layout entry.
    _tutoFingerPoint = Vec2(static_cast<float>(getGameCanvasWidth()) / 2, frame ? frame->rect.origin.y : 0);
    _tutoFinger = BattleUtils::createFingerAnim(FINGER_LAYER, kFingerZ, _tutoFingerPoint.x, _tutoFingerPoint.y);
}

void BattleUniqueSelectScene::tutoFingerDel() {
    if (_tutoFinger) _tutoFinger->removeFromParent();
    _tutoFinger = nullptr;
}

void BattleUniqueSelectScene::cutinExit() { touchBackPressed(); }

bool BattleUniqueSelectScene::touchBackPressed() {
    if (_closed) return true;
    // Set before the cleanup, so a repeated call returns at once and the battle is resumed and the
    // scenes popped only once.
    _closed = true;
    tutoFingerDel();
    if (_manager) {
        _manager->resume();
        _manager->setFooterBtnVisible(true);
    }
    WindowUtils::windowRemoveCache(this);
    removeMask(MASK_LAYER);
    clearLayer(LIST_LAYER);
    clearLayer(TOP_LAYER);
    popToRootScene();
    return true;
}

void BattleUniqueSelectScene::onTouchAndroidBackKey() {
    // The back key does nothing while isConnect reports true.
    if (!isConnect()) touchBackPressed();
}
