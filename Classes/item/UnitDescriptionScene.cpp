/*
 * Draws the dictionary page of a unit and fills its description window from the master tables. The
 * page shows _record, while the sub-header reads the shared UnitDictBaseScene::unitId, so code
 * that changes one has to update the other before redrawing. drawIndividualDesc rebuilds the side
 * buttons and calls findForms, which looks up the counterpart of the form on view. A tap on the
 * form button just sets a request; updateEvent then swaps the record, redraws the page and plays
 * the effect. Swiping moves through the list handed to setParams and returns to base forms.
 */
#include "item/UnitDescriptionScene.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "core/Touch.h"
#include "item/UnitDetailImageScene.h"
#include "lib/anime/EdgeAnime.h"
#include "master/PassiveSkillMst.h"
#include "master/SkillMst.h"
#include "master/UnitDisplayMst.h"
#include "master/XQBMst.h"
#include "player/UserFontSetting.h"
#include "rules/GameUtils.h"
#include "rules/UnitIllustView.h"
#include "scene/XqbListScene.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"

using engine::Rect;
using engine::Vec2;

namespace {

LayerManager* layers() { return LayerManager::getInstance(); }

// The unit id an alternative-form record's text names first; 0 for none.
int altUnitId(const AltSkillMst& record) {
    const std::vector<int> ids = CommonUtils::splitInt(record.getAltSkillName(), ",");
    return ids.empty() ? 0 : ids[0];
}

// A text label over the control, or null when the layout lacks it.
StringLabelList* labelAt(GameScene* scene, int layer, const char* control, const std::string& text, int align) {
    LayoutCache* place = scene->getCacheLayout(control);
    // A missing layer gives null as well, so the result has to be tested before it is cached.
    if (!place || !layers()->get(layer)) return nullptr;
    return GraphicUtils::drawString(layer, text, place, engine::Color3B::WHITE, align, 0, false, true);
}

}  // namespace

// --- UnitDescriptionWindow

UnitDescriptionWindow* UnitDescriptionWindow::create() {
    auto* window = new UnitDescriptionWindow();
    window->init();
    // The caller gets an autoreleased window and must retain it to keep it; the page does so
    // through its RefPtr.
    window->autorelease();
    return window;
}

std::string UnitDescriptionWindow::genderIcon(int gender) {
    static const char* const kIcons[3] = {"library_icon_o", "library_icon_m", "library_icon_f"};
    return gender >= 0 && gender < 3 ? std::string(kIcons[gender]) + ".png" : std::string();
}

