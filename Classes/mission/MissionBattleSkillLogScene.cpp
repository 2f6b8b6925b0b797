/*
 * Turns the logs of skills and speech into a scrolling list under a filter button. initialize
 * builds the sorted entries once and keeps them in _list; drawLogInfo then has planRows compute
 * offsets for the current filter and drawRow place the sprites and texts. A tap on the filter
 * button clears the list layers and repeats just the planning and drawing. The mask, list, scroll
 * bar and label layers are counted from _baseLayer, so setParam has to come before initialize for
 * a caller's choice to take effect. Positions come from cached layout controls, and a row whose
 * controls are missing is left out.
 */
#include "mission/MissionBattleSkillLogScene.h"

#include <algorithm>
#include <map>

#include "common/Coord.h"
#include "lib/cri/FileManager.h"
#include "master/MonsterMst.h"
#include "master/SkillMst.h"
#include "player/MissionLogInfo.h"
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

using namespace engine;

namespace {

constexpr const char* kFilterGroup = "battle_log_filter_btn";
constexpr const char* kFilterFrame = "btn_square_sub1.png";
constexpr float kFilterX = 548;
constexpr float kFilterY = 40;
// Extra space below a wave line, counted by planRows on top of the line's own height.
constexpr float kSeparatorGap = 20;

// One state of what the player sees as a single button: the three share a position and a frame and
// differ in tag, cache name and label.
struct FilterButton {
    int tag;
    const char* cacheName;
    const char* label;
};
// The order must match the Filter enum, because drawLogInfo uses _filter as the index:
// FILTER_SERIF is 1 and has to find the "serif_only" entry there.
const FilterButton kFilterButtons[] = {
    {MissionBattleSkillLogScene::TAG_FILTER_ALL, "all", "btn_square_sub_label_all.png"},
    {MissionBattleSkillLogScene::TAG_FILTER_SERIF, "serif_only", "btn_square_sub_label_serifu.png"},
    {MissionBattleSkillLogScene::TAG_FILTER_SKILL, "skill_only", "btn_square_sub_label_skill.png"},
};

constexpr int kAlignTopLeft = 1;
constexpr int kTextSize = 22;
constexpr float kSerifThumHeight = 80;
const Color3B kNameColour(92, 108, 108);
const Color3B kMessageColour(0, 0, 0);

// A frame sprite with its top-left corner at a UI point, stretched to the
// size when one is given.
GameSprite* placeFrame(int layer, const std::string& frame, float x, float y, float w, float h, int z) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPosition(Coord::UItoCCS(Vec2(x, y)));
    // The unscaled size, from which the scales follow: a 100 wide frame asked to be 250 wide gets
    // 2.5. A width or height of zero or less leaves that axis as it is, and an empty frame is
    // never divided by.
    const Size size = sprite->getContentSize();
    if (w > 0 && size.width > 0) sprite->setScaleX(w / size.width);
    if (h > 0 && size.height > 0) sprite->setScaleY(h / size.height);
    LayerManager::getInstance()->addChild(layer, z, sprite);
    return sprite;
}

// The word "none" marks an absent text and is drawn as nothing.
std::string shownText(const std::string& text) { return text == "none" ? std::string() : text; }

// The numbers of the battle menu's button, banner and reward layers, hidden whenever the log
// becomes visible.
constexpr int kOverlayLayers[] = {53, 54, 55};
constexpr int kFirstWorkLayer = 2;
constexpr int kClearedOnFirstShow = 41;
constexpr int kLayoutLayer = 46;

}  // namespace

MissionBattleSkillLogScene::MissionBattleSkillLogScene() {
    setName("MissionBattleSkillLogScene");
    setMySceneID(SCENE_ID);
}

// Only stores the values; the getters derive the layers from them. A base of 60 gives the mask 61,
// the list 62, the scroll bar 63 and the labels 64.
void MissionBattleSkillLogScene::setParam(int baseLayer, float x, float y, bool embedded) {
    _baseLayer = baseLayer;
    _position = Vec2(x, y);
    _embedded = embedded;
}

