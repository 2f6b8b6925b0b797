/*
 * Runs the detail page of a dictionary entry in two modes: one for viewing, with a motion button
 * and story and word tabs, and one that acts out an attack on a dummy opponent. Touches are
 * matched by layer and tag and passed to the tap methods, which set _mode, _motion or _state;
 * updateEvent then moves the current mode on by one frame. An attack runs through STATE_MOVE,
 * STATE_ACTION, STATE_BACK, STATE_HOME and STATE_IDLE, and changeState does the set-up on entering
 * a state. A skill's cut-in holds that cycle still through _cutIn. The window object keeps the tab
 * contents, and reset rebuilds it whenever the entry changes.
 */
#include "item/DescriptionBaseScene.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleState.h"
#include "battle/view/BattleCutinData.h"
#include "battle/view/BattleEffectList.h"
#include "common/CommonUtils.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "lib/cri/FilePath.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/EdgeAnimeCgg.h"
#include "lib/anime/EdgeAnimeCgs.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "master/EffectProcessMst.h"
#include "master/SkillMst.h"
#include "master/XQBMst.h"
#include "player/UserFontSetting.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "rules/GameUtils.h"
#include "script/CUIFeedArrow2.h"
#include "ui/BgView.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"
#include "ui/HomeHeader.h"
#include "ui/NormalFooter.h"

using engine::Rect;
using engine::Vec2;

namespace {

// The opponent in effect mode is built from these three files whatever entry is shown, so
// setEnemyAnime needs nothing from the entry itself.
constexpr const char* kDummyTexture = "edge/unit_anime_00000.png";
constexpr const char* kDummySheet = "edge/unit_cgg_00000.csv";
constexpr const char* kDummyIdle = "edge/unit_idle_cgs_00000.csv";

// Attack travel by move type 1 (seconds per unit of distance) and the wait
// of types 2 and 3 (frames), by speed class 1 to 5; index 0 is any other speed.
struct MoveRow {
    // Multiplied by GRAVITY in setDestPositon and stepTravel, so it decides how strongly the path
    // bends. The row for standing types has 0 because those types do not travel along a path.
    float dtBase;
    float perSpeed[6];
};
constexpr MoveRow kTravelRow = {0.001f, {0.002f, 0.0025f, 0.002f, 0.0016f, 0.0012f, 0.0007f}};
constexpr MoveRow kStandRow = {0.0f, {0.0f, 8.0f, 6.0f, 4.0f, 2.0f, 0.0f}};
constexpr MoveRow kInstantRow = {0.01f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}};

// Types other than 1, 2 and 3 get a row of zero travel times. For them setDestPositon computes
// zero frames, and the next stepTravel puts the entry straight on its target.
const MoveRow& moveRow(int moveType) {
    if (moveType == 1) return kTravelRow;
    if (moveType == 2 || moveType == 3) return kStandRow;
    return kInstantRow;
}

LayerManager* layerManager() { return LayerManager::getInstance(); }

// A label or icon centred on the button it was put on.
void centreOn(GameSprite* label, const GameSprite* button) {
    // Works from the corner positions and sizes of both sprites. A button 80 wide at x 548 with an
    // icon 50 wide puts the icon at 548 + (80 - 50) / 2 = 563. A missing sprite leaves things as
    // they are, so callers can pass the result of addFrameSprite unchecked.
    if (!label || !button) return;
    const engine::Size outer = button->getContentSize();
    const engine::Size inner = label->getContentSize();
    const Vec2 at = button->getPositionUI();
    label->setPositionUI(Vec2(at.x + (outer.width - inner.width) / 2, at.y + (outer.height - inner.height) / 2));
}

void setLayerOn(int id, bool on) {
    if (GameLayer* layer = layerManager()->get(id)) {
        layer->setVisible(on);
        layer->setActive(on);
    }
}

// The first entry's fields of a process list.
std::vector<std::string> firstEntry(const std::string& processText) {
    // From "3:17:5,4:18" this gives the fields "3", "17" and "5". Empty text gives an empty list,
    // which readActionProcessID recognises by its size.
    const std::vector<std::string> entries = CommonUtils::split(processText, ",");
    if (entries.empty() || entries[0].empty()) return {};
    return CommonUtils::split(entries[0], ":");
}

// A node the window keeps over a page that cleared its layers (a page it
// pushed was closed) goes back on its layer.
void keepOnLayer(engine::Node* node, int layer, int z) {
    // The parent test matters because a node can have one parent at a time: a label still on its
    // layer must not be added again.
    if (node && !node->getParent() && LayerManager::getInstance()->get(layer))
        LayerManager::getInstance()->addChild(layer, z, node);
}

int toInt(const std::string& text) {
    // Text that yields no number counts as 0, so a caller cannot tell a blank field from a real
    // zero.
    const std::vector<int> values = CommonUtils::splitInt(text, ":");
    return values.empty() ? 0 : values[0];
}

}  // namespace

// --- DescriptionBaseWindow

DescriptionBaseWindow* DescriptionBaseWindow::create(DescriptionBaseScene* scene, int layer) {
    // The window is returned autoreleased, so a caller that wants it beyond the current frame has
    // to retain it. It is attached to its scene and layer last, after init.
    auto* window = new DescriptionBaseWindow();
    window->init();
    window->autorelease();
    window->attach(scene, layer);
    return window;
}

DescriptionBaseWindow::DescriptionBaseWindow() = default;
DescriptionBaseWindow::~DescriptionBaseWindow() = default;

// A type outside 0 to 2 gives an empty word. The word is returned as well as shown, because
// showWord uses an empty result to skip on to the next slot.
std::string DescriptionBaseWindow::changeWord(UnitDict::WORDTAB_TYPE type) {
    const int i = static_cast<int>(type);
    _shownWord = (i >= 0 && i < 3) ? _words[i] : std::string();
    if (_wordLabel) _wordLabel->changeString(_shownWord);
    return _shownWord;
}

void DescriptionBaseWindow::drawStory(const std::string& text, int fontDelta, float dy, float lineSpace, int align) {
    // The text is kept before the scene is checked, so it is stored even for a window with no
    // scene or no layout to draw in.
    _story = text;
    if (!_scene) return;
    if (!_storyLabel) {
        LayoutCache* control = _scene->getCacheLayout("unit_desc_text");
        if (!control || !LayerManager::getInstance()->get(_layer + 1)) return;
        const Rect& r = control->rect;
        // The label is created once and reused. The values of dy, fontDelta, lineSpace and align
        // therefore count in the call that creates it; later calls change the text alone. The
        // height shrinks by dy so that the bottom edge stays put: a box 200 high with dy 20
        // becomes 180 high, starting 20 lower.
        _storyLabel = GraphicUtils::initString(_layer + 1, "", r.origin.x, r.origin.y + dy, r.size.width,
                                               r.size.height - dy, engine::Color3B::WHITE, align,
                                               control->id + fontDelta, lineSpace, true, false, 0);
        _scene->setCacheStringLabelList(CACHE_KEY_STORY, "unit_desc", _storyLabel.get());
    }
    keepOnLayer(_storyLabel.get(), _layer + 1, 0);
    _storyLabel->changeString(text);
    _storyLabel->updatePosition();
}

