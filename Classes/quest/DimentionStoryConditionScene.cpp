/*
 * Draws the condition window for the latest area id on the DimentionInfo way and routes its two
 * buttons. SetupParam has to run before initialize, because the layer and the lock are read while
 * the sprites are built. initialize loads the layouts, lays a touch-swallowing mask and calls
 * InitSprites; a false result closes the window at once through leaveWindow. Entering keeps the
 * chapter's id on the way for the next scene, while closing takes it off. Both ways out set _left,
 * and the button handlers do nothing once it is set.
 */
#include "quest/DimentionStoryConditionScene.h"

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "master/AreaMst.h"
#include "player/DimentionInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "quest/DimentionMissionListScene.h"
#include "quest/DungeonSelectScene.h"
#include "quest/UIPartsUnitIcon.h"
#include "rules/GameUtils.h"
#include "ui/CenterPlacementNode.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kTag = "DimentionStoryCondition";
// Depths inside the window's layer: the mask lies behind the frame and the frame behind the
// contents, whatever order the pieces are added in.
constexpr int kMaskZ = 0;
constexpr int kFrameZ = 1;
constexpr int kContentZ = 2;

struct ConditionRow {
    int kind;
    const char* key;
};
// Looked up by the chapter's terms type. A kind without a row shows no condition text, so a new
// kind needs its row here.
const ConditionRow kConditions[] = {
    {1, "MISSION_STORY_UNIT_CONDITION_AND"},
    {2, "MISSION_STORY_UNIT_CONDITION_OR"},
};

// A top-centre anchored sprite of an archive picture, or null.
GameSprite* framePiece(const char* path) {
    // A missing picture gives null rather than a blank sprite, so callers test each piece before
    // they use it.
    Texture2D* texture = CommonUtils::getTextureForCpk(path);
    if (!texture) return nullptr;
    GameSprite* sprite = GameSprite::init(texture);
    if (!sprite) return nullptr;
    sprite->setName(path);
    // With this anchor a position means the middle of the piece's upper edge, which is why callers
    // pass a centre x.
    sprite->setAnchorPoint(Vec2(0.5f, 1));
    return sprite;
}

}  // namespace

DimentionStoryConditionScene::DimentionStoryConditionScene() {
    setName("DimentionStoryConditionScene");
    setMySceneID(SCENE_ID);
}

DimentionStoryConditionScene::~DimentionStoryConditionScene() = default;

bool DimentionStoryConditionScene::SetupParam(GameScene* parent, int layerId, bool locked) {
    _parent = parent;
    _layerId = layerId;
    _locked = locked;
    return true;
}

std::string DimentionStoryConditionScene::conditionTextKey(int kind) {
    for (const ConditionRow& row : kConditions) {
        if (row.kind == kind) return row.key;
    }
    return std::string();
}

bool DimentionStoryConditionScene::isSeriesMet(const UnitMstList::SeriesList& series, const std::string& switchText) {
    // One unit with its bit on is enough for the whole series. Null entries are skipped, and an
    // empty series counts as not met.
    for (const UnitMst* unit : series) {
        if (unit && UserSwitchInfoList::IsOnSwitchInfo(unit->getDictionaryBit(), switchText)) return true;
    }
    return false;
}

// ---------------------------------------------------------------- building

void DimentionStoryConditionScene::initialize() {
    GameUtils::groupBindCpk("unit");
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    loadLayout(BASE_LAYOUT);
    loadLayout(WINDOW_LAYOUT);
    loadLayout(UNIT_LAYOUT);
    // The icons stand where the centre row puts them: their parts are read
    // relative to the thumbnail frame, wherever the layout places it.
    if (const LayoutCache* frame = getCacheLayout("unit_thum_frame"); frame && frame->rect.origin != Vec2(0, 0))
        loadLayout(UNIT_LAYOUT, -frame->rect.origin.x, -frame->rect.origin.y);
    // The chapter list below takes no touch while the window is open.
    if (GameSprite* mask = setMask(_layerId, MASK_OPACITY)) {
        mask->setLocalZOrder(kMaskZ);
        auto* swallow = new TouchComponent();
        // The component is attached only when its init succeeds; without it the mask is still
        // shown but does not swallow touches.
        if (autoreleasedIf(swallow, swallow->init())) {
            swallow->setSwallowTouches(true);
            mask->addComponent(swallow);
        }
    }
    // False when the window rectangle is missing or the latest area is not a story chapter.
    // leaveWindow then takes the id off the way, just as the return button does.
    _built = InitSprites();
    if (!_built) {
        ENGINE_LOGW(kTag, "chapter %d has no condition window: closed",
                    DimentionInfo::shared()->GetLatestSelectAreaID());
        leaveWindow();
    }
}