std::string MissionBattleSkillLogScene::nameWithIndex(const std::string& name, int monsterIndex) {
    // Past 25 the letter would run beyond "Z".
    if (monsterIndex < 0 || monsterIndex > 25) return name;
    // 'A' plus an int is an int, so it is cast back to a character before it is appended: "Slime"
    // with index 2 becomes "SlimeC".
    return name + static_cast<char>('A' + monsterIndex);
}

std::string MissionBattleSkillLogScene::elementFrameName(int element) {
    // Elements 1 to 6 have a frame of their own. Everything else, including the 0 an entry starts
    // with, shares frame 7.
    const int frame = element >= 1 && element <= 6 ? element : 7;
    return "chara_frame_" + std::to_string(frame) + ".png";
}

bool MissionBattleSkillLogScene::isHidden(int filter, int kind) {
    // Speech only hides both skill kinds: a skill shown with the special
    // window is still a skill.
    if (filter == FILTER_SERIF) return kind == KIND_SKILL || kind == KIND_SKILL_SPECIAL;
    if (filter == FILTER_SKILL) return kind == KIND_SERIF;
    return false;
}

bool MissionBattleSkillLogScene::isSafeThumPath(const std::string& path) {
    // The empty test has to stand first, since front() on an empty string is undefined.
    if (path.empty() || path == "none" || path.front() == '/') return false;
    // Two dots are refused wherever they stand, so a file name such as "a..b.png" fails as well.
    return path.find("..") == std::string::npos;
}

MissionBattleSkillLogScene::DispList MissionBattleSkillLogScene::buildDispList() {
    DispList list;
    const MissionSkillLogInfoList* skills = MissionSkillLogInfoList::shared();
    // Waves and turns count from 1, and the one turn limit serves all waves; a pair without skills
    // simply adds nothing.
    const int lastWave = skills->getLastWaveNum();
    const int lastTurn = skills->getLastTurnNum();
    for (int wave = 1; wave <= lastWave; ++wave)
        for (int turn = 1; turn <= lastTurn; ++turn)
            for (const RefPtr<MissionSkillLogInfo>& s : skills->getListWithWaveAndTurn(wave, turn)) {
                RefPtr<BattleDispLog> e = adoptRef(new BattleDispLog());
                e->entryNo = s->getLogEntryNo();
                e->wave = s->getDispWave();
                e->turn = s->getDispTurn();
                const MonsterMst* monster = MonsterMstList::shared()->getObject(s->getMonsterID());
                const SkillMst* skill = SkillMstList::shared()->getObject(s->getSkillID());
                // Unknown ids do not drop the entry. The name needs both the monster and the
                // skill, the message just the skill, and the picture and element just the monster;
                // what can't be found keeps its default.
                if (monster && skill) e->name = nameWithIndex(monster->getMonsterDispName(), s->getMonsterIndex());
                if (skill) e->message = skill->getSkillName();
                if (monster) {
                    e->thumPath = monster->getImgThum();
                    if (e->thumPath.empty()) e->thumPath = GameUtils::getUnitThumImage(monster->getUnitID());
                    e->element = s->getMonsterElement();
                }
                // An unknown skill counts as a plain one. Both skill kinds share the same row
                // layout and height; only speech differs.
                e->kind = skill && skill->getLogDispType() != 0 ? KIND_SKILL_SPECIAL : KIND_SKILL;
                list.push_back(e);
            }
    // Speech brings its own name, text and picture, so no index letter is added, and the element
    // stays 0 because speech rows have no element frame.
    for (MissionSerifLogInfo* s : *MissionSerifLogInfoList::shared()) {
        RefPtr<BattleDispLog> e = adoptRef(new BattleDispLog());
        e->entryNo = s->getLogEntryNo();
        e->wave = s->getDispWave();
        e->turn = s->getDispTurn();
        e->name = s->getName();
        e->message = s->getMessage();
        e->thumPath = s->getThumPath();
        e->kind = KIND_SERIF;
        list.push_back(e);
    }
    // Stable: entries of one number keep wave and turn order.
    std::stable_sort(list.begin(), list.end(), [](const RefPtr<BattleDispLog>& a, const RefPtr<BattleDispLog>& b) {
        // Skills were added before speech, so when both carry the same number the skill is shown
        // first.
        return BattleDispLog::comparePredicate(a.get(), b.get());
    });
    return list;
}