void DescriptionBaseWindow::drawWordLabel(float lineSpace) {
    if (!_scene) return;
    LayerManager* layers = LayerManager::getInstance();
    if (!_wordLabel) {
        LayoutCache* control = _scene->getCacheLayout("unit_desc_text");
        if (!control || !layers->get(_layer + 1)) return;
        const Rect& r = control->rect;
        _wordLabel = GraphicUtils::initString(_layer + 1, "", r.origin.x, r.origin.y, r.size.width, r.size.height,
                                              engine::Color3B::WHITE, 1, control->id, lineSpace, true, false, 0);
        _scene->setCacheStringLabelList(CACHE_KEY_WORD, "unit_word", _wordLabel.get());
    }
    keepOnLayer(_wordLabel.get(), _layer + 1, 0);
    // The label starts on the first word whatever wordType says. The scene's showWord or
    // tapWordTab puts the current word in afterwards through changeWord.
    _wordLabel->changeString(_words[0]);
    _wordLabel->updatePosition();
    if (!_feedArrow) {
        LayoutCache* feed = _scene->getCacheLayout("unit_word_feed");
        if (!feed || !layers->get(_layer + 2)) return;
        _feedArrow = CUIFeedArrow::create();
        _feedArrow->setPosition(CommonUtils::convertPosition(layers->get(_layer + 2), feed->rect.origin.x,
                                                             feed->rect.origin.y + feed->rect.size.height));
    }
    keepOnLayer(_feedArrow.get(), _layer + 2, 0);
    // The arrow is not part of a cache group, so its visibility has to be set by hand, here and in
    // changeTab. Here it covers an arrow created after the tab was already chosen.
    _feedArrow->setVisible(_tab == UnitDict::TAB_WORD);
}

void DescriptionBaseWindow::changeTab(UnitDict::DESCRIPTION_TAB tab) {
    _tab = tab;
    if (_feedArrow) _feedArrow->setVisible(tab == UnitDict::TAB_WORD);
    if (!_scene) return;
    UICacheList* cache = _scene->getUICacheList();
    // The position in this array is compared with the number of the tab, so the groups must stay
    // in the order of the DESCRIPTION_TAB values. Swapping two of them would show the wrong
    // contents under a tab.
    const char* groups[4] = {CACHE_KEY_STORY, CACHE_KEY_WORD, CACHE_KEY_STATUS, CACHE_KEY_EFFECT};
    for (int i = 0; i < 4; ++i) cache->setIsVisible(groups[i], i == static_cast<int>(tab));
}

void DescriptionBaseWindow::setEnableAttackBtn(bool on) { _buttonsEnabled = on; }

void DescriptionBaseWindow::initQBDesc() {
    // The three flags are set before the scene is checked, so hasEffectButton answers correctly
    // even when nothing can be drawn. The plain attack is offered for each entry; the other two
    // depend on their skill being found in the master list.
    _hasAttack = true;
    SkillMst* qb = SkillMstList::shared()->getObject(_qbSkillId);
    SkillMst* sqb = SkillMstList::shared()->getObject(_sqbSkillId);
    _hasQB = qb != nullptr;
    _hasSQB = sqb != nullptr;
    if (!_scene) return;
    struct Panel {
        const char* kind;
        int tag;
        SkillMst* skill;
        bool shown;
    };
    const Panel panels[3] = {{"attack", TAG_ATTACK, nullptr, true}, {"qb", TAG_QB, qb, _hasQB},
                             {"sqb", TAG_SQB, sqb, _hasSQB}};
    for (const Panel& panel : panels) {
        const std::string kind = panel.kind;
        // The nodes of the entry before go; the panel is drawn afresh for this one.
        for (const std::string& name : {kind + "_frame", kind + "BtnKey"}) {
            if (GameSprite* old = _scene->getCacheSprite(CACHE_KEY_EFFECT, name)) {
                old->removeFromParent();
                _scene->removeCacheSprite(CACHE_KEY_EFFECT, name);
            }
        }
        if (StringLabelList* old = _scene->getCacheStringLabelList(CACHE_KEY_EFFECT, kind + "_label")) {
            old->removeFromParent();
            _scene->removeCacheStringLabelList(CACHE_KEY_EFFECT, kind + "_label");
        }
        // The test comes after the old nodes have been removed. An entry without this skill thus
        // loses the panel left by the entry before it, instead of keeping a button it cannot use.
        if (!panel.shown) continue;
        const engine::Rect frame = _scene->controlRect("effect_frame_" + kind);
        _scene->setCacheSprite(CACHE_KEY_EFFECT, kind + "_frame",
                               _scene->addFrameSprite(_layer, "library_effect_frame_" + kind + ".png", frame.origin.x,
                                                      frame.origin.y, 0, 0));
        if (panel.skill) {
            LayoutCache* place = _scene->getCacheLayout("effect_name_" + kind);
            if (place && LayerManager::getInstance()->get(_layer)) {
                const Rect& r = place->rect;
                UserFontSetting::CSetting font(TEXT_FONT);
                StringLabelList* name =
                    GraphicUtils::drawString(_layer, panel.skill->getSkillName(), r.origin.x, r.origin.y, r.size.width,
                                             r.size.height, engine::Color3B::WHITE, 4, place->id, 0, false, false, 10);
                _scene->setCacheStringLabelList(CACHE_KEY_EFFECT, kind + "_label", name);
            }
        }
        const engine::Rect button = _scene->controlRect("effect_btn_" + kind);
        // The button lies at z 1, above its frame at 0, and carries the panel's tag. The scene's
        // onTouchEnded looks for these tags on layerAt(7), so the window must be created on that
        // layer for the buttons to react.
        _scene->setCacheSprite(CACHE_KEY_EFFECT, kind + "BtnKey",
                               _scene->addFrameSprite(_layer, "library_effect_btn_" + kind + ".png", button.origin.x,
                                                      button.origin.y, 1, panel.tag));
    }
}

// Reads the name back from the label in the cache, so it returns what is on screen. The plain
// attack has no name label and gives an empty string, as does a panel that was not drawn.
std::string DescriptionBaseWindow::getEffectSkillName(int tag) const {
    if (!_scene || (tag != TAG_QB && tag != TAG_SQB)) return "";
    StringLabelList* label =
        _scene->getCacheStringLabelList(CACHE_KEY_EFFECT, tag == TAG_QB ? "qb_label" : "sqb_label");
    return label ? label->getString() : std::string();
}

bool DescriptionBaseWindow::hasEffectButton(int tag) const {
    if (tag == TAG_ATTACK) return _hasAttack;
    if (tag == TAG_QB) return _hasQB;
    if (tag == TAG_SQB) return _hasSQB;
    return false;
}

// --- readers

std::vector<DescriptionBaseScene::EffectEntry> DescriptionBaseScene::readEffectText(const std::string& text) {
    // Entries are separated by commas and their fields by colons; a text of "0" stands for no
    // effects. In "5:1:12,7:2" the first entry is read as 5, 1 and 12, while the second has two
    // fields and is skipped.
    std::vector<EffectEntry> out;
    if (text.empty() || text == "0") return out;
    for (const std::string& entry : CommonUtils::split(text, ",")) {
        const std::vector<std::string> fields = CommonUtils::split(entry, ":");
        if (fields.size() < 3) continue;
        out.push_back({toInt(fields[0]), toInt(fields[1]), toInt(fields[2])});
    }
    return out;
}

// Takes the second field of the first entry: "12:345:6,9:8" gives 345. A first entry with fewer
// than two fields gives -1, which callers use as a process that does not exist.
int DescriptionBaseScene::readActionProcessID(const std::string& processText) {
    const std::vector<std::string> fields = firstEntry(processText);
    if (fields.size() < 2) return -1;
    return toInt(fields[1]);
}

// Takes the fourth field of the first entry that has at least five. In "0:1,5:6:7:2:9" the first
// entry is too short and is passed over, so the result is 2. With no such entry the result is -1,
// which getUnitMovePosition treats like a single target.
int DescriptionBaseScene::readTargetField(const std::string& processText) {
    for (const std::string& entry : CommonUtils::split(processText, ",")) {
        const std::vector<std::string> fields = CommonUtils::split(entry, ":");
        if (fields.size() >= 5) return toInt(fields[3]);
    }
    return -1;
}

// Walks round the list from the neighbour of current and stops at the first index that obtained
// accepts. With 5 entries and current 4, forward tries 0, 1, 2 and 3. If none of them fits,
// current is returned, so the page stays where it is; an empty list gives -1.
int DescriptionBaseScene::findNextObtained(int count, int current, bool forward,
                                           const std::function<bool(int)>& obtained) {
    if (count <= 0) return -1;
    if (current < 0 || current >= count) current = 0;
    int i = current;
    for (int step = 1; step < count; ++step) {
        // Going back adds count - 1 instead of subtracting 1, which keeps the value from turning
        // negative: from 0 in a list of 5 it gives 4 % 5 = 4.
        i = forward ? (i + 1) % count : (i + count - 1) % count;
        if (obtained(i)) return i;
    }
    return current;
}