bool DimentionStoryConditionScene::InitSprites() {
    const LayoutCache* windowRect = getCacheLayout("ConditionWindowPositionInScene");
    if (!windowRect) return false;
    const Rect w = windowRect->rect;
    LayerManager* layers = LayerManager::getInstance();
    const auto add = [&](Node* node, int z) { layers->addChild(_layerId, z, node); };

    // The frame: its top, the centre stretched to fill the window, its bottom.
    GameSprite* top = framePiece(FRAME_TOP);
    GameSprite* center = framePiece(FRAME_CENTER);
    GameSprite* bottom = framePiece(FRAME_BOTTOM);
    // The frame is drawn whole or not at all: one missing picture drops all three pieces, and the
    // contents are still placed.
    if (top && center && bottom) {
        const float x = w.origin.x + top->getContentSize().width / 2;
        const float topHeight = top->getContentSize().height;
        const float bottomHeight = bottom->getContentSize().height;
        // Height left for the centre piece. A window 600 high with a top of 40 and a bottom of 60
        // leaves 500, so a centre picture 20 high is scaled by 25.
        const float middle = w.size.height - (topHeight + bottomHeight);
        top->setPositionUI(x, w.origin.y);
        center->setPositionUI(x, w.origin.y + topHeight);
        // Guards the division, and keeps a window shorter than top plus bottom from giving a zero
        // or negative scale; the centre then keeps its own height.
        if (center->getContentSize().height > 0 && middle > 0)
            center->setScaleY(middle / center->getContentSize().height);
        // A negative middle counts as zero, so the bottom piece starts at the lower edge of the
        // top piece instead of climbing over it.
        bottom->setPositionUI(x, w.origin.y + topHeight + (middle > 0 ? middle : 0));
        add(top, kFrameZ);
        add(center, kFrameZ);
        add(bottom, kFrameZ);
    }

    AreaMst* chapter = AreaMstList::shared()->getObject(DimentionInfo::shared()->GetLatestSelectAreaID());
    // This return and the one for the missing window rectangle are the two that fail the build.
    // Other missing rectangles or pictures just leave their own part out.
    if (!chapter || chapter->getDispType() != STORY_DISP_TYPE) return false;

    // Layout rectangles are relative to the window: with the window at (20, 100), a rectangle at
    // (30, 40) lands on (50, 140).
    const auto at = [&](const LayoutCache* c) { return Vec2(w.origin.x + c->rect.origin.x, w.origin.y + c->rect.origin.y); };
    const float centreX = w.origin.x + w.size.width / 2;

    std::string titleImage;
    chapter->MakeBannerLabelImageNameOfDimentionStoryQuest(titleImage);
    const LayoutCache* titleRect = getCacheLayout("title_banner");
    if (!titleImage.empty() && titleRect) {
        if (Texture2D* texture = CommonUtils::getTextureForCpk(titleImage)) {
            GameSprite* title = GameSprite::init(texture);
            if (title) {
                title->setName("title_banner");
                title->setAnchorPoint(Vec2(0.5f, 1));
                const Size own = title->getContentSize();
                // Each axis is scaled on its own, so the banner fills its rectangle even if the
                // proportions differ: a 600 by 120 picture in a 480 by 90 rectangle gets 0.8 and
                // 0.75. A zero size is left unscaled to avoid dividing by it.
                if (own.width > 0 && own.height > 0)
                    title->setScale(titleRect->rect.size.width / own.width, titleRect->rect.size.height / own.height);
                // The banner is centred on the window; its rectangle supplies only the size and
                // the y.
                title->setPositionUI(centreX, w.origin.y + titleRect->rect.origin.y);
                add(title, kContentZ);
            }
        }
    }

    if (const LayoutCache* div = getCacheLayout("story_description_div")) {
        // One line at the upper edge of the description block and one at its lower edge: y 120 and
        // height 200 give lines at 120 and 320 below the window's top.
        for (float y : {div->rect.origin.y, div->rect.origin.y + div->rect.size.height}) {
            if (GameSprite* line = framePiece(FRAME_LINE)) {
                line->setPositionUI(centreX, w.origin.y + y);
                add(line, kContentZ);
            }
        }
    }
    _descriptionText = chapter->getDescription();
    if (const LayoutCache* text = getCacheLayout("story_description_string")) {
        const Vec2 p = at(text);
        GraphicUtils::drawString(_layerId, _descriptionText, p.x, p.y, text->rect.size.width, text->rect.size.height,
                                 COLOR_WHITE, 1, text->id, 0, true, false, kContentZ);
    }

    if (const LayoutCache* label = getCacheLayout("label_condition")) {
        if (GameSprite* sprite = GameSprite::createWithSpriteFrameName(CONDITION_LABEL)) {
            sprite->setName(CONDITION_LABEL);
            sprite->setAnchorPoint(Vec2(0, 1));
            sprite->setPositionUI(at(label));
            add(sprite, kContentZ);
        }
    }
    const std::string key = conditionTextKey(chapter->getTermsType());
    // An unknown terms type gives an empty key, which is not looked up; the condition text is then
    // empty.
    _conditionText = key.empty() ? std::string() : getText(key);
    if (const LayoutCache* explain = getCacheLayout("label_condition_explain")) {
        const Vec2 p = at(explain);
        if (StringLabelList* text = GraphicUtils::drawString(_layerId, _conditionText, p.x + explain->rect.size.width / 2,
                                                             p.y, COLOR_WHITE, 2, CONDITION_FONT_SIZE, 0, false))
            text->setLocalZOrder(kContentZ);
    }

    // The icons: one per series, the first unit of each, at most six.
    UnitMstList::shared()->MakeUnitMstMapListKeySeries(_series, chapter->getTermsIDs(), true);
    const UserSwitchInfo* units = UserSwitchInfoList::shared()->getObject(UNIT_SWITCH_GROUP);
    // Fetched once and tested against each series below; without the switch group the text is
    // empty.
    const std::string switchText = units ? units->getValue() : std::string();
    if (const LayoutCache* plate = getCacheLayout("plate_on_unit_icons")) {
        _iconRow = CenterPlacementNode::create();
        if (_iconRow) {
            const Vec2 p = at(plate);
            // The row sits at the middle of the plate and places the icons itself, so the x and y
            // of the slot rectangles go unused.
            _iconRow->setPositionUI(p.x + plate->rect.size.width / 2, p.y + plate->rect.size.height / 2);
            add(_iconRow, kContentZ);
            int slot = 0;
            for (const auto& [seriesId, series] : _series) {
                if (slot >= MAX_UNIT_ICONS) break;
                const LayoutCache* slotRect = getCacheLayout("unit_icon_" + std::to_string(slot));
                // Counted before the checks below, so a series that yields no icon still uses up
                // its slot. Slots 0 to 5 are read, and a seventh series is not shown.
                ++slot;
                if (series.empty() || !slotRect) continue;
                UIPartsUnitIcon* icon = UIPartsUnitIcon::CreateByUnitMst(this, series.front(), slotRect->rect.size, 0);
                if (!icon) continue;
                icon->BuildUI();
                icon->setAnchorPoint(Vec2(0.5f, 0.5f));
                // The test covers the whole series although only its first unit is pictured, so a
                // later unit with its bit on also keeps the icon unmasked.
                if (!isSeriesMet(series, switchText)) {
                    UnitIconElemDispOrder mask;
                    mask.kind = UnitIconElemDispOrder::MASK;
                    UnitIconElemDispOrder notOwned;
                    notOwned.kind = UnitIconElemDispOrder::NOT_OWNED;
                    icon->OrderDispElement({mask, notOwned});
                }
                _iconRow->AddChild(icon, 0);
            }
        }
    }

    if (const LayoutCache* ok = getCacheLayout("btn_0")) {
        const Vec2 p = at(ok);
        _okButton = SpriteButton::createWithSpriteFrameName(_layerId, p.x, p.y, "btn_middle1.png",
                                                            "btn_middle_label_ok.png", "btn_middle2.png",
                                                            "btn_middle_label_ok.png", [this] { onTouchNextBtn(); });
        // A locked chapter can be read but not entered: this button is masked and disabled, while
        // the return button stays usable.
        if (_okButton && _locked) {
            _okButton->setIsEnable(false);
            _okButton->setMask(true);
        }
    }
    if (const LayoutCache* back = getCacheLayout("btn_1")) {
        const Vec2 p = at(back);
        _returnButton = SpriteButton::createWithSpriteFrameName(
            _layerId, p.x, p.y, "btn_middle1.png", "btn_middle_label_return.png", "btn_middle2.png",
            "btn_middle_label_return.png", [this] { onTouchBackBtn(); });
    }
    return true;
}

