/*
 * Replays one combo on demand in a small battle of its own. initialize() needs the combo from
 * setParams(); it creates the demo battle, collects its player units and fills the window. play()
 * notes how many effects exist, loads combo and units into the choreography engine and pushes the
 * cut-in. updateEvent() then steps units, effects and engine until isPlayEnded() lets finishPlay()
 * open the page again. Engine, effect lists, BattleState and UserState are singletons, so what the
 * page sets there is reset in onSceneInvisible() and the destructor.
 */
#include "item/XqbEffectScene.h"

#include <vector>

#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "battle/PreviewUnits.h"
#include "battle/overlay/BattleXQBCutinScene.h"
#include "battle/view/BattleEffectList.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "constants/ColorPalette.h"
#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "item/DescriptionBaseScene.h"
#include "item/DictionaryBattleManager.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/anime/MWNodeManager.h"
#include "lib/anime/ParticleAnimeList.h"
#include "lib/anime/SSAnimeList.h"
#include "player/UserFontSetting.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"
#include "ui/BgView.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"
#include "ui/UICacheList.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr int kAlignTopLeft = 1;
constexpr float kFrameRise = 10;
constexpr int kPageClearFirst = 15;
constexpr int kPageClearLast = 18;
constexpr int kPlayHiddenLayer = 18;
// Offset of the last lowered layer. The loops include it, so seven layers move (L to L + 6), and
// the page layers from L + 14 on stay in place.
constexpr int kMovedLayers = 6;
constexpr int kFallbackFontSize = 24;

// Null without a scene. The window leaves out an element whose layout entry is null.
const LayoutCache* control(GameScene* scene, const char* name) { return scene ? scene->getCacheLayout(name) : nullptr; }

// The layout entry's id serves as the font size: an id of 30 gives 30, while a null entry or an id
// of 0 gives 24.
int fontSizeOf(const LayoutCache* at) { return at && at->id > 0 ? at->id : kFallbackFontSize; }

std::string explanationOf(const XQBMst* combo) {
    const XQBExplainMst* explain = XQBExplainMstList::shared()->getObject(combo->getXqbID());
    return explain ? explain->getExplainText1() : std::string();
}

// Looks the engine up on each call by the list's combo index, the one play() also loads the combo
// into.
BattleXqbScriptEngine* previewEngine() {
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    return engines->getEngine(engines->getIndexXqb());
}

}  // namespace

// ---------------------------------------------------------------- the window

void XqbDescriptionWindow::initialize(GameScene* scene, int layer, XQBMst* combo) {
    // Without a combo the button stays null, which setEnableAttackBtn() and the page's touch test
    // both check for.
    if (!scene || !combo) return;
    _scene = scene;
    _layer = layer;
    _combo = combo;
    UICacheList* cache = scene->getUICacheList();
    LayerManager* layers = LayerManager::getInstance();
    if (!cache->getSprite(CACHE_KEY, "attack_frame")) {
        if (const LayoutCache* at = control(scene, "effect_frame_attack")) {
            if (GameSprite* frame = GameSprite::createWithSpriteFrameName("library_effect_frame_xqb.png")) {
                layers->addSprite(layer, frame, at->rect.origin.x, at->rect.origin.y - kFrameRise, 0);
                cache->setSprite(CACHE_KEY, "attack_frame", frame);
            }
        }
    }
    _name = cache->getStringLabelList(CACHE_KEY, "xqb_name");
    if (_name) {
        _name->changeString(combo->getXqbName());
    } else if (const LayoutCache* at = control(scene, "effect_name_attack")) {
        UserFontSetting::CSetting font(NAME_FONT);
        _name = GraphicUtils::drawString(layer, combo->getXqbName(), at->rect.origin.x, at->rect.origin.y,
                                         at->rect.size.width, at->rect.size.height, COLOR_WHITE, kAlignTopLeft,
                                         fontSizeOf(at), 0, false, true, 1);
        // Cached only when a label was made, so a failed attempt is repeated at the next
        // initialize().
        if (_name) cache->setStringLabelList(CACHE_KEY, "xqb_name", _name);
    }
    _button = cache->getSpriteButton(CACHE_KEY, "attackBtnKey");
    if (!_button) {
        if (const LayoutCache* at = control(scene, "effect_btn_attack")) {
            _button = SpriteButton::createWithSpriteFrameName(layer, at->rect.origin.x, at->rect.origin.y, PLAY_TAG,
                                                              "library_effect_btn_xqb.png", "library_effect_btn_xqb.png");
            if (_button) cache->setSpriteButton(CACHE_KEY, "attackBtnKey", _button);
        }
    }
    const std::string text = explanationOf(combo);
    _description = cache->getStringLabelList(CACHE_KEY, "xqb_desc");
    if (_description) {
        _description->changeString(text);
    } else if (const LayoutCache* at = control(scene, "xqb_desc_area")) {
        _description = GraphicUtils::drawString(layer, text, at->rect.origin.x, at->rect.origin.y, at->rect.size.width,
                                                at->rect.size.height, COLOR_WHITE, kAlignTopLeft, fontSizeOf(at), 0,
                                                true, true, 1);
        if (_description) cache->setStringLabelList(CACHE_KEY, "xqb_desc", _description);
    }
}