// --- the page

DescriptionBaseScene::DescriptionBaseScene(int sceneId) : UnitDictBaseScene(sceneId) { setUseLayer(2); }

DescriptionBaseScene::~DescriptionBaseScene() {
    // The animation lists are shared and outlive the page, so whatever the page put in them has to
    // be taken out here. Otherwise they would go on holding animations of a page that is gone.
    if (_unitAnime) EdgeAnimeList::shared()->removeAnime(_unitAnime.get());
    if (_enemyAnime) EdgeAnimeList::shared()->removeAnime(_enemyAnime.get());
    if (_cutinFront) SSAnimeList::shared()->removeAnime(_cutinFront.get());
    if (_cutinBack) SSAnimeList::shared()->removeAnime(_cutinBack.get());
    for (GameSprite* sprite : _cutinSprites) sprite->stopAllActions();
    _motionIcons.clear();
}

void DescriptionBaseScene::setUseLayer(int layer) { UnitDictBaseScene::setUseLayer(layer); }

void DescriptionBaseScene::initialize() {
    for (const char* sheet : {"unit", "unit2", "library", "tablabel", "colorlabel", "battle"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
    getUICacheList()->removeObject(CACHE_KEY_TAB);
    for (const char* layout : {"layout/menu/layout_menu_unit_dict_desc.csv", "layout/duriviz/UnitDictDesc.csv",
                               "layout/battle/Battle.csv", "layout/battle/BattleCutin.csv",
                               "layout/duriviz/UnitDictEffect.csv"})
        loadLayout(layout);
    _motion = 0;
    _iconMotion = 0;
    _state = STATE_WAIT;
    _actionType = -1;
    if (LayoutCache* field = getCacheLayout("effect_field_area")) {
        // The layouts must be loaded by this point, since the rectangle comes from one of them. It
        // is moved by 120 once here; getUnitMovePosition and playEffect both use the shifted copy.
        _fieldRect = field->rect;
        _fieldRect.origin.y += 120;
    }
    unitDescriptionTab = 0;
    // The page opens with word type 2. When that slot is empty, showWord goes on to 0 and then 1.
    wordType = 2;
    motionType = 0;
    if (layerManager()->get(layerAt(0))) addChild(BgView::create(layerAt(0), BG_ID));
    drawBaseDesc();
    // Comes after drawBaseDesc, because reset sets layers on or off for the mode and should act on
    // what has been drawn. _initialized follows last, so onSceneVisible does not call reset before
    // the layouts are loaded.
    reset();
    _initialized = true;
}

// Gives null when the frame or the layer is missing, so the result has to be checked before use. A
// tag of 0 means the sprite gets no tag and cannot be found by a touch.
GameSprite* DescriptionBaseScene::addFrameSprite(int layer, const std::string& frame, float x, float y, int z,
                                                 int tag) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite || !layerManager()->get(layer)) return nullptr;
    layerManager()->addSprite(layer, sprite, x, y, z);
    if (tag != 0) sprite->setTag(tag);
    return sprite;
}

Rect DescriptionBaseScene::controlRect(const std::string& name) const {
    LayoutCache* control = getCacheLayout(name);
    // A name missing from the layout gives an empty rectangle, so the part is placed at the origin
    // with size zero and drawing goes on.
    return control ? control->rect : Rect();
}

void DescriptionBaseScene::drawBaseDesc() {
    for (int k = 8; k <= 11; ++k) layerManager()->clear(layerAt(k), true);
    const Rect half = controlRect("unit_description_bg");
    addFrameSprite(layerAt(0), "unit_library_bg_half.png", half.origin.x, half.origin.y, 0, 0);
    const Rect symbol = controlRect("unit_bg_symbol");
    addFrameSprite(layerAt(7), "library_bg.png", symbol.origin.x, symbol.origin.y, 0, TAG_WINDOW);
    // The words are stepped by a touch anywhere on the window.
    const Rect frame = controlRect("tab_frame_area");
    if (layerManager()->get(layerAt(0))) {
        GameSprite* area = GameSprite::createFill(frame.size.width + 8, frame.size.height, engine::Color3B::WHITE);
        // The sprite is there to be touched, not seen: it is transparent but still has a size and
        // a tag, which is what onTouchEnded tests on layerAt(0).
        area->setOpacity(0);
        layerManager()->addSprite(layerAt(0), area, frame.origin.x, frame.origin.y, 0);
        area->setTag(TAG_WINDOW);
        setCacheSprite(CACHE_KEY_TAB, "description_window", area);
    }
    GraphicUtils::drawTabWindow(layerAt(7), frame.origin.x, frame.origin.y, frame.size.width + 8, frame.size.height, 0);

    const float motionX = 548 + _motionOffset.x;
    const float motionY = controlRect("motion_type_btn").origin.y + _motionOffset.y;
    GameSprite* motionButton = addFrameSprite(layerAt(11), "library_btn_square.png", motionX, motionY, 0, TAG_MOTION);
    static const char* const kIcons[4] = {"library_btnicon_default.png", "library_btnicon_stabdby.png",
                                          "library_btnicon_attack.png", "library_btnicon_win.png"};
    _motionIcons.clear();
    for (int m = 0; m < 4; ++m) {
        GameSprite* icon = addFrameSprite(layerAt(11), kIcons[m], motionX, motionY, 1, 0);
        centreOn(icon, motionButton);
        if (icon) icon->setVisible(m == _motion);
        // An icon that could not be created is stored as null all the same, so that the index in
        // the list stays equal to the motion number. updateDictMotion relies on this and checks
        // for null.
        _motionIcons.push_back(icon);
    }
    _iconMotion = _motion;
    _motionPress = addFrameSprite(layerAt(11), "btn_square_sub2.png", motionX, motionY, 2, 0);
    if (_motionPress) _motionPress->setVisible(false);

    const Rect story = controlRect("unit_story_tab");
    _storyTab = addFrameSprite(layerAt(7), "tab_two1.png", story.origin.x, story.origin.y, -2, TAG_STORY_TAB);
    const Rect storyLabel = controlRect("unit_story_tab_label");
    setCacheSprite(CACHE_KEY_TAB, "unit_story_tab_off",
                   addFrameSprite(layerAt(7), "tab_three_label_story1.png", storyLabel.origin.x, storyLabel.origin.y, 1, 0));
    setCacheSprite(CACHE_KEY_TAB, "unit_story_tab_on",
                   addFrameSprite(layerAt(7), "tab_three_label_story2.png", storyLabel.origin.x, storyLabel.origin.y, 1, 0));
    if (_wordTab) {
        const Rect word = controlRect("unit_word_tab");
        _wordTabButton = addFrameSprite(layerAt(7), "tab_two1.png", word.origin.x, word.origin.y, -2, TAG_WORD_TAB);
        const Rect wordLabel = controlRect("unit_word_tab_label");
        setCacheSprite(CACHE_KEY_TAB, "unit_word_tab_off",
                       addFrameSprite(layerAt(7), "tab_three_label_serifu1.png", wordLabel.origin.x, wordLabel.origin.y, 1, 0));
        setCacheSprite(CACHE_KEY_TAB, "unit_word_tab_on",
                       addFrameSprite(layerAt(7), "tab_three_label_serifu2.png", wordLabel.origin.x, wordLabel.origin.y, 1, 0));
    }
    // One highlight serves both tabs; changeTab moves it onto the selected one and hides the plain
    // tab there.
    _tabHighlight = addFrameSprite(layerAt(7), "tab_two2.png", story.origin.x, story.origin.y, -2, 0);

    GameSprite* detail = addFrameSprite(layerAt(11), "btn_square_sub1.png", 464, 170, 0, TAG_DETAIL);
    centreOn(addFrameSprite(layerAt(11), "library_label_full.png", 464, 170, 1, 0), detail);
    _animationButton = addFrameSprite(layerAt(11), "btn_square_sub1.png", 548, 170, 0, TAG_ANIMATION);
    _animationLabel = addFrameSprite(layerAt(11), "btn_square_sub_label_animation.png", 548, 170, 1, 0);
    centreOn(_animationLabel.get(), _animationButton.get());
    _animationPress = addFrameSprite(layerAt(11), "btn_square_sub2.png", 548, 170, 2, 0);
    if (_animationPress) _animationPress->setVisible(false);
    // The button has just been created visible. In effect mode it must be hidden again, as
    // tapAnimationButton did when the mode began.
    if (_mode == MODE_EFFECT) {
        if (_animationButton) _animationButton->setVisible(false);
        if (_animationLabel) _animationLabel->setVisible(false);
    }
    changeTab(_mode == MODE_EFFECT ? UnitDict::TAB_EFFECT
                                   : static_cast<UnitDict::DESCRIPTION_TAB>(unitDescriptionTab));
}

