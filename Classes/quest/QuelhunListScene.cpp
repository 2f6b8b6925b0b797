/*
 * Shows a hunt event's mission list, or a navigator character with a ranking button, depending on
 * the hunt state. A request is sent on entry, and the sub-header and the drawing then read that
 * state from one shared info object. Tapping a mission plate runs a chain: possession limits, then
 * departure cost, then the change to a party or helper scene. When the cost is short, a confirmed
 * refill interrupts that chain; the chosen mission id and a sent flag carry it across the server's
 * answer, and checkConnectResult resumes it. The opening backdrop and music are put up at the end
 * of initialize.
 */
#include "quest/QuelhunListScene.h"

#include <string>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "common/CommonUtils.h"
#include "master/AreaMst.h"
#include "master/DefineMst.h"
#include "master/LibraryMst.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/SystemMst.h"
#include "player/QuelhunInfo.h"
#include "player/ScheduleInfo.h"
#include "player/ShopInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "protocol/request/FriendShopRequests.h"
#include "protocol/request/MissionRequests.h"
#include "quest/DualPartyEditScene.h"
#include "quest/MissionUtils.h"
#include "quest/UIPartsMissionSelectionPlate.h"
#include "scene/MenuNaviParts.h"
#include "scene/PossessionLimitUtils.h"
#include "scene/WebviewBaseScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/HomeBgView.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kTag = "QuelhunList";
constexpr int kScrollType = 1;
constexpr int kRunningState = 1;
constexpr int kPeriodState = 2;
constexpr float kTitleGap = 8;
constexpr int kNaviState = 3;

struct LackRow {
    int kind;
    int dialogId;
};
// Only kinds listed here have a dialog of their own; lackDialogId gives 0 for the rest. The refill
// id is also what onSceneVisible compares the confirmed result with.
constexpr LackRow kLackDialogs[] = {
    {3, QuelhunListScene::DIALOG_DIA_SHORT},
    {4, QuelhunListScene::DIALOG_REFILL},
};

// The sheets and layouts each state loads before it draws.
struct StateFiles {
    int state;
    std::vector<std::pair<const char*, const char*>> sheets;
    std::vector<const char*> layouts;
};
// Doubles as the list of states that have content: initialize draws only the backdrop and starts
// the music for a state without a row. A new state needs its row here and its case in initialize
// and initSubHeader.
const StateFiles kStateFiles[] = {
    {kRunningState,
     {{"colorlabel.plist", "colorlabel.png"}, {"lab.plist", "lab.png"}, {"quest.plist", "quest.png"}},
     {QuelhunListScene::LAYOUT, QuelhunListScene::PLATE_LAYOUT}},
    {kPeriodState, {{"colorlabel.plist", "colorlabel.png"}, {"menu.plist", "menu.png"}}, {QuelhunListScene::NAVI_LAYOUT}},
    {kNaviState, {{"menu.plist", "menu.png"}}, {QuelhunListScene::NAVI_LAYOUT}},
};

const Color3B kWhite(255, 255, 255);

// The bytes of the last n code points of a UTF-8 text, or npos when it has fewer.
size_t startOfLastCharacters(const std::string& text, size_t n) {
    // Starts one past the end and steps back a whole character each round: one byte, then on over
    // continuation bytes, whose top two bits are 10. In "ab〜" the last character takes three
    // bytes, so n = 1 gives 2. A text of exactly n characters gives 0, and n = 0 gives the text's
    // size.
    size_t at = text.size();
    while (n > 0) {
        if (at == 0) return std::string::npos;
        --at;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
        --n;
    }
    return at;
}

}  // namespace