// Pure arithmetic, nothing is drawn. Take a separator height of 4, turn numbers 24 high and no
// filter, with a speech and a skill in wave 1 and a skill in wave 2, all in turn 1. The header is
// at 0, the speech at 24, the skill at 126, the separator at 214, the next header at 238 and its
// skill at 262. The end is 350, and with the tail the content height is 365.
MissionBattleSkillLogScene::Plan MissionBattleSkillLogScene::planRows(const DispList& list, int filter,
                                                                      float separatorHeight,
                                                                      const std::function<float(int)>& turnHeight) {
    Plan plan;
    int lastWave = 0, lastTurn = 0;
    for (const RefPtr<BattleDispLog>& e : list) {
        // The loops below run from 1 to these maxima, so an entry with wave or turn 0 gets no row.
        // An empty list gives no rows and just the tail as height.
        lastWave = std::max(lastWave, e->wave);
        lastTurn = std::max(lastTurn, e->turn);
    }
    float offset = 0;
    for (int wave = 1; wave <= lastWave; ++wave) {
        if (wave > 1) {
            plan.rows.push_back({PlanRow::SEPARATOR, wave, 0, offset, nullptr});
            offset += separatorHeight + kSeparatorGap;
        }
        for (int turn = 1; turn <= lastTurn; ++turn) {
            // The test ignores the filter on purpose of the plan's shape: a turn whose entries are
            // all filtered out still shows its header, while a turn without entries shows nothing.
            const bool any = std::any_of(list.begin(), list.end(), [&](const RefPtr<BattleDispLog>& e) {
                return e->wave == wave && e->turn == turn;
            });
            if (!any) continue;
            plan.rows.push_back({PlanRow::TURN_HEADER, wave, turn, offset, nullptr});
            offset += turnHeight(turn);
            for (const RefPtr<BattleDispLog>& e : list) {
                if (e->wave != wave || e->turn != turn || isHidden(filter, e->kind)) continue;
                // The row borrows the entry without holding it, so the list passed in must outlive
                // the plan. In the scene both are members, and a rebuilt _list needs a new _plan.
                plan.rows.push_back({PlanRow::ENTRY, wave, turn, offset, e.get()});
                offset += e->kind == KIND_SERIF ? SERIF_ROW_ADVANCE : SKILL_ROW_ADVANCE;
            }
        }
    }
    plan.contentHeight = offset + CONTENT_TAIL;
    return plan;
}

void MissionBattleSkillLogScene::setLayoutControl(LayoutControl* control) {
    GameScene::setLayoutControl(control);
    if (!control || control->name != "battle_log_label") return;
    placeFrame(getLabelLayer(), "c_label_orange26_battlelog.png", control->rect.origin.x, control->rect.origin.y, -1,
               -1, 10);
}

void MissionBattleSkillLogScene::initSubHeader() {
    setSubHeaderOnLayer(SUB_HEADER_LAYER, _position.x, SUB_HEADER_Y, getText("SKILL_LOG_SUBHEADER"), true);
}

void MissionBattleSkillLogScene::initialize() {
    // This has to precede the label picture, which setLayoutControl puts in the label layer: with
    // a base of 42 that is layer 46 too, and a later clear would remove it.
    clearLayer(kLayoutLayer);
    loadLayout("layout/battleinfo/BattleSkillLog.csv");
    loadLayout("layout/battleinfo/BattleSkillLogParts.csv");
    _list = buildDispList();
    // Depends on the skill log alone: with nothing but speech there is no button, and onTouchEnded
    // then skips its tags.
    _filterButtonShown = MissionSkillLogInfoList::shared()->count() > 0;
    if (_filterButtonShown) {
        for (const FilterButton& b : kFilterButtons) {
            // Buttons already in the cache are used again, so running initialize twice does not
            // stack a second set.
            SpriteButton* button = getCacheSpriteButton(kFilterGroup, b.cacheName);
            if (!button) {
                button = SpriteButton::createWithSpriteFrameName(getLabelLayer(), kFilterX, kFilterY, b.tag,
                                                                 kFilterFrame, b.label, kFilterFrame, b.label);
                if (button) setCacheSpriteButton(kFilterGroup, b.cacheName, button);
            }
        }
    }
    drawLogInfo();
}