// Rebuilds what belongs to the entry: on first opening, after a swipe and when the page becomes
// visible again. The window has to exist before its tab and word are set, and changeDictMode comes
// last so that it sets the layers after the entry's own parts are drawn. The tab and the mode are
// kept, so a swipe leaves the user in the same view.
void DescriptionBaseScene::reset() {
    setUnitAnime(ANIME_IDLE);
    _dest = Vec2();
    _vx = _vy = 0;
    _moveFrames = 0;
    _moveTime = 0;
    _waitCount = 0;
    _actionFrame = 0;
    _moving = false;
    _cutIn = false;
    _window = createWindow();
    const auto tab = _mode == MODE_EFFECT ? UnitDict::TAB_EFFECT
                                          : static_cast<UnitDict::DESCRIPTION_TAB>(unitDescriptionTab);
    if (_window) _window->changeTab(tab);
    if (_wordTab) showWord(false);
    drawIndividualDesc();
    changeDictMode();
}

// Shows the current word, or the next one when stepFirst is set, passing over empty slots. From
// type 1 a step gives 2; if that is empty, 0 is tried, then 1. When the three are empty, the loop
// ends on the type it started from, with an empty label.
void DescriptionBaseScene::showWord(bool stepFirst) {
    if (!_window) return;
    if (stepFirst) wordType = (wordType + 1) % 3;
    std::string word = _window->changeWord(static_cast<UnitDict::WORDTAB_TYPE>(wordType));
    for (int i = 0; i < 3 && word.empty(); ++i) {
        wordType = (wordType + 1) % 3;
        word = _window->changeWord(static_cast<UnitDict::WORDTAB_TYPE>(wordType));
    }
}

void DescriptionBaseScene::placeEntry(const Vec2& point) {
    _unitPos = point;
    if (_unitAnime) _unitAnime->setPositionUI(point);
}

void DescriptionBaseScene::setUnitAnime(int animeId) {
    if (_unitAnime) EdgeAnimeList::shared()->removeAnime(_unitAnime.get());
    layerManager()->clear(layerAt(3), true);
    _unitAnime = getUnitAnime();
    // The position is set before the null test on purpose: _unitPos is the start of the travel
    // distances, so it must be right even for an entry with no animation.
    placeEntry(_mode == MODE_EFFECT ? _effectPos : _dictPos);
    if (!_unitAnime) return;
    _unitAnime->setActiveAnimeID(animeId, true);
    _unitAnime->setScale(BattleState::shared()->getUnitScale());
    _unitAnime->setPositionUI(_unitPos);
    EdgeAnimeList::shared()->addAnime(_unitAnime.get());
}

void DescriptionBaseScene::changeAnime(int animeId) {
    if (_unitAnime) _unitAnime->setActiveAnimeID(animeId, true);
}

void DescriptionBaseScene::setEnemyAnime() {
    layerManager()->clear(layerAt(2), true);
    // The shared list has to let go of the old opponent before the pointer is dropped, because
    // afterwards there is no handle left to remove it with.
    if (_enemyAnime) EdgeAnimeList::shared()->removeAnime(_enemyAnime.get());
    _enemyAnime.reset();
    EdgeAnimeCgg* sheet = EdgeAnimeCgg::cggWithFile(FilePath(kDummySheet));
    EdgeAnimeCgs* idle = EdgeAnimeCgs::cgsWithFile(kDummyIdle);
    engine::Texture2D* texture = getTextureForLocal(kDummyTexture);
    EdgeAnime* anime = EdgeAnime::create();
    // The idle is animation 0: the sequence form of init files it as 1, and
    // selecting 0 would then draw nothing.
    anime->init(layerAt(2), texture, sheet, false);
    anime->addCgs(ANIME_IDLE, idle, 0);
    anime->setActiveAnimeID(ANIME_IDLE, true);
    anime->setScale(UserState::shared()->getUnitScale());
    anime->setPositionUI(_enemyPos);
    anime->setIsFlipX(true);
    EdgeAnimeList::shared()->addAnime(anime);
    _enemyAnime = anime;
}

// Brings animation, place and layers into line with _mode, so callers must set _mode first. The
// dictionary buttons live on layers 8 to 12 and the effect parts on 13 and 14. The opponent is
// created on first need and then just hidden and shown.
void DescriptionBaseScene::changeDictMode() {
    if (_mode == MODE_DICT) {
        if (!_unitAnime) setUnitAnime(ANIME_IDLE);
        static const int kFirst[4] = {ANIME_IDLE, ANIME_IDLE, ANIME_ATTACK, ANIME_BEFORE_WIN};
        changeAnime(kFirst[_motion & 3]);
        placeEntry(_dictPos);
        setLayerGroup(8, 12, true);
        setLayerGroup(13, 14, false);
        if (_enemyAnime) _enemyAnime->setIsVisible(false);
    } else {
        changeAnime(ANIME_IDLE);
        placeEntry(_effectPos);
        if (!_enemyAnime) setEnemyAnime();
        if (_enemyAnime) _enemyAnime->setIsVisible(true);
        setLayerGroup(13, 14, true);
        setLayerGroup(8, 12, false);
    }
}

void DescriptionBaseScene::setLayerGroup(int first, int last, bool on) {
    for (int k = first; k <= last; ++k) setLayerOn(layerAt(k), on);
}

void DescriptionBaseScene::changeTab(UnitDict::DESCRIPTION_TAB tab) {
    _shownTab = tab;
    const bool tabs = tab != UnitDict::TAB_EFFECT;
    getUICacheList()->setIsVisible(CACHE_KEY_TAB, tabs);
    if (_storyTab) _storyTab->setVisible(tabs && tab != UnitDict::TAB_STORY);
    if (_wordTabButton) _wordTabButton->setVisible(tabs && tab != UnitDict::TAB_WORD);
    if (_tabHighlight) {
        _tabHighlight->setVisible(tabs);
        GameSprite* selected = tab == UnitDict::TAB_WORD ? _wordTabButton.get() : _storyTab.get();
        // The selected tab may be hidden at this moment, but it keeps its position, so the
        // highlight can still be placed by it.
        if (selected) _tabHighlight->setPositionUI(selected->getPositionUI());
    }
    if (!tabs) return;
    const bool word = tab == UnitDict::TAB_WORD;
    // Must follow the setIsVisible call above: that call turns on the whole group, including both
    // the lit and the unlit label of a tab. This loop then hides the one of each pair that does
    // not fit.
    for (const auto& [key, on] : {std::pair<const char*, bool>{"unit_story_tab_on", !word}, {"unit_story_tab_off", word},
                                  {"unit_word_tab_on", word}, {"unit_word_tab_off", !word}}) {
        if (GameSprite* label = getCacheSprite(CACHE_KEY_TAB, key)) label->setVisible(on);
    }
}

bool DescriptionBaseScene::existDictionaryInfo(int index) {
    if (index < 0) return false;
    UserSwitchInfo* info = UserSwitchInfoList::shared()->getObject(getSwitchType());
    if (!info) return false;
    const std::string& text = info->getValue();
    // One character of the text holds four switches. Index 9 lies in character 9 / 4 = 2, so a
    // text of two characters is too short and the entry counts as not registered.
    if (static_cast<size_t>(index / 4) >= text.size()) return false;
    return UserSwitchInfoList::IsOnSwitchInfo(index, text);
}