void XqbDescriptionWindow::setEnableAttackBtn(bool on) {
    if (_button) _button->setIsEnable(on);
}

// ---------------------------------------------------------------- the page

XqbEffectScene::XqbEffectScene() : UnitDictBaseScene(SCENE_ID) {
    setMySceneID(SCENE_ID);
    setName("XqbEffectScene");
    // Layer 2 gives a layer offset of 0. A page placed at layer 5 gets an offset of 3.
    setUseLayer(2);
}

XqbEffectScene::~XqbEffectScene() {
    EdgeAnimeList::shared()->removeAllAnime();
    MWNodeManager::shared()->removeAll();
    ParticleAnimeList::shared()->removeAllAnime();
    // Unregisters the manager only while it is still this page's own, so one registered by another
    // scene in the meantime stays in place.
    if (BattleState::shared()->getBattleManager() == _manager.get()) BattleState::shared()->setBattleManager(nullptr);
    _units.clear();
    _manager.reset();
}

// Has to run before initialize(), which reads the combo for the party's unit ids and for the
// window.
void XqbEffectScene::setParams(XQBMst* combo, UnitMst* unit) {
    _combo = combo;
    _unit = unit;
}

void XqbEffectScene::setUseLayer(int layer) { UnitDictBaseScene::setUseLayer(layer); }

void XqbEffectScene::initialize() {
    GameUtils::groupBindCpk("unit");
    for (const char* sheet : {"unit", "unit2", "library", "tablabel", "battle"})
        loadSpriteFrame(std::string(sheet) + ".plist", std::string(sheet) + ".png");
    for (const char* group : {"dungeon", "library", "effectMW", "effectSS", "xqb"}) GameUtils::groupBindCpk(group);
    ParticleAnimeList::shared()->removeAllAnime();
    getUICacheList()->removeObject(DescriptionBaseScene::CACHE_KEY_TAB);
    for (const char* layout : {LAYOUT_MENU_UNIT_DICT_DESC, LAYOUT_UNIT_DICT_DESC, LAYOUT_BATTLE, LAYOUT_BATTLE_ITEM_INFO,
                               LAYOUT_UNIT_DICT_EFFECT})
        loadLayout(layout);
    const int base = getUseLayer();
    LayerManager* layers = LayerManager::getInstance();
    // Stays null when the base layer does not exist; the manager is then given null as its
    // background.
    BgView* bg = layers->get(base) ? BgView::create(base, BG_ID) : nullptr;
    if (bg) addChild(bg);

    // adoptRef takes over the reference that new created, so _manager owns the object until the
    // destructor resets it or a second initialize() replaces it.
    _manager = engine::adoptRef(new DictionaryBattleManager());
    if (_combo) _manager->setPartyIdList(_combo->getActiveCondUnitID());
    _manager->setBattleScene(this);
    _manager->setUnitLayer(getUnitLayer());
    _manager->setBgView(bg);
    // The parties place their units by the running manager's rectangles.
    BattleState::shared()->setBattleManager(_manager.get());
    _manager->initialize(this);
    // Only the first player party supplies the units. _units is what updateEvent() steps and what
    // play() hands to the engine, so it has to be filled after the manager's initialize().
    _units.clear();
    if (PlayerPartyList* players = _manager->getPlayerPartyList())
        if (BattleParty* party = players->getBattleParty(0))
            for (BattleUnit* unit : party->getBattleUnitList()) _units.pushBack(unit);
    _manager->createMonsterParty();
    if (EnemyPartyList* enemies = _manager->getEnemyPartyList()) {
        const std::vector<BattleUnit*>& dummies = enemies->getBattleUnitList();
        // The first dummy becomes the target; with an empty list no target is set.
        if (!dummies.empty()) _manager->setFocusTarget(dummies.front());
    }
    // Makes room above the window by moving the battle down. onSceneInvisible() moves the same
    // layers back, so both loops must cover the same range.
    for (int k = 0; k <= kMovedLayers; ++k)
        if (GameLayer* layer = layers->get(base + k)) layer->setPositionUI(Vec2(0, LAYER_Y));
    setUnitDesc();
    _playing = false;
    _initialized = true;
}