// Expects empty list and scroll bar layers, since it only adds to them; stepFilter clears both
// before calling it.
void MissionBattleSkillLogScene::drawLogInfo() {
    const int shown = kFilterButtons[_filter].tag;
    for (const FilterButton& b : kFilterButtons)
        if (SpriteButton* button = getCacheSpriteButton(kFilterGroup, b.cacheName)) {
            // The three buttons lie on the same spot, so just the current filter's one may show
            // and react.
            button->setVisible(b.tag == shown);
            button->setIsEnable(b.tag == shown);
        }
    const LayoutCache* line = getLayoutCacheList() ? getCacheLayout("wave_line") : nullptr;
    // The added 2 is the same that drawRow gives the line, which keeps the planned space and the
    // drawn line in step.
    const float separatorHeight = line ? line->rect.size.height + 2 : 2;
    const LayoutCache* turn = getLayoutCacheList() ? getCacheLayout("turn_num_text") : nullptr;
    // The header advances by its number's glyphs; the control's height
    // stands in when the font is missing.
    const float fallback = turn ? turn->rect.size.height : 0;
    // One measurement for each turn number: the same turn can occur in several waves, and every
    // probe costs a label.
    std::map<int, float> heights;
    const auto turnHeight = [&](int t) {
        auto it = heights.find(t);
        if (it != heights.end()) return it->second;
        float height = fallback;
        // Measuring needs a real label in the list layer, so it is removed at once; otherwise
        // stray numbers would stay at the list's origin.
        if (BitmapLabelEx* probe = drawTurnNumber(t, 0, 0)) {
            height = probe->getHeight();
            probe->removeFromParent();
        }
        heights[t] = height;
        return height;
    };
    _plan = planRows(_list, _filter, separatorHeight, turnHeight);
    for (const PlanRow& row : _plan.rows) drawRow(row);

    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    GameLayer* list = getLayer(getListLayer());
    // Without these controls the rows stay drawn but the list does not scroll.
    if (!area || !bar || !clip || !list) return;
    LayerScrollCreater::Type type;
    type.kind = LayerScrollCreater::Type::TOP_AND_BOTTOM_SHADOW;
    LayerScrollCreater::CreateLayerScroll(list, getLayer(getScrollBarLayer()), area->rect, bar->rect, clip->rect,
                                          static_cast<int>(_plan.contentHeight), type);
    // Set after each redraw, because the content height changes with the filter.
    list->setScrollPosition(Vec2(0, _plan.contentHeight));
}

BitmapLabelEx* MissionBattleSkillLogScene::drawTurnNumber(int turn, float x, float y) {
    BitmapLabelEx* label = BitmapLabelUtil::createBitmapLabelExV3(TURN_FONT, getListLayer(), 10, x, y,
                                                                  std::to_string(turn), Vec2(0, 1), 1);
    // Without the font files the label has no glyphs: plain text stands in.
    if (label && label->getGlyphSprites().empty()) {
        // The label already sits in the layer, so it must go before null tells the caller to use
        // its substitute: the control's height in drawLogInfo, plain text in drawRow.
        label->removeFromParent();
        return nullptr;
    }
    return label;
}