// --- taps

void DescriptionBaseScene::tapMotionButton() {
    if (_mode != MODE_DICT) return;
    playOkSe();
    // The animation changes at once, but the icon waits until the highlight has run down in
    // updateDictMotion; until then _iconMotion still names the old one. Two quick taps from 0
    // restart the count, and the icon then goes straight from 0 to 2.
    _motion = (_motion + 1) % 4;
    _idleCount = 0;
    static const int kFirst[4] = {ANIME_IDLE, ANIME_IDLE, ANIME_ATTACK, ANIME_BEFORE_WIN};
    changeAnime(kFirst[_motion]);
    _motionHighlight = true;
    if (_motionPress) _motionPress->setVisible(true);
    _highlightCount = MOTION_ICON_FRAMES;
}

void DescriptionBaseScene::tapAnimationButton() {
    if (_mode != MODE_DICT || !_animationButtonOn) return;
    playOkSe();
    // Set before changeDictMode, which branches on it. Clearing _animationButtonOn further down
    // blocks a second tap until touchBackPressed sets it again.
    _mode = MODE_EFFECT;
    getUICacheList()->setIsVisible("sub_header_dict", false);
    getUICacheList()->setIsVisible("sub_header_effect", true);
    changeDictMode();
    if (_window) _window->changeTab(UnitDict::TAB_EFFECT);
    changeTab(UnitDict::TAB_EFFECT);
    _animationButtonOn = false;
    if (_animationPress) _animationPress->setVisible(false);
    if (_animationButton) _animationButton->setVisible(false);
    if (_animationLabel) _animationLabel->setVisible(false);
}

// Starts an attack and returns whether it did. The page must be in effect mode and at rest, the
// entry must have that button, and a skill button also needs its skill record. What is switched
// off here, meaning layer 13, the attack buttons, header, footer and sub-header, is restored by
// finishAction, so a change to one needs the same change in the other.
bool DescriptionBaseScene::tapEffectButton(int tag) {
    if (_mode != MODE_EFFECT || _cutIn || !_window) return false;
    if (_state != STATE_WAIT && _state != STATE_IDLE) return false;
    if (!_window->hasEffectButton(tag) || !_window->isAttackBtnEnabled()) return false;
    SkillMst* skill = nullptr;
    if (tag == DescriptionBaseWindow::TAG_QB) {
        skill = getQBSkillMst();
    } else if (tag == DescriptionBaseWindow::TAG_SQB) {
        skill = getSQBSkillMst();
    } else if (tag != DescriptionBaseWindow::TAG_ATTACK) {
        return false;
    }
    if (tag != DescriptionBaseWindow::TAG_ATTACK && !skill) return false;
    playOkSe();
    slideOutSubHeader();
    _skill = skill;
    // setSkillCutIn takes the value 2 as the SQB, so the three tags must be consecutive numbers in
    // the order attack, QB, SQB.
    _skillKind = tag - DescriptionBaseWindow::TAG_ATTACK;
    if (skill) setSkillCutIn();
    // Has to come before changeState, because entering STATE_MOVE runs initMove at once, and the
    // target it works out depends on _actionType and _skill.
    setActionType(skill ? 1 : 0);
    changeState(STATE_MOVE);
    setLayerOn(layerAt(13), false);
    _window->setEnableAttackBtn(false);
    changeHeaderWindowLayerActive(false);
    changeFooterLayerActive(false);
    return true;
}

void DescriptionBaseScene::tapStoryTab() {
    if (_mode != MODE_DICT || unitDescriptionTab != 1) return;
    playOkSe();
    unitDescriptionTab = 0;
    if (_window) _window->changeTab(UnitDict::TAB_STORY);
    changeTab(UnitDict::TAB_STORY);
}

void DescriptionBaseScene::tapWordTab() {
    if (_mode != MODE_DICT || !_wordTab || unitDescriptionTab != 0) return;
    playOkSe();
    unitDescriptionTab = 1;
    // The label may still hold the first word from when it was drawn, so the current one is put in
    // before the tab is shown.
    if (_window) _window->changeWord(static_cast<UnitDict::WORDTAB_TYPE>(wordType));
    if (_window) _window->changeTab(UnitDict::TAB_WORD);
    changeTab(UnitDict::TAB_WORD);
}

void DescriptionBaseScene::tapWordArea() {
    if (_mode != MODE_DICT || unitDescriptionTab != 1) return;
    playOkSe();
    showWord(true);
}

// A _swipeX of 0 means that no swipe is under way, so a touch outside the area leaves it alone and
// a touch at exactly x 0 does not begin one.
void DescriptionBaseScene::swipeBegan(float x, bool inArea) {
    if (!inArea) return;
    _swipeX = x;
    _swipeMoves = 0;
}

void DescriptionBaseScene::swipeMoved() {
    if (_swipeX == 0) return;
    // Counts move events, not distance: a finger that produces too many of them is dragging
    // slowly, and the swipe is dropped.
    if (++_swipeMoves > SWIPE_MOVES_MAX) _swipeX = 0;
}

void DescriptionBaseScene::swipeEnded(float x) {
    if (_swipeX != 0 && std::fabs(_swipeX - x) >= SWIPE_DISTANCE) {
        if (_state != STATE_WAIT && _state != STATE_IDLE) return;
        // The entry has to change first, as initSubHeader and reset draw whatever entry is
        // current. The sign gives the direction: from 400 to 250 passes -150, and a movement to
        // the right is positive.
        swipeChangeUnit(x - _swipeX);
        playSe(4, true);
        initSubHeader();
        reset();
    }
    _swipeX = 0;
}

// --- touches

bool DescriptionBaseScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool handled = GameScene::onTouchBegan(touch, event);
    if (_cutIn || !touch) return handled;
    const Vec2 point = touch->getLocationInView();
    LayoutCache* area = getCacheLayout("change_unit_area");
    swipeBegan(point.x, area && GameUtils::isTouchRect(point, area));
    return handled;
}

void DescriptionBaseScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchMoved(touch, event);
    swipeMoved();
}

void DescriptionBaseScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (!touch) return;
    if (!_cutIn && checkTouchEnable()) {
        // Buttons and tabs are tested before the word area, so a touch that hits one of them does
        // not also step the word.
        if (_mode == MODE_DICT) {
            if (CommonUtils::isTouchTag(touch, layerAt(11), TAG_MOTION)) {
                tapMotionButton();
            } else if (CommonUtils::isTouchTag(touch, layerAt(11), TAG_DETAIL)) {
                playOkSe();
                changeDetailImage();
            } else if (CommonUtils::isTouchTag(touch, layerAt(11), TAG_ANIMATION)) {
                tapAnimationButton();
            } else if (CommonUtils::isTouchTag(touch, layerAt(7), TAG_STORY_TAB)) {
                tapStoryTab();
            } else if (CommonUtils::isTouchTag(touch, layerAt(7), TAG_WORD_TAB)) {
                tapWordTab();
            } else if (CommonUtils::isTouchTag(touch, layerAt(0), TAG_WINDOW)) {
                tapWordArea();
            }
        } else {
            for (int tag : {DescriptionBaseWindow::TAG_ATTACK, DescriptionBaseWindow::TAG_QB,
                            DescriptionBaseWindow::TAG_SQB}) {
                if (CommonUtils::isTouchTag(touch, layerAt(7), tag)) {
                    tapEffectButton(tag);
                    break;
                }
            }
        }
    }
    swipeEnded(touch->getLocationInView().x);
}