// Can be called again for another unit: nodes are cached by name under one key word, so a second
// call adds what is missing and replaces the texts. A null unit is looked up as id 0 and has
// gender -1, which removes all gender icons.
void UnitDescriptionWindow::initialize(DescriptionBaseScene* scene, int layer, UnitMst* unit) {
    attach(scene, layer);
    const UnitExplainMst* explain = UnitExplainMstList::shared()->getObject(unit ? unit->getUnitID() : 0);
    const char* word = CACHE_KEY_WORD;
    // The fixed captions and separators are drawn once.
    auto once = [&](const char* name, const char* frame, const char* control, int onLayer) {
        if (scene->getCacheSprite(word, name)) return;
        const Rect at = scene->controlRect(control);
        scene->setCacheSprite(word, name, scene->addFrameSprite(onLayer, frame, at.origin.x, at.origin.y, 0, 0));
    };
    once("unit_sex_label", "c_label_orange20_sex.png", "unit_sex_label", layer);
    once("unit_short_info_label", "c_label_orange20_information.png", "unit_short_info_label", layer);
    for (const char* line : {"separate_line1", "separate_line2"}) {
        const std::string name = std::string("unit_") + line;
        // When the layer above isn't there, nothing is cached, so a later call tries again to draw
        // the line.
        if (scene->getCacheSprite(word, name) || !layers()->get(layer + 1)) continue;
        const Rect at = scene->controlRect(line);
        GameSprite* rule = GameSprite::createFill(at.size.width, at.size.height, engine::Color3B(120, 130, 160));
        layers()->addSprite(layer + 1, rule, at.origin.x, at.origin.y, 0);
        scene->setCacheSprite(word, name, rule);
    }
    // The gender icon of this unit; those of the others go.
    const int gender = unit ? unit->getSex() : -1;
    // Each gender has its own cache name, so the icon is exchanged and not repainted. Going from a
    // unit of gender 1 to one of gender 2 removes unit_sex_value_1 and adds unit_sex_value_2;
    // between two units of the same gender the icon stays.
    for (int g = 0; g < 3; ++g) {
        const std::string name = "unit_sex_value_" + std::to_string(g);
        GameSprite* icon = scene->getCacheSprite(word, name);
        if (g != gender && icon) {
            icon->removeFromParent();
            scene->removeCacheSprite(word, name);
        } else if (g == gender && !icon) {
            const Rect at = scene->controlRect("unit_sex_value");
            icon = scene->addFrameSprite(layer, genderIcon(g), at.origin.x, at.origin.y, 0, 0);
            if (icon) {
                // Anchored and placed by its centre, so that the icon stays in the middle of its
                // control when scaled to 0.75.
                icon->setAnchorPoint(Vec2(0.5f, 0.5f));
                icon->setScale(0.75f);
                icon->setPositionUI(Vec2(at.getMidX(), at.getMidY()));
                scene->setCacheSprite(word, name, icon);
            }
        }
    }
    const std::string shortInfo = explain ? explain->getShortInfo() : "";
    if (StringLabelList* info = scene->getCacheStringLabelList(word, "unit_short_info")) {
        info->changeString(shortInfo);
    } else {
        UserFontSetting::CSetting font(TEXT_FONT);
        if (StringLabelList* made = labelAt(scene, layer, "unit_short_info_text", shortInfo, 4))
            scene->setCacheStringLabelList(word, "unit_short_info", made);
    }
    setWords(explain ? explain->getComment2() : "", explain ? explain->getComment3() : "",
             explain ? explain->getComment1() : "");
    drawWordLabel(8);
    drawStory(explain ? explain->getUnitDesc() : "", -3, -6, 4, 1);
    // The ids have to be set before initQBDesc, which is given none itself.
    setSkillIds(unit ? unit->getQbSkillID() : 0, unit ? unit->getSqbSkillID() : 0);
    initQBDesc();
}

// --- the page

UnitDescriptionScene::UnitDescriptionScene() : DescriptionBaseScene(SCENE_ID) {
    setName("UnitDescriptionScene");
    setMySceneID(SCENE_ID);
}

UnitDescriptionScene::~UnitDescriptionScene() = default;

void UnitDescriptionScene::setParams(const engine::RefVector<UnitMst>& list, UnitMst* record) {
    _list = list;
    _record = record;
    // A new record is taken to be a base form. _altRecord may still be the old one here; findForms
    // replaces it on the next draw.
    _altShown = false;
    _baseForm.reset();
    // A null record leaves the shared id as it was.
    if (record) UnitDictBaseScene::unitId = record->getUnitID();
}

void UnitDescriptionScene::initSubHeader() {
    // Looks the unit up by the shared id and not through _record, so the id must be current before
    // this runs. An unknown id gives empty texts, rarity 0 and element -1.
    UnitMst* unit = UnitMstList::shared()->getObject(UnitDictBaseScene::unitId);
    drawDictSubHeader(unit ? "No." + std::to_string(unit->getDispOrder()) : "", unit ? unit->getUnitName() : "",
                      unit ? unit->getRare() : 0, unit ? unit->getElement() : -1);
}