void MissionBattleSkillLogScene::drawRow(const PlanRow& row) {
    const int layer = getListLayer();
    if (row.type == PlanRow::SEPARATOR) {
        if (const LayoutCache* line = getCacheLayout("wave_line"))
            placeFrame(layer, "list_plate_line.png", line->rect.origin.x, row.offset + line->rect.origin.y + 10,
                       line->rect.size.width, line->rect.size.height + 2, 10);
        return;
    }
    if (row.type == PlanRow::TURN_HEADER) {
        const LayoutCache* at = getCacheLayout("turn_num_text");
        if (!at) return;
        const float y = row.offset + at->rect.origin.y + 2;
        float width = 0;
        if (BitmapLabelEx* number = drawTurnNumber(row.turn, at->rect.origin.x, y)) {
            width = number->getWidth();
        } else if (StringLabelList* text =
                       GraphicUtils::drawString(layer, std::to_string(row.turn), at->rect.origin.x, y,
                                                Color3B(255, 255, 255), kAlignTopLeft, 24, 0, false)) {
            width = text->getContentSize().width;
        }
        // The word for the turn follows the number's real width, so it moves with the digits: a
        // number 30 wide at x 60 puts it at 92.
        GraphicUtils::drawString(layer, getText("BATTLE_LOG_TURN"), at->rect.origin.x + width + 2, y,
                                 at->rect.size.width, at->rect.size.height, Color3B(255, 255, 255), kAlignTopLeft,
                                 24, 0, false, false, 10);
        return;
    }
    const BattleDispLog* e = row.entry;
    const bool serif = e->kind == KIND_SERIF;
    const LayoutCache* frame = getCacheLayout("frame_area");
    // Both kinds take the plate's position from "frame_area"; only the size comes from the kind's
    // own control.
    const LayoutCache* plate = getCacheLayout(serif ? "frame_area" : "frame_area_two");
    const LayoutCache* thum = getCacheLayout(serif ? "unit_thum" : "unit_thum_two");
    const LayoutCache* name = getCacheLayout(serif ? "unit_name_text" : "unit_name_text_two");
    const LayoutCache* text = getCacheLayout(serif ? "skill_log_text" : "skill_log_text_two");
    // A row that lacks a control is skipped whole, yet the plan has already reserved its height,
    // so a gap remains.
    if (!frame || !plate || !thum || !name || !text) return;
    // Speech controls stand on their own; skill controls relative to the frame.
    const Vec2 base = serif ? Vec2(0, row.offset) : Vec2(frame->rect.origin.x, row.offset + frame->rect.origin.y);
    // With the row at 126, the frame at (20, 10) and a control at (8, 6), a skill's part lands at
    // (28, 142) and a speech's at (8, 132).
    const auto at = [&](const LayoutCache* c) { return base + c->rect.origin; };
    placeFrame(layer, serif ? "battle_log_comer_a.png" : "battle_log_comer_b.png", frame->rect.origin.x,
               row.offset + frame->rect.origin.y, plate->rect.size.width, plate->rect.size.height, 0);
    const Vec2 t = at(thum);
    if (serif) {
        // The path is checked before the archive is asked for it. A refused or missing picture
        // leaves the row with its texts alone.
        if (isSafeThumPath(e->thumPath) && FileManager::shared()->existsInCpk(e->thumPath))
            if (GameSprite* picture = FileManager::shared()->createSpriteFromCpk(e->thumPath)) {
                picture->setAnchorPoint(Vec2(0, 1));
                picture->setPosition(Coord::UItoCCS(t));
                const float h = picture->getContentSize().height;
                // One factor for both axes keeps the proportions: a picture 160 high is halved.
                if (h > 0) picture->setScale(kSerifThumHeight / h);
                LayerManager::getInstance()->addChild(layer, 2, picture);
            }
    } else if (!e->thumPath.empty() && e->thumPath != "none") {
        drawEnemyThumnail(*e, layer, 2, t.x, t.y, thum->rect.size.width, thum->rect.size.height);
    }
    const Vec2 n = at(name);
    GraphicUtils::drawString(layer, shownText(e->name), n.x, n.y, name->rect.size.width, name->rect.size.height,
                             kNameColour, kAlignTopLeft, kTextSize, 0, true, false, 3);
    const Vec2 m = at(text);
    GraphicUtils::drawString(layer, shownText(e->message), m.x, m.y, text->rect.size.width, text->rect.size.height,
                             kMessageColour, kAlignTopLeft, kTextSize, 0, true, false, 3);
}