// In effect mode the back key leads back to the dictionary view and returns false; true comes from
// the dictionary view at rest. While an attack is running the key does nothing. unitDescriptionTab
// was not changed by effect mode, so the tab that was open before comes back.
bool DescriptionBaseScene::touchBackPressed() {
    if (_state != STATE_WAIT && _state != STATE_IDLE) return false;
    if (_mode == MODE_EFFECT) {
        playCancelSe();
        const auto tab = static_cast<UnitDict::DESCRIPTION_TAB>(unitDescriptionTab);
        if (_window) _window->changeTab(tab);
        changeTab(tab);
        _mode = MODE_DICT;
        changeDictMode();
        _animationButtonOn = true;
        if (_animationButton) _animationButton->setVisible(true);
        if (_animationLabel) _animationLabel->setVisible(true);
        EdgeAnimeList::shared()->resumeAnime();
        getUICacheList()->setIsVisible("sub_header_dict", true);
        getUICacheList()->setIsVisible("sub_header_effect", false);
        return false;
    }
    return true;
}

// --- visibility

void DescriptionBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Remembers whether the header was already inactive on arrival, so that onSceneInvisible does
    // not activate a header that was off before the page opened.
    if (GameLayer* header = layerManager()->get(LayerManager::LAYER_HEADER)) _headerInactive = !header->isActive();
    for (int id = 2; id < getUseLayer(); ++id) setLayerOn(id, false);
    for (int k = 0; k < LAYER_COUNT; ++k) setLayerOn(layerAt(k), true);
    if (_initialized) {
        // The layers were cleared when the page was hidden, yet _enemyAnime may still be set, and
        // changeDictMode creates an opponent only when it is null. It is therefore rebuilt here
        // explicitly.
        if (_mode == MODE_EFFECT) setEnemyAnime();
        reset();
    }
}

void DescriptionBaseScene::onSceneInvisible() {
    if (GameLayer* header = layerManager()->get(LayerManager::LAYER_HEADER)) {
        if (!_headerInactive) header->setActive(true);
    }
    setLayerOn(LayerManager::LAYER_FOOTER, true);
    for (int k = 0; k < LAYER_COUNT; ++k) layerManager()->clear(layerAt(k), true);
    if (HomeHeader* header = getHeader(); header && header->getStatusAtStart() != HFControllBase::NONE)
        showHeader(header->getStatusAtStart(), false);
    if (NormalFooter* footer = getFooter(); footer && footer->getStatusAtStart() != HFControllBase::NONE)
        showFooter(footer->getStatusAtStart(), false);
}

// --- frames

int DescriptionBaseScene::entryAnimeId() const { return _unitAnime ? _unitAnime->getActiveAnimeID() : 0; }

// An entry without an animation counts as finished, so loopAction moves on instead of waiting for
// an end that cannot come.
bool DescriptionBaseScene::entryAnimeEnded() const { return !_unitAnime || _unitAnime->isEnd(); }

void DescriptionBaseScene::updateEvent() {
    // Runs in both modes, so effects started by an attack play on to their end even if the user
    // goes back to the dictionary view meanwhile.
    BattleEffectList::shared()->update();
    if (_mode == MODE_DICT) {
        updateDictMotion();
    } else {
        updateEffectMode();
    }
}

void DescriptionBaseScene::updateDictMotion() {
    if (_highlightCount > 0 && --_highlightCount == 0) {
        if (_iconMotion < static_cast<int>(_motionIcons.size()) && _motionIcons[_iconMotion])
            _motionIcons[_iconMotion]->setVisible(false);
        _iconMotion = _motion;
        if (_iconMotion < static_cast<int>(_motionIcons.size()) && _motionIcons[_iconMotion])
            _motionIcons[_iconMotion]->setVisible(true);
        _motionHighlight = false;
        if (_motionPress) _motionPress->setVisible(false);
    }
    if (!_unitAnime) return;
    const int id = entryAnimeId();
    const bool ended = _unitAnime->isEnd();
    // Motions 0 and 3 share one pattern: the resting animation plays twice, then the other one
    // once. For motion 0, the first end of idle makes _idleCount 1 and repeats it, the second
    // makes it 2 and starts the attack, and the end of the attack returns to idle. Motion 3 does
    // the same with win and before-win, starting from before-win.
    switch (_motion) {
        case 0:
        case 3: {
            const int rest = _motion == 0 ? ANIME_IDLE : ANIME_WIN;
            const int finale = _motion == 0 ? ANIME_ATTACK : ANIME_BEFORE_WIN;
            if (!ended) break;
            if (id == finale) {
                if (_motion == 3) {
                    changeAnime(ANIME_WIN);
                } else {
                    _idleCount = 0;
                    changeAnime(ANIME_IDLE);
                }
            } else if (id == rest) {
                if (++_idleCount > 1) {
                    _idleCount = 0;
                    changeAnime(finale);
                } else {
                    changeAnime(rest);
                }
            } else {
                changeAnime(finale);
            }
            break;
        }
        case 1:
            if (id != ANIME_IDLE) changeAnime(ANIME_IDLE);
            break;
        case 2:
            if (id != ANIME_ATTACK || ended) changeAnime(ANIME_ATTACK);
            break;
        default:
            break;
    }
}

void DescriptionBaseScene::updateEffectMode() {
    if (_cutIn) {
        // tapEffectButton has already entered STATE_MOVE, so the move animation is selected while
        // the cut-in still plays. Pausing it here and returning early keeps the attack at its
        // first frame until skillCutinExit.
        if (_unitAnime) _unitAnime->pauseAnime();
        return;
    }
    // Travel is stepped before the state is handled, so loopMove sees the arrival in the same
    // frame.
    if (_moving) stepTravel();
    switch (_state) {
        case STATE_WAIT:
            placeEntry(_effectPos);
            break;
        case STATE_MOVE:
            loopMove();
            break;
        case STATE_ACTION:
            loopAction();
            break;
        case STATE_HOME:
            finishAction();
            break;
        default:
            break;
    }
    // Tested after the switch, so a return trip of no length goes from STATE_ACTION to STATE_BACK
    // and on to STATE_HOME within one update. finishAction then runs in the next one.
    if (_state == STATE_BACK && !_moving) changeState(STATE_HOME);
}

void DescriptionBaseScene::finishAction() {
    changeState(STATE_IDLE);
    setLayerOn(layerAt(13), true);
    if (_window) _window->setEnableAttackBtn(true);
    slideInSubHeader();
    changeHeaderWindowLayerActive(true);
    setFooterLayerActivateWithCehckBeforState();
}

// --- the action cycle

void DescriptionBaseScene::changeState(int state) {
    // Entering the state already current is ignored, so the set-up below is not run twice. The
    // field is updated before the set-up, which lets the init methods see the new state.
    if (state == _state) return;
    _state = state;
    switch (state) {
        case STATE_MOVE:
            initMove();
            break;
        case STATE_ACTION:
            initAction();
            break;
        case STATE_BACK:
            initBack();
            break;
        case STATE_WAIT:
            changeAnime(ANIME_IDLE);
            break;
        case STATE_IDLE:
            changeAnime(ANIME_IDLE);
            _actionType = -1;
            break;
        default:
            break;
    }
}

int DescriptionBaseScene::slowFactor() const {
    // A factor below 1 would divide the step by zero.
    const int factor = _unitAnime ? _unitAnime->getAnimeSlow() : 1;
    return std::max(1, factor);
}

float DescriptionBaseScene::getAttackMoveDt() { return moveRow(getMoveType()).dtBase / slowFactor(); }

// The unit depends on the move type: seconds per unit of distance for type 1, frames to wait for
// types 2 and 3. Type 1 at speed 2 over a distance of 300 takes 0.002 * 300 = 0.6 seconds, or 36
// frames; type 3 at speed 2 waits 6 frames. A slow factor of 2 doubles both.
float DescriptionBaseScene::getAttackMoveSpeed() {
    const int speed = getMoveSpeed();
    const MoveRow& row = moveRow(getMoveType());
    const float base = (speed >= 1 && speed <= 5) ? row.perSpeed[speed] : row.perSpeed[0];
    return base * slowFactor();
}