DescriptionBaseWindow* UnitDescriptionScene::createWindow() {
    // One window serves the page for its whole life: it is added as a child once and refilled on
    // each call.
    if (!_window) {
        _window = UnitDescriptionWindow::create();
        addChild(_window.get());
    }
    _window->initialize(this, layerAt(7), _record.get());
    return _window.get();
}

void UnitDescriptionScene::findForms() {
    // Both results are cleared first, so at most one is set afterwards: _altRecord while the base
    // form shows, _baseForm while the alternative does. The way back takes two steps, as the
    // alternative unit isn't asked for its base. If unit 200 is on view and record 7 names 200,
    // the unit whose array holds 7, say 100, is the base form.
    _altRecord.reset();
    _baseForm.reset();
    UnitMst* unit = _record.get();
    if (!unit) return;
    if (!_altShown) {
        for (int id : unit->getAltSkillArray()) {
            AltSkillMst* record = AltSkillMstList::shared()->getObject(id);
            if (!record || record->getAltType() != 1) continue;
            // A record naming no unit of the table switches to nothing.
            if (!UnitMstList::shared()->getObject(altUnitId(*record))) continue;
            _altRecord = record;
            return;
        }
        return;
    }
    int altSkill = 0;
    std::vector<int> ids = AltSkillMstList::shared()->getAllKeys();
    // Sorted so that the result doesn't depend on the order of the table: with several matches,
    // the lowest id wins. The same holds for the units below.
    std::sort(ids.begin(), ids.end());
    for (int id : ids) {
        AltSkillMst* record = AltSkillMstList::shared()->getObject(id);
        if (record && record->getAltType() == 1 && altUnitId(*record) == unit->getUnitID()) {
            altSkill = record->getAltSkillID();
            break;
        }
    }
    // No type 1 record names this unit, so there is no base form to look for.
    if (altSkill == 0) return;
    std::vector<int> units = UnitMstList::shared()->getAllKeys();
    std::sort(units.begin(), units.end());
    for (int id : units) {
        UnitMst* candidate = UnitMstList::shared()->getObject(id);
        if (!candidate) continue;
        const std::vector<int> alts = candidate->getAltSkillArray();
        if (std::find(alts.begin(), alts.end(), altSkill) != alts.end()) {
            _baseForm = candidate;
            return;
        }
    }
}

void UnitDescriptionScene::drawIndividualDesc() {
    // The layer and the flags are reset together and before the early return, so that no flag
    // stands for a button that has been removed. A switch still waiting is dropped too.
    layers()->clear(layerAt(12), true);
    _switchRequest = false;
    _xqbButton = false;
    _formButton = false;
    UnitMst* unit = _record.get();
    if (!unit) return;
    if (const UnitExplainMst* explain = UnitExplainMstList::shared()->getObject(unit->getUnitID())) {
        const std::string& series = explain->getExplainText1();
        // The text "0" means no series picture, just as an empty one does.
        if (!series.empty() && series != "0") {
            if (GameSprite* picture = GameSprite::init(getTextureForLocal(series))) {
                const Rect at = controlRect("unit_series");
                layers()->addSprite(layerAt(12), picture, at.origin.x, at.origin.y, 0);
            }
        }
    }
    if (_xqbBtnEnable) {
        for (XQBMst* combo : XQBMstList::shared()->getList()) {
            if (!combo || !xqbNamesEntry(combo->getActivateCond(), unit->getUnitID())) continue;
            drawSideButton("library_btnicon_xqb.png", TAG_XQB, Vec2(BUTTON_X, BUTTON_Y));
            _xqbButton = true;
            // One matching combo is enough, since the button opens the list for the unit and not
            // for a single combo.
            break;
        }
    }
    // Must come before the test below, which reads the _altRecord it finds.
    findForms();
    if (_altShown || _altRecord) {
        // The form button gives way to the combo button: y is 262 + 92 = 354 when both are shown
        // and 262 when it stands alone.
        _formPoint = Vec2(BUTTON_X, _xqbButton ? BUTTON_Y + BUTTON_STEP : BUTTON_Y);
        drawSideButton("library_btnicon_alt.png", TAG_FORM, _formPoint);
        _formButton = true;
    }
}