QuelhunListScene::QuelhunListScene() : GameScene(TOP_LAYER) {
    setName("QuelhunListScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
    setHeaderActionPointType(ORB_GAUGE_TYPE);
}

QuelhunListScene::~QuelhunListScene() = default;

// ---------------------------------------------------------------- texts

std::string QuelhunListScene::makePeriodText(const std::string& period) {
    std::string text = CommonUtils::strReplace(period, "-", "/");
    // The seconds go; a text too short to have them is shown as it came.
    const size_t cut = startOfLastCharacters(text, 3);
    // Three characters cover a colon and two digits, so "12:30:00" becomes "12:30". A text of two
    // characters is left whole.
    if (cut != std::string::npos) text.erase(cut);
    return "〜" + text;
}

std::string QuelhunListScene::makeRankText(const UserMissionScoreInfo* record) {
    // A missing record and a score of zero or less look the same to the player.
    if (!record || record->getScore() <= 0) return "-";
    // Strictly greater, so the cap itself is still shown as a plain number. With a cap of 999,
    // say, 999 stays "999" and 1000 becomes "999+".
    if (record->getScore() > RANK_SHOWN_MAX) return std::to_string(RANK_SHOWN_MAX) + "+";
    return std::to_string(record->getScore());
}

int QuelhunListScene::lackDialogId(int lackKind) {
    for (const LackRow& row : kLackDialogs)
        if (row.kind == lackKind) return row.dialogId;
    return 0;
}

// ---------------------------------------------------------------- stages

void QuelhunListScene::initConnect() {
    // The stages that follow read QuelhunInfo for the hunt state, the period and the mission ids,
    // so the request belongs to this connect stage, ahead of them.
    setUseConnectScene(true);
    accessPhp(new GetQuelhunInfoRequest());
}

void QuelhunListScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    // Every control is stored under its name first, since the drawing methods fetch their
    // rectangles by name later. The ranking button is the one control turned into a node right
    // here.
    setCacheLayout(control);
    if (control->name != "button_ranking") return;
    // The callback captures this scene as a bare pointer, so the button must not outlive it.
    SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, control->rect.origin.x, control->rect.origin.y,
                                            "btn_square_sub1.png", "btn_square_sub_label_ranking.png",
                                            "btn_square_sub2.png", "btn_square_sub_label_ranking.png", [this] {
                                                playOkSe();
                                                pushRankingWebview();
                                            });
}

void QuelhunListScene::initSubHeader() {
    // The base class sets up its part first; the title and period are added afterwards. A state
    // outside the three named ones gets no title from here.
    GameScene::initSubHeader();
    const int state = QuelhunInfo::shared()->getHuntState();
    if (state == kRunningState || state == kPeriodState) {
        setSubHeaderLongUp(getText("QUELMAR_HUNTER"));
        drawPeriod();
    } else if (state == kNaviState) {
        setSubHeaderLong(getText("QUELMAR_HUNTER"));
    }
}

void QuelhunListScene::drawPeriod() {
    const std::string text = makePeriodText(QuelhunInfo::shared()->getHuntText2());
    // The returned list is needed for its real text width, which tells the title where to stop. If
    // the box begins at 300 and is 320 wide, a text of 200 limits the title to 300 + 320 - 200 - 8
    // = 412.
    StringLabelList* period = GraphicUtils::drawString(TOP_LAYER, text, PERIOD_X, PERIOD_Y, PERIOD_W, PERIOD_H,
                                                       kWhite, PERIOD_ALIGN, PERIOD_FONT_SIZE, 0, true, true, 0);
    // The period stands at the plate's right end, the title's line ends
    // before it.
    if (period)
        fitSubHeaderTitle(PERIOD_X + PERIOD_W - static_cast<float>(period->getStringWidth()) - kTitleGap);
    // The label starts its own width before PERIOD_X, so art of another width needs no new
    // constant.
    if (GameSprite* label = GameSprite::createWithSpriteFrameName("c_label_orange17_held_period.png"))
        LayerManager::getInstance()->addSprite(TOP_LAYER, label, PERIOD_X - label->getContentSize().width,
                                               PERIOD_LABEL_Y, 0);
}