void DescriptionBaseScene::initMove() {
    _dt = getAttackMoveDt();
    const Vec2 target = getUnitMovePosition();
    const int distance = CommonUtils::getDistance(static_cast<int>(_unitPos.x), static_cast<int>(_unitPos.y),
                                                  static_cast<int>(target.x), static_cast<int>(target.y));
    if (distance > 0) {
        // Type 2 does not travel: _moving stays false, and loopMove plays the move animation out,
        // hides the entry and places it on _dest.
        if (getMoveType() == 2) {
            _dest = target;
        } else {
            _moveTime = getAttackMoveSpeed() * distance;
            setDestPositon(target.x, target.y);
        }
        changeAnime(ANIME_MOVE);
    } else {
        _dest = target;
        // Already at the target, which is the normal case for type 3, so the speed figure serves
        // as a plain wait before the action.
        _waitCount = static_cast<int>(getAttackMoveSpeed());
    }
}

void DescriptionBaseScene::initAction() {
    std::string text;
    if (_actionType == 0) {
        changeAnime(ANIME_ATTACK);
        if (EffectProcessMst* process = EffectProcessMstList::shared()->getObject(getEffectProcessID()))
            text = process->getEffectFrame();
        playEffect(nullptr, text);
    } else {
        changeAnime(ANIME_SKILL);
        int processId = -1;
        if (_skill) {
            // Skill data is read at level 1 here, as in getUnitMovePosition and playEffect. If the
            // level or process is not found, the text stays empty and playEffect shows nothing,
            // while the animation still runs.
            if (SkillLevelMst* level = SkillLevelMstList::shared()->getObject(_skill->getSkillID(), 1))
                processId = readActionProcessID(level->getProcessParamText());
        }
        if (EffectProcessMst* process = EffectProcessMstList::shared()->getObject(processId))
            text = process->getEffectFrame();
        playEffect(_skill.get(), text);
    }
    _actionFrame = 0;
}

void DescriptionBaseScene::initBack() {
    _dt = getBackMoveDt();
    const int distance =
        CommonUtils::getDistance(static_cast<int>(_unitPos.x), static_cast<int>(_unitPos.y),
                                 static_cast<int>(_effectPos.x), static_cast<int>(_effectPos.y));
    getBackMoveType();
    // With no way to go, _moving is cleared and updateEffectMode takes that as having arrived.
    // Types that attack from their own place come through here.
    if (distance < 1) {
        _moving = false;
        return;
    }
    _moveTime = getBackMoveSpeed() * distance;
    setDestPositon(_effectPos.x, _effectPos.y);
    changeAnime(ANIME_IDLE);
}

void DescriptionBaseScene::setDestPositon(float x, float y) {
    _dest = Vec2(x, y);
    // _moveTime is in seconds and the page counts 60 frames to a second. The fraction is kept for
    // the speeds but dropped for the frame count: 0.625 seconds gives n = 37.5 and 37 steps.
    const double n = static_cast<double>(_moveTime) * 60.0;
    _moveFrames = static_cast<int>(n);
    if (n > 0) {
        _vx = (x - _unitPos.x) / n;
        // Solves the distance formula for constant acceleration for the starting speed: the part
        // that gravity contributes over n frames is taken off the height difference, and the rest
        // is spread over n. The path is therefore an arc that ends at the target height. With n at
        // 0 the division is avoided by the branch below.
        _vy = ((y - _unitPos.y) - 0.5 * n * n * GRAVITY * _dt) / n;
    } else {
        _vx = _vy = 0;
    }
    _moving = true;
}

void DescriptionBaseScene::movePosition(float dx, float dy) { placeEntry(Vec2(_unitPos.x + dx, _unitPos.y + dy)); }

void DescriptionBaseScene::stepTravel() {
    _vy += static_cast<double>(_dt) * GRAVITY;
    movePosition(static_cast<float>(_vx), static_cast<float>(_vy));
    if (_moveFrames <= 1) {
        // The last step places the entry exactly on the target. This removes the small error left
        // by rounding the frame count down and by adding gravity before each step.
        placeEntry(_dest);
        _moving = false;
    }
    --_moveFrames;
}

void DescriptionBaseScene::loopMove() {
    // Being visible marks the first stage of a type 2 move: wait for the animation to end, then
    // hide the entry and set it at the target. Once hidden, this block is skipped and the wait
    // below runs down, after which the entry reappears and the action begins.
    if (getMoveType() == 2 && (!_unitAnime || _unitAnime->getIsVisible())) {
        if (_unitAnime && !_unitAnime->isEnd()) return;
        _waitCount = static_cast<int>(getAttackMoveSpeed());
        if (_unitAnime) _unitAnime->setIsVisible(false);
        placeEntry(_dest);
        if (!_unitAnime) _waitCount = std::max(_waitCount, 0);
    }
    if (_moving) return;
    if (_waitCount > 0) {
        --_waitCount;
        return;
    }
    if (_unitAnime) _unitAnime->setIsVisible(true);
    changeState(STATE_ACTION);
}

void DescriptionBaseScene::loopAction() {
    ++_actionFrame;
    // The frame limit ends the action even when the animation does not report an end, so the page
    // cannot stay locked with its buttons off.
    if (entryAnimeEnded() || _actionFrame > WAIT_FRAMES_MAX) {
        _actionFrame = 0;
        changeState(STATE_BACK);
    }
}

Vec2 DescriptionBaseScene::getTargetedMovePosition() {
    const float enemyWidth = _enemyAnime ? _enemyAnime->getSize().width : 0.0f;
    const float unitWidth = _unitAnime ? _unitAnime->getSize().width : 0.0f;
    const Vec2 offset = getMoveOffsetPoint();
    // Places the entry to the right of the opponent, side by side with an overlap of 8. With the
    // opponent at x 100 and widths of 80 and 60 this is 100 + 40 + 30 - 8 = 162, before the
    // entry's own offset. A missing animation counts as width 0.
    return Vec2(_enemyPos.x + enemyWidth / 2 + unitWidth / 2 - 8 + offset.x, _enemyPos.y + offset.y);
}

// Type 3 gets its present position, which makes the distance in initMove zero. A plain attack goes
// up to the opponent, and so does a skill whose target field is 1; skills with another target go
// to the middle of the field, 48 further down.
Vec2 DescriptionBaseScene::getUnitMovePosition() {
    if (getMoveType() == 3) return _unitPos;
    if (_actionType != 1 || !_skill) return getTargetedMovePosition();
    int target = -1;
    if (SkillLevelMst* level = SkillLevelMstList::shared()->getObject(_skill->getSkillID(), 1))
        target = readTargetField(level->getProcessParamText());
    // A skill with no full process entry aims at the single target.
    if (target == 1 || target == -1) return getTargetedMovePosition();
    return Vec2(_fieldRect.getMidX(), _fieldRect.getMidY() + 48);
}

void DescriptionBaseScene::playEffect(SkillMst* skill, const std::string& text) {
    const std::vector<EffectEntry> entries = readEffectText(text);
    if (entries.empty()) return;
    const engine::Size size = _enemyAnime ? _enemyAnime->getSize() : engine::Size();
    // _enemyPos is the middle of the opponent's bottom edge, so the corner is found by going back
    // half the width and up the full height. At (100, 300) with a size of 80 by 120 the rectangle
    // starts at (60, 180).
    const Rect target(_enemyPos.x - size.width / 2, _enemyPos.y - size.height, size.width, size.height);
    Rect area(_fieldRect.origin.x, _fieldRect.origin.y, _fieldRect.size.width / 2, _fieldRect.size.height);
    if (skill) {
        if (SkillLevelMst* level = SkillLevelMstList::shared()->getObject(skill->getSkillID(), 1)) {
            const std::vector<SkillLevelMst::ProcessParam> params = level->getExpandProcessParam();
            if (!params.empty() && (params[0].param2 == 2 || params[0].param2 == 3)) area.origin.x += 320;
        }
    }
    for (const EffectEntry& entry : entries) {
        // Entries of kind -1 and -2 are not drawn. Kind 2 goes on layer 1, behind the opponent on
        // layer 2 and the entry on layer 3; the other kinds go on layer 4, in front of both.
        if (entry.kind == -1 || entry.kind == -2) continue;
        const bool behind = entry.kind == 2;
        GameUtils::playEffectWithGroupID(layerAt(behind ? 1 : 4), entry.groupId, target, area, entry.delay,
                                         behind ? 50 : 2000, false);
    }
}