// ---------------------------------------------------------------- the buttons

void DimentionStoryConditionScene::onTouchNextBtn() {
    DimentionInfo* info = DimentionInfo::shared();
    const AreaMst* chapter = AreaMstList::shared()->getObject(info->GetLatestSelectAreaID());
    // _left drops a second tap after the scene change was asked for. A chapter the masters do not
    // hold also ends here, before the sound.
    if (!chapter || _left) return;
    playOkSe();
    switch (chapter->getAreaType()) {
        case 3:
        case 6:
        case 7: {
            UserState* state = UserState::shared();
            // The first id on the way is stored as the last world and the chapter as the last
            // area, both before the dungeon scene is created.
            state->setLastWorldID(info->GetFirstSelectAreaID());
            state->setLastAreaID(chapter->getAreaID());
            _left = true;
            changeScene(DungeonSelectScene::Create(0, LIST_SCENE_ID));
            break;
        }
        case 100:
            _left = true;
            changeScene(DimentionMissionListScene::Create(LIST_SCENE_ID));
            break;
        // Another area type plays the sound and leaves the window open; _left stays false, so the
        // return button still answers.
        default: break;
    }
}

void DimentionStoryConditionScene::onTouchBackBtn() {
    if (_left) return;
    playCancelSe();
    leaveWindow();
}

void DimentionStoryConditionScene::leaveWindow() {
    // Set before the pop, so a further tap on either button finds the window already left and
    // cannot take a second id off the way.
    _left = true;
    // The chapter goes off the way with its window, so later screens read the story.
    DimentionInfo::shared()->PopBackSelectAreaID();
    popScene();
}

void DimentionStoryConditionScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // The window's nodes were added to a LayerManager layer and not to this scene, so they are
    // cleared here when the scene goes out of view.
    clearLayer(_layerId);
}