void QuelhunListScene::initialize() {
    // Copied before the stored id is zeroed, because showFirstTime needs it to pick the music and
    // runs last. Both exits of this method pass the copy on.
    const int entryDungeonId = UserState::shared()->getLastDungeonID();
    UserState::shared()->setLastDungeonID(0);
    clearWorkLayer();
    const int state = QuelhunInfo::shared()->getHuntState();
    const StateFiles* files = nullptr;
    for (const StateFiles& row : kStateFiles)
        if (row.state == state) files = &row;
    if (!files) {
        showFirstTime(entryDungeonId);
        return;
    }
    // Only this state draws plates that can start a mission, so only here are the temporary party
    // lists and the run's party data emptied, before the first tap is possible.
    if (state == kRunningState) {
        UserPartyDeckList::shared()->RemovePartyInfoListOfFunctionTypeTemporary();
        UserMissionInfo* run = UserMissionInfo::shared();
        run->ClearPartyIndexList();
        run->ClearReinUserInfo();
    }
    // Sheets come before layouts and drawing: sprites are made by frame name, and setLayoutControl
    // creates its button as soon as it is given the control.
    for (const auto& sheet : files->sheets) loadSpriteFrame(sheet.first, sheet.second);
    for (const char* layout : files->layouts) loadLayout(layout);
    if (state == kRunningState) drawList();
    else drawNaviCharacter();
    showFirstTime(entryDungeonId);
}

// ---------------------------------------------------------------- the list

void QuelhunListScene::drawList() {
    _plates.clear();
    _contentHeight = 0;
    const LayoutCache* frame = getCacheLayout("frame");
    const LayoutCache* space = getCacheLayout("space_with_item");
    // Both are indispensable: "frame" gives the first row's origin and a fallback height,
    // "space_with_item" the distance between rows.
    if (!frame || !space) {
        ENGINE_LOGW(kTag, "the list layout lacks \"frame\" or \"space_with_item\": no list drawn");
        return;
    }
    Vec2 at = frame->rect.origin;
    float height = 0;
    for (int id : QuelhunInfo::shared()->getHuntIdList()) {
        MissionMst* mission = MissionMstList::shared()->getObjectWithMissionID(id);
        // Skipped missions don't advance the position, so the rows after them close up without a
        // gap.
        if (!mission || !ScheduleInfoList::shared()->isOpenEnable(mission->getScheduleID())) {
            ENGINE_LOGI(kTag, "mission %d %s: no row", id, mission ? "out of its schedule" : "unknown");
            continue;
        }
        UserClearMissionInfo* clear = UserClearMissionInfoList::shared()->getObject(id);
        float step = 0;
        if (UIPartsMissionSelectionPlate* plate = UIPartsMissionSelectionPlate::Create(this, mission, clear, PLATE_KIND)) {
            plate->BuildUI();
            auto* touch = new TouchComponent();
            if (autoreleasedIf(touch, touch->init())) {
                // Lets touches on a plate pass on to other listeners, so a drag that begins on a
                // plate can still scroll the list.
                touch->setSwallowTouches(false);
                // The tap handler keeps its own reference to the mission, which therefore stays
                // alive as long as the handler, whatever happens to the master list.
                RefPtr<MissionMst> held(mission);
                touch->onTap = [this, held] { onTouchPlate(held.get()); };
                plate->addComponent(touch);
            }
            plate->setPositionUI(at.x, at.y);
            LayerManager::getInstance()->addChild(LIST_LAYER, plate);
            _plates.push_back(plate);
            // A plate without a size of its own stands as high as its frame.
            const float plateHeight =
                plate->getContentSize().height > 0 ? plate->getContentSize().height : frame->rect.size.height;
            // The gap is one less than the layout's spacing: a plate of 120 and a space of 10
            // advance by 129. The cast drops any fraction, so rows stay a whole number apart.
            step = static_cast<float>(static_cast<int>(plateHeight + space->rect.size.height - 1));
        }
        drawRow(mission, at);
        at.y += step;
        height += step;
    }
    // Each step included a gap, but none follows the last row, so one is taken off. Three rows of
    // 129 make 387, less 9 is 378: three plates of 120 and two gaps of 9.
    _contentHeight = static_cast<int>(height - (space->rect.size.height - 1));
    ENGINE_LOGI(kTag, "%zu row(s) of %zu listed mission(s)", _plates.size(), QuelhunInfo::shared()->getHuntIdList().size());
    const LayoutCache* area = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    // Without all three rectangles the rows already drawn remain, but no scrolling is set up.
    if (!area || !bar || !clip) return;
    LayerScrollCreater::Type type;
    type.kind = kScrollType;
    LayerScrollCreater::CreateLayerScroll(getLayer(LIST_LAYER), getLayer(SCROLL_LAYER), area->rect, bar->rect,
                                          clip->rect, _contentHeight, type);
}