std::string MissionBattleSkillLogScene::getLogThumCacheKey(const BattleDispLog& e) {
    // For example "SlimeC_3_12" for entry 12 in turn 3. The entry number keeps two skills of the
    // same enemy in one turn apart.
    return e.name + "_" + std::to_string(e.turn) + "_" + std::to_string(e.entryNo);
}

void MissionBattleSkillLogScene::drawEnemyThumnail(const BattleDispLog& e, int layer, int z, float x, float y,
                                                   float width, float height) {
    const std::string group = getLogThumCacheKey(e);
    // A filter change draws the same entry again under the same key, so the references to the
    // earlier sprites are dropped before new ones are stored.
    removeCache(group);
    GameSprite* base = placeFrame(layer, "common_chara_frame_filter.png", x, y, width, height, z);
    if (!base) return;
    setCacheSprite(group, "base", base);
    // The base frame's scale rules the whole thumbnail. At 0.5 the picture starts 3 units in and
    // is 44 wide and high, from 6 and 88 at full size.
    const float sx = base->getScaleX(), sy = base->getScaleY();
    if (GameSprite* image = FileManager::shared()->createSpriteFromCpk(e.thumPath)) {
        image->setAnchorPoint(Vec2(0, 1));
        image->setPosition(Coord::UItoCCS(Vec2(x + 6 * sx, y + 6 * sy)));
        const Size size = image->getContentSize();
        if (size.width > 0 && size.height > 0) {
            image->setScaleX(88 * sx / size.width);
            image->setScaleY(88 * sy / size.height);
        }
        LayerManager::getInstance()->addChild(layer, z + 1, image);
        setCacheSprite(group, "image", image);
    }
    // Created at its own size and then given the base's scale, so that both frames shrink alike.
    // The depths z, z + 1 and z + 2 put the picture between them.
    if (GameSprite* frame = placeFrame(layer, elementFrameName(e.element), x, y, -1, -1, z + 2)) {
        frame->setScale(sx, sy);
        setCacheSprite(group, "frame", frame);
    }
}

void MissionBattleSkillLogScene::stepFilter() {
    playOkSe();
    // Rows of the previous filter would otherwise remain under the new ones. The label layer is
    // left alone because it holds the cached buttons.
    clearLayer(getListLayer());
    clearLayer(getScrollBarLayer());
    _filter = nextFilter(_filter);
    drawLogInfo();
}

void MissionBattleSkillLogScene::onSceneVisible() {
    GameScene::onSceneVisible();
    LayerManager::getInstance()->pauseNodeActions();
    // Hiding the overlays and setting the mask happen on every return to this screen; the steps
    // after the _shownOnce test happen once.
    setMask(getMaskLayer(), 255 / 2);
    for (int layer : kOverlayLayers) setLayerVisible(layer, false);
    if (_shownOnce) return;
    _shownOnce = true;
    clearLayer(kClearedOnFirstShow);
    // A base of 60 hides layers 2 to 59; the default base of 2 has nothing beneath it to hide.
    // onSceneInvisible must use the same condition to show them again.
    if (!_embedded && _baseLayer > kFirstWorkLayer) setLayerVisible(kFirstWorkLayer, _baseLayer - 1, false);
}

void MissionBattleSkillLogScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // Only what this screen hid: an embedded log leaves the opener's layers as they are.
    if (!_embedded && _baseLayer > kFirstWorkLayer) setLayerVisible(kFirstWorkLayer, _baseLayer - 1, true);
    // The mask, list, scroll bar and label layers are consecutive, so first and last cover all
    // four.
    clearLayer(getMaskLayer(), getLabelLayer());
}

void MissionBattleSkillLogScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (_filterButtonShown)
        for (const FilterButton& b : kFilterButtons)
            if (isTouchTag(touch, getLabelLayer(), b.tag)) {
                stepFilter();
                // Stepping makes the next button visible on the same spot, so going on with the
                // loop could match it too and step twice for one tap.
                break;
            }
    setLayerActive(getListLayer(), true);
}

bool MissionBattleSkillLogScene::touchBackPressed() {
    playCancelSe();
    popScene();
    return true;
}