void UnitDescriptionScene::tapFormButton() {
    // Only notes the wish, so the page isn't rebuilt in the middle of touch handling. Outside
    // dictionary mode the tap is ignored.
    if (_formButton && getMode() == MODE_DICT) _switchRequest = true;
}

void UnitDescriptionScene::updateEvent() {
    DescriptionBaseScene::updateEvent();
    if (!_switchRequest) return;
    // Cleared before the early returns, so that a switch that can't be made isn't tried again on
    // each frame.
    _switchRequest = false;
    int group = 0;
    if (_altRecord && !_altShown) {
        UnitMst* alt = UnitMstList::shared()->getObject(altUnitId(*_altRecord));
        if (!alt) return;
        playOkSe();
        // _record and _altShown change together and before reset(), because findForms uses both to
        // decide what to search for and in which direction.
        _record = alt;
        _altShown = true;
        group = EFFECT_TO_ALT;
    } else if (_baseForm && _altShown) {
        playOkSe();
        _record = _baseForm;
        _altShown = false;
        group = EFFECT_TO_BASE;
    } else {
        return;
    }
    // Has to precede initSubHeader, which reads this id.
    UnitDictBaseScene::unitId = _record->getUnitID();
    initSubHeader();
    reset();
    const engine::Size size = getEntryAnime() ? getEntryAnime()->getSize() : engine::Size();
    // Places the effect around x 320, with its height taken from the figure. For a size of 200 x
    // 300 the left edge is 220, and the top is 250 towards the alternative form or 550 - 210 = 340
    // towards the base form. Without a figure the size is zero.
    const float top = group == EFFECT_TO_ALT ? 550 - size.height : 550 - 0.7f * size.height;
    GameUtils::playEffectWithGroupID(EFFECT_LAYER, group, Rect(320 - size.width / 2, top, size.width, size.height),
                                     Rect(320 - size.width / 2, top, size.width, size.height), 0, 2, false);
}

void UnitDescriptionScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Read before the base handles the touch, which may change the mode or end the cut-in; the
    // same touch would otherwise count as a tap on a button as well.
    const bool dictionary = getMode() == MODE_DICT && !isCutIn();
    DescriptionBaseScene::onTouchEnded(touch, event);
    if (!touch || !dictionary || !checkTouchEnable()) return;
    // The flags are tested before the tags, and the else keeps one touch from setting off both
    // buttons.
    if (_formButton && CommonUtils::isTouchTag(touch, layerAt(12), TAG_FORM)) {
        tapFormButton();
    } else if (_xqbButton && CommonUtils::isTouchTag(touch, layerAt(12), TAG_XQB)) {
        tapXqbButton();
    }
}

// The figure would stand over the list; the page draws it anew when it shows again.
GameScene* UnitDescriptionScene::tapXqbButton() {
    if (!_xqbButton) return nullptr;
    playOkSe();
    if (EdgeAnime* figure = getEntryAnime()) figure->setIsVisible(false);
    auto* list = new XqbUnitListScene();
    list->setParam(_record.get());
    // The pushed list starts at the layer index just past this page's own, so the two don't share
    // layers.
    list->setUseLayer(layerAt(LAYER_COUNT));
    pushScene(list, false);
    return list;
}

bool UnitDescriptionScene::touchBackPressed() {
    // A false from the direct base ends the matter here. Otherwise the fade is set first and the
    // call then goes straight to UnitDictBaseScene, whose answer is returned.
    if (!DescriptionBaseScene::touchBackPressed()) return false;
    setFadeBack(true);
    return UnitDictBaseScene::touchBackPressed();
}

SkillMst* UnitDescriptionScene::getQBSkillMst() {
    return _record ? SkillMstList::shared()->getObject(_record->getQbSkillID()) : nullptr;
}