void QuelhunListScene::drawRow(const MissionMst* mission, const Vec2& at) {
    LayerManager* layers = LayerManager::getInstance();
    // Null for a mission with no score record; the rank and the result are then both drawn as a
    // dash.
    const UserMissionScoreInfo* record = UserMissionScoreInfoList::shared()->getObject(mission->getMissionID());
    if (const LayoutCache* line = getCacheLayout("line2")) {
        if (GameSprite* fill = GraphicUtils::getFillSprite(at.x + line->rect.origin.x, at.y + line->rect.origin.y,
                                                           line->rect.size.width, line->rect.size.height, kWhite, 255))
            layers->addChild(LIST_LAYER, fill);
    }
    // Places a label relative to the row's origin. A layout without the control, or a missing
    // frame, just leaves that label out.
    auto label = [&](const char* control, const char* frameName) {
        const LayoutCache* rect = getCacheLayout(control);
        if (!rect) return;
        if (GameSprite* sprite = GameSprite::createWithSpriteFrameName(frameName))
            layers->addSprite(LIST_LAYER, sprite, at.x + rect->rect.origin.x, at.y + rect->rect.origin.y, 0);
    };
    label("rank_label", "c_label_orange20_rank.png");
    GraphicUtils::drawString(LIST_LAYER, makeRankText(record), getCacheLayout("rank"), at.x, at.y, kWhite, 3, 0, true,
                             true);
    const bool timed = mission->getMissionType() == TIME_MISSION_KIND;
    label("score_label", timed ? "c_label_orange20_time.png" : "c_label_orange20_score.png");
    // The "time" rectangle is used only when there is a time to show. A timed mission without a
    // record keeps its time label but has its dash in the "score" rectangle.
    const char* resultRect = record && timed ? "time" : "score";
    GraphicUtils::drawString(LIST_LAYER, record ? record->getScoreInfo() : std::string("-"),
                             getCacheLayout(resultRect), at.x, at.y, kWhite, 1, 0, true, true);
}

// ---------------------------------------------------------------- the navigator and the ranking

void QuelhunListScene::drawNaviCharacter() {
    // Cleared first and set at the very end, so an early return leaves it false.
    _naviDrawn = false;
    // The hunt state, turned into text, is the lookup's second key, so each state can have its own
    // character and speech.
    const NaviCharaMst* navi = NaviCharaMstList::shared()->getMstBySceneAndParam(
        SCENE_ID, std::to_string(QuelhunInfo::shared()->getHuntState()));
    // Comes before the button too: without a navigator record this state shows no ranking button
    // from here.
    if (!navi) return;
    if (const LayoutCache* button = getCacheLayout("btn_1")) {
        SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, button->rect.origin.x, button->rect.origin.y,
                                                "btn_large1.png", "btn_large_label_ranking.png", "btn_large2.png",
                                                "btn_large_label_ranking.png", [this] {
                                                    playOkSe();
                                                    pushRankingWebview();
                                                });
    }
    MenuNaviParts::drawBalloon(navi);
    if (const LayoutCache* image = getCacheLayout("navi_image")) {
        MenuNaviParts::drawNaviImage(navi, static_cast<float>(static_cast<int>(image->rect.origin.x)),
                                     static_cast<float>(static_cast<int>(image->rect.origin.y)), true);
    }
    _naviDrawn = true;
}

void QuelhunListScene::pushRankingWebview() {
    const UrlMst* record = UrlMstList::shared()->getQuelhunRanking();
    if (!record) {
        ENGINE_LOGW(kTag, "no ranking page record: nothing opened");
        return;
    }
    // Assembled with its parameters so that the page check and the logged host work on the
    // complete address.
    const std::string url = CommonUtils::getUrlStringWithAddParams(record->getUrl(), record->getParamList(),
                                                                   record->getEncodeType());
    if (!WebviewBaseScene::isOwnWebPage(url)) {
        // Only the host: the address may carry the player's ids.
        ENGINE_LOGW(kTag, "ranking page of \"%s\" refused: not an https page of game.web_page_hosts",
                    CommonUtils::getUrlHost(url).c_str());
        return;
    }
    openUrlMst(record, SCENE_ID);
}

// ---------------------------------------------------------------- the plate's way