// --- the cut-in

void DescriptionBaseScene::pauseOnCutIn() { EdgeAnimeList::shared()->pauseAnime(); }

void DescriptionBaseScene::resumeOnCutIn() { EdgeAnimeList::shared()->resumeAnime(); }

void DescriptionBaseScene::setSkillCutIn() {
    pauseOnCutIn();
    _cutIn = true;
    slideOutSubHeader();
    const Vec2 disp = getDispPoint();
    bool first = true;
    for (GameSprite* sprite : getCutInImage()) {
        if (!sprite) continue;
        sprite->setAnchorPoint(Vec2(0, 1));
        const Vec2 at = sprite->getPositionUI();
        engine::Action* slide = BattleCutinUtil::createCutInAct(sprite, 1, disp.x + at.x, disp.y + at.y, 120);
        // A sequence can be built from finite actions alone, hence the cast; a picture whose
        // action is of another sort is left out. The first picture that passes carries the
        // callback, so skillCutinExit runs once however many pictures there are.
        auto* timed = dynamic_cast<engine::FiniteTimeAction*>(slide);
        if (!timed) continue;
        if (first) {
            // The page stops its pictures' actions before it goes, so the end
            // never reaches a page that is gone.
            timed = engine::Sequence::create(timed, engine::CallFunc::create([this]() { skillCutinExit(); }));
            first = false;
        }
        _cutinSprites.pushBack(sprite);
        sprite->runAction(timed);
    }
    const int element = getElement();
    const bool sqb = _skillKind == 2;
    Rect plate;
    if (LayoutCache* place = getCacheLayout("skill_name_plate")) plate = place->rect;
    const float px = static_cast<int>(plate.origin.x + plate.size.width / 2);
    const float py = static_cast<int>(plate.origin.y + 200);
    const std::string file = BattleCutinUtil::getResourceName(element, false);
    _cutinFront = GameUtils::createEffectSpriteStudio(file, BattleCutinUtil::getAnimeName(element, sqb, false), px,
                                                      py, layerAt(16), 10, 1);
    if (sqb)
        _cutinBack = GameUtils::createEffectSpriteStudio(file, BattleCutinUtil::getAnimeBackName(element, true, false),
                                                         px, py, layerAt(16), -10, 1);
    if (_skill) {
        const std::string& name = _skill->getSkillName();
        const int width = CommonUtils::getStringWidth(name, BattleCutinUtil::NAME_FONT_SIZE);
        float labelY = 0;
        if (LayoutCache* place = getCacheLayout("skill_name_label")) labelY = place->rect.origin.y;
        // The name starts outside the left edge, by its own width and 64 more: a name 200 wide
        // begins at x -264.
        _skillName = BattleCutinUtil::createCutinSkillNameAction(name, layerAt(16), -(width + 64),
                                                                 static_cast<int>(labelY) + 120, 10,
                                                                 BattleCutinUtil::NAME_FONT_SIZE);
    }
    playSe(BattleCutinUtil::SE_CUTIN, false);
    // With no picture to slide in, the cut-in ends at once.
    if (first) skillCutinExit();
}

void DescriptionBaseScene::skillCutinExit() {
    resumeOnCutIn();
    if (_cutinFront) SSAnimeList::shared()->removeAnime(_cutinFront.get());
    if (_cutinBack) SSAnimeList::shared()->removeAnime(_cutinBack.get());
    _cutinFront.reset();
    _cutinBack.reset();
    _cutIn = false;
    if (_skillName) {
        _skillName->removeFromParent();
        _skillName.reset();
    }
    // Taken off the list before the layer goes: clearing it stops the
    // actions, and with them the one now running this.
    engine::RefVector<GameSprite> pictures = std::move(_cutinSprites);
    // Moving from a list leaves its contents unspecified, so it is emptied explicitly. The local
    // list keeps the sprites alive until this method returns, even though the layer drops them
    // below.
    _cutinSprites.clear();
    layerManager()->clear(layerAt(5), true);
}

// --- shared parts of the entry pages

bool DescriptionBaseScene::xqbNamesEntry(const std::string& activateCond, int id) {
    for (const std::string& entry : CommonUtils::split(activateCond, ",")) {
        const std::vector<std::string> fields = CommonUtils::split(entry, ":");
        // An entry of one field names no unit.
        if (fields.size() < 2) continue;
        const std::vector<int> value = CommonUtils::splitInt(fields[1], ":");
        if (!value.empty() && value[0] == id) return true;
    }
    return false;
}

// Builds the headers of both modes every time and shows the one that fits _mode, so changing the
// mode later is a matter of visibility. The old groups are removed first, or the parts of the
// previous entry would stay cached, such as extra stars from one of higher rarity.
void DescriptionBaseScene::drawDictSubHeader(const std::string& number, const std::string& name, int rare,
                                             int element) {
    UnitDictBaseScene::initSubHeader();
    const int layer = DICT_LAYER;
    UICacheList* cache = getUICacheList();
    cache->removeObject(SUB_HEADER_DICT);
    cache->removeObject(SUB_HEADER_EFFECT);
    setSubHeaderShort("");
    auto label = [&](const char* control, const std::string& text) -> StringLabelList* {
        LayoutCache* place = getCacheLayout(control);
        if (!place || !layerManager()->get(layer)) return nullptr;
        return GraphicUtils::drawString(layer, text, place, engine::Color3B::WHITE, 4, 0, false, true);
    };
    if (StringLabelList* no = label("unit_no_label", number)) setCacheStringLabelList(SUB_HEADER_DICT, "no", no);
    if (StringLabelList* shown = label("unit_name_label", name)) setCacheStringLabelList(SUB_HEADER_DICT, "name", shown);
    const Rect stars = controlRect("unit_reality");
    for (int i = 0; i < rare; ++i) {
        // Neighbouring stars overlap by 8: with a width of 40 they stand 32 apart, at x, x + 32
        // and x + 64. The index in the cache name keeps them as separate entries of the group.
        GameSprite* star = addFrameSprite(layer, "raritystar_middle.png", stars.origin.x + (stars.size.width - 8) * i,
                                          stars.origin.y, 2, 0);
        setCacheSprite(SUB_HEADER_DICT, "rare" + std::to_string(i), star);
    }
    const Rect elem = controlRect("unit_elem_value");
    // A negative element means that there is no icon to show.
    if (element >= 0 && layerManager()->get(layer)) {
        if (GameSprite* icon = GameUtils::getElementIcon(element, elem.size.width, elem.size.height)) {
            layerManager()->addSprite(layer, icon, elem.origin.x, elem.origin.y, 1);
            setCacheSprite(SUB_HEADER_DICT, "elem", icon);
        }
    }
    if (layerManager()->get(layer)) {
        StringLabelList* title = GraphicUtils::drawString(layer, getText("LIBRARY_DICTIONARY_PLAY_ANIM_TITLE"), 125, 175,
                                                          294, 68, engine::Color3B::WHITE, 4, 36, 0, false, true, 1);
        setCacheStringLabelList(SUB_HEADER_EFFECT, "title", title);
    }
    cache->setIsVisible(SUB_HEADER_DICT, _mode == MODE_DICT);
    cache->setIsVisible(SUB_HEADER_EFFECT, _mode == MODE_EFFECT);
}

// Layer 12 belongs to the group that changeDictMode hides in effect mode, so these buttons go away
// with the dictionary view. The onTouchEnded of this class does not test that layer, so the page
// that adds a button has to handle its tag.
void DescriptionBaseScene::drawSideButton(const char* label, int tag, const Vec2& at) {
    GameSprite* button = addFrameSprite(layerAt(12), "library_btn_square.png", at.x, at.y, 0, tag);
    centreOn(addFrameSprite(layerAt(12), label, at.x, at.y, 1, 0), button);
}