SkillMst* UnitDescriptionScene::getSQBSkillMst() {
    return _record ? SkillMstList::shared()->getObject(_record->getSqbSkillID()) : nullptr;
}

EdgeAnime* UnitDescriptionScene::getUnitAnime() {
    return _record ? GameUtils::getUnitAnime(layerAt(3), _record->getUnitID()) : nullptr;
}

std::vector<GameSprite*> UnitDescriptionScene::getCutInImage() {
    // A missing record or layer gives an empty list, as does a view without a sprite further down.
    if (!_record || !layers()->get(layerAt(5))) return {};
    UnitIllustSettings* settings = UnitIllustSettings::create();
    settings->setDispAnchor(0);
    settings->setDispMode(1);
    // Kept in a member so that the view outlives this call; the next call replaces it.
    _cutinView = UnitIllustView::create(layerAt(5), _record.get(), Vec2(0, 0), settings);
    GameSprite* sprite = _cutinView ? _cutinView->getSprite() : nullptr;
    if (!sprite) return {};
    sprite->setLocalZOrder(1);
    return {sprite};
}

Vec2 UnitDescriptionScene::getDispPoint() {
    const Rect base = controlRect("unit_cutin_base");
    // The casts cut off fractions, so the figure stands on whole coordinates: 12.7 becomes 12.
    return Vec2(static_cast<int>(base.origin.x), static_cast<int>(base.origin.y));
}

int UnitDescriptionScene::getElement() { return _record ? _record->getElement() : 0; }

int UnitDescriptionScene::getEffectProcessID() { return _record ? _record->getEffectProcessID() : 0; }

void UnitDescriptionScene::changeDetailImage() {
    if (!_record) return;
    auto* image = new UnitDetailImageScene();
    image->setParam(_record.get(), true, layerAt(14));
    pushScene(image, false);
}

void UnitDescriptionScene::swipeChangeUnit(float dx) {
    const int count = static_cast<int>(_list.size());
    if (count == 0) return;
    // In the alternative form the list knows the unit by its base form.
    const int shown = _altShown && _baseForm ? _baseForm->getUnitID() : UnitDictBaseScene::unitId;
    // A unit that isn't in the list counts as the first entry; if it occurs more than once, the
    // last place counts.
    int at = 0;
    for (int i = 0; i < count; ++i) {
        if (_list.at(static_cast<size_t>(i)) && _list.at(static_cast<size_t>(i))->getUnitID() == shown) at = i;
    }
    // Null entries and units whose dictionary bit isn't set are passed over.
    const int next = findNextObtained(count, at, dx < 0, [this](int i) {
        UnitMst* unit = _list.at(static_cast<size_t>(i));
        return unit && existDictionaryInfo(unit->getDictionaryBit());
    });
    // Nothing to move to: the record, the form and the shared id all stay as they are.
    if (next < 0) return;
    // The search can end on the entry it started from. In the base form the record then stays,
    // while in the alternative form it goes back to the list's own unit.
    if (next != at || _altShown) _record = _list.at(static_cast<size_t>(next));
    _altShown = false;
    _baseForm.reset();
    if (_record) UnitDictBaseScene::unitId = _record->getUnitID();
}

Vec2 UnitDescriptionScene::getMoveOffsetPoint() { return _record ? _record->getMoveOffsetPoint() : Vec2(); }

int UnitDescriptionScene::getMoveType() {
    if (!_record) return 0;
    // Action type 1 takes the skill's movement, the other types that of the normal action.
    return getActionType() == 1 ? _record->getSkillMoveType() : _record->getActionMoveType();
}

int UnitDescriptionScene::getBackMoveType() { return _record ? _record->getBackMoveTypeValue() : 0; }

int UnitDescriptionScene::getMoveSpeed() { return _record ? _record->getMoveSpeed() : 0; }