void QuelhunListScene::onTouchPlate(const MissionMst* mission) {
    playOkSe();
    // The check shows its own message, so a non-zero result only needs to end the tap, before any
    // mission is chosen.
    if (PossessionLimitUtils::checkLimitOverAndDisplayMessage(this, PossessionLimitUtils::BIT_ALL) != 0) return;
    if (!mission) return;
    // Stored before the cost check on purpose: if that check leads to a refill, checkConnectResult
    // later starts the mission from this id alone, without the tap's argument.
    _chosenMissionId = mission->getMissionID();
    if (!isEntryMission(mission)) return;
    missionStart();
}

bool QuelhunListScene::isEntryMission(const MissionMst* mission) {
    MissionMst::LackCostInfo lack;
    mission->CheckCostToDepartQuest(lack);
    // The helper returns true when it has put up a dialog, which means the cost is not covered;
    // hence the negation. Its dialog id may be 0, for a kind without an entry in the table.
    return !MissionUtils::DisplayDialogToLackCost(this, lackDialogId(lack.kind), lack.kind, lack.title, lack.message);
}

void QuelhunListScene::missionStart() {
    // Set before the branch, so the id is in place whichever scene comes next.
    UserState::shared()->setLastMissionID(_chosenMissionId);
    if (MissionDeckTermsMstList::shared()->IsNeedDualPartyEditMission(_chosenMissionId)) {
        // This scene's own id is passed along to the dual editor; the other route needs only a
        // scene number.
        changeScene(DualPartyEditScene::Create(SCENE_ID));
        return;
    }
    changeScene(HELPER_LIST_SCENE_ID);
}

// ---------------------------------------------------------------- visibility and answers

void QuelhunListScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    // The first showing comes before initialize, so there is no confirmed choice to act on yet.
    if (!isInitialized()) return;
    if (_confirmResult == DIALOG_REFILL) {
        ShopUseInfo* use = ShopUseInfo::shared();
        // The shared record is filled in before the request is created. The amount comes from
        // master data, so the price isn't fixed here.
        use->setUseType(REFILL_USE_KIND);
        use->setAmount(DefineMstList::shared()->getRecoverQuelhunOrbDiaCnt());
        use->setSubAmount(0);
        accessPhp(new ShopUseRequest(), true);
        // Marks the next answer as the refill's; without it checkConnectResult could not tell it
        // from the answer to the entry request.
        _refillSent = true;
    }
    // Yes on the currency shortage acts as No: the list stays and takes the next tap.
    _confirmResult = -1;
}

// What the first showing puts up. The framework shows a screen before it is
// initialised, and the initialisation clears the work layers: so this runs
// at the end of initialize, with the music of the area entered from.
void QuelhunListScene::showFirstTime(int entryDungeonId) {
    // If no area matches the entry id, no music is requested here and whatever is playing is left
    // alone.
    if (const AreaMst* area = AreaMstList::shared()->getObject(entryDungeonId)) playBgm(area->getBgmID());
    const NaviCharaMst* navi = NaviCharaMstList::shared()->getMstByScene(NAVI_BACKGROUND_SCENE_ID);
    if (!navi) return;
    HomeBgView::SetupBGToLayerWithNaviCharaMst(BASE_LAYER, navi);
    // Looked up by name so a second mask isn't stacked on the first, and added only in the running
    // state, where the list is drawn over it.
    if (!LayerManager::getInstance()->isExistMask(MASK_NAME) &&
        QuelhunInfo::shared()->getHuntState() == kRunningState) {
        if (GameSprite* mask = setMask(MASK_NAME, BASE_LAYER, MASK_ALPHA)) mask->setLocalZOrder(MASK_Z);
    }
}

bool QuelhunListScene::checkConnectResult() {
    const bool good = GameScene::checkConnectResult();
    if (_refillSent) {
        // Cleared whether or not the refill succeeded, so that a later, unrelated answer can't
        // start the mission.
        _refillSent = false;
        // A refused refill leaves the server's message; the mission waits for the next tap.
        if (good) missionStart();
    }
    // The base class's verdict is passed on unchanged; starting the mission doesn't alter it.
    return good;
}

bool QuelhunListScene::touchBackPressed() {
    // Taken off before the base class handles the step back, and whatever it then returns.
    removeMask(BASE_LAYER);
    return GameScene::touchBackPressed();
}