void XqbEffectScene::setUnitDesc() {
    const int base = getUseLayer();
    const int page = getPageLayer();
    LayerManager* layers = LayerManager::getInstance();
    for (int k = kPageClearFirst; k <= kPageClearLast; ++k) layers->clear(base + k, true);
    // Returns null if the layout entry, the layer or the sprite is missing, so each picture can be
    // absent on its own.
    auto place = [&](int layer, const char* frame, const char* at, int tag) -> GameSprite* {
        const LayoutCache* rect = getCacheLayout(at);
        GameSprite* sprite = rect && layers->get(layer) ? GameSprite::createWithSpriteFrameName(frame) : nullptr;
        if (!sprite) return nullptr;
        layers->addSprite(layer, sprite, rect->rect.origin.x, rect->rect.origin.y, 0);
        sprite->setTag(tag);
        return sprite;
    };
    GameSprite* half = place(base, "unit_library_bg_half.png", "unit_description_bg", -1);
    place(page, "library_bg.png", "unit_bg_symbol", 0);
    const LayoutCache* frame = getCacheLayout("tab_frame_area");
    // Lowered with the preview's layers, the half background would reach
    // under the window: it ends where the window begins.
    if (half && frame) {
        // The lookup needs no null check here, because half exists only if place() found this same
        // entry. For example, a background at y 0 starts at 120 once lowered; with the window at
        // 500 there is room for 380, and a height of 475 is scaled by 0.8.
        const float top = getCacheLayout("unit_description_bg")->rect.origin.y + LAYER_Y;
        const float height = half->getContentSize().height;
        const float room = frame->rect.origin.y - top;
        // A background that already fits keeps its scale, and so does one that starts at or below
        // the window's top, where the scale would be zero or negative.
        if (height > 0 && room > 0 && room < height) half->setScaleY(room / height);
    }
    if (frame && layers->get(page))
        GraphicUtils::drawTabWindow(page, frame->rect.origin.x, frame->rect.origin.y, frame->rect.size.width + 8,
                                    frame->rect.size.height, 0);
    _window.initialize(this, page, _combo.get());
}

void XqbEffectScene::initSubHeader() {
    // The base call comes first so that the title set afterwards is the one that stays.
    UnitDictBaseScene::initSubHeader();
    setSubHeader(TextManager::shared()->getText("LIBRARY_DICTIONARY_PLAY_ANIM_TITLE"));
}

bool XqbEffectScene::play() {
    // Refuses a second start during a play, which would overwrite the start counts, and a start
    // before initialize() has made the manager.
    if (_playing || !_combo || !_manager) return false;
    playOkSe();
    _playing = true;
    updatePlayEffectBtn(false);
    // The counts are taken before the cut-in and the choreography start, so everything they add
    // lies above them. With 2 nodes here and 7 during the play, the node test passes again at 2.
    _startNodes = MWNodeManager::shared()->getCount();
    _startSS = SSAnimeList::shared()->getSize();
    _startEdge = EdgeAnimeList::shared()->getCount();
    slideOutSubHeader();
    BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
    // One index for all calls: the engine must hold the combo and its units before readyXQB()
    // starts the party on that index.
    const int index = engines->getIndexXqb();
    engines->setEngingType(index, 0);
    engines->setProcXqbMst(index, _combo.get());
    std::vector<BattleUnit*> units;
    for (BattleUnit* unit : _units) units.push_back(unit);
    engines->addXQBUnit(index, units);
    auto* cutin = new BattleXQBCutinScene();
    cutin->setParam(getLayerOffset(), getLayerOffset());
    pushScene(cutin, false);
    if (PlayerPartyList* players = BattleState::shared()->getPlayerPartyList())
        if (BattleParty* party = players->getActivePlayerParty()) party->readyXQB(index);
    return true;
}

// play() calls this with false and finishPlay() with true. Disabling the button also stops
// touches, as onTouchBegan() asks for its enabled state.
void XqbEffectScene::updatePlayEffectBtn(bool on) {
    setLayerVisible(LayerManager::LAYER_SUB_HEADER, on);
    setLayerVisible(getUseLayer() + kPlayHiddenLayer, on);
    _window.setEnableAttackBtn(on);
}

bool XqbEffectScene::isPlayEnded() const {
    if (!previewEngine()->isEndAll()) return false;
    // Compared with <= because an effect that was already running at the start may end during the
    // play: 3 at the start can become 2, and an equality test would then never pass.
    return MWNodeManager::shared()->getCount() <= _startNodes && SSAnimeList::shared()->getSize() <= _startSS &&
           EdgeAnimeList::shared()->getCount() <= _startEdge;
}

// Undoes what play() hid. Header and footer are shown here because onSceneVisible() leaves them
// alone during a play.
void XqbEffectScene::finishPlay() {
    updatePlayEffectBtn(true);
    _playing = false;
    showHeader(0, false);
    showFooter(FOOTER_TYPE, false);
    slideInSubHeader();
}

void XqbEffectScene::updateEvent() {
    // Only the two dictionary unit classes have a skill effect to step here; a unit of another
    // class is passed over.
    for (BattleUnit* unit : _units) {
        if (auto* shown = dynamic_cast<DictionaryUnit*>(unit)) shown->procSkillEffect();
        else if (auto* summoner = dynamic_cast<DictionarySummonerUnit*>(unit)) summoner->procSkillEffect();
    }
    BattleEffectList::shared()->update();
    BattleXqbScriptEngine* engine = previewEngine();
    engine->process();
    // The choreography can be over while its effects are still on screen, so the engine exits here
    // and the page waits for isPlayEnded().
    if (engine->isEndAll()) engine->exit();
    if (_playing && isPlayEnded()) finishPlay();
}

// Calls GameScene's handler directly and returns true on each path, also while a play runs. The
// play starts when the button is touched, not when it is released.
bool XqbEffectScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    if (!touch || _playing) return true;
    SpriteButton* button = _window.getPlayButton();
    if (button && button->getIsEnable() && isTouchTag(touch, getPageLayer(), XqbDescriptionWindow::PLAY_TAG)) play();
    return true;
}

bool XqbEffectScene::touchBackPressed() {
    // A hidden back button means the sub-header is away: the page is busy.
    if (SpriteButton* back = getBackBtn(); back && !back->isVisible()) return false;
    if (_playing) return false;
    setFadeBack(true);
    return UnitDictBaseScene::touchBackPressed();
}

// Sets the layer offset that engine and user state work with while the page is shown;
// onSceneInvisible() sets it back to 0.
void XqbEffectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    const int offset = getLayerOffset();
    previewEngine()->setLayerOffset(offset);
    UserState::shared()->setLayerOffset(offset);
    // Hides and deactivates the layers of the scene below: a page at layer 5 covers layers 2 to 4.
    // At layer 2 there are none.
    if (getUseLayer() > 2) {
        setLayerVisible(2, getUseLayer() - 1, false);
        setLayerActive(2, getUseLayer() - 1, false);
    }
    // Shown again in the middle of a play, the page must keep its sub-header hidden and leave the
    // rest to finishPlay().
    if (_playing) {
        setLayerVisible(LayerManager::LAYER_SUB_HEADER, false);
        return;
    }
    showHeader(0, false);
    showFooter(FOOTER_TYPE, false);
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
}

// Only on the way out: a screen pushed over the page (the cut-in) leaves it
// standing. The layers go back to their place for the next screen using them.
void XqbEffectScene::onSceneInvisible() {
    setLayerVisible(LayerManager::LAYER_FOOTER, true);
    previewEngine()->setLayerOffset(0);
    UserState::shared()->setLayerOffset(0);
    LayerManager* layers = LayerManager::getInstance();
    // The upper bound is included: a page at layer 2 clears layers 2 to 22.
    for (int k = 0; k <= LAYER_SPAN; ++k) layers->clear(getUseLayer() + k, true);
    for (int k = 0; k <= kMovedLayers; ++k)
        if (GameLayer* layer = layers->get(getUseLayer() + k)) layer->setPositionUI(Vec2(0, 0));
}
