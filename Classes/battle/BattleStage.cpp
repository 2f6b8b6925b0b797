// The battle's stage: the background picture and its effects, the units'
// layers, and the scenario's spoken lines written to the message log.
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "lib/anime/BattleAnime.h"
#include "lib/anime/SSAnime.h"
#include "lib/anime/SSAnimeList.h"
#include "master/BattleGroupMst.h"
#include "player/MissionLogInfo.h"
#include "player/UserConfigInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCheck.h"

namespace {

// A darkening asked for with opacity 0 takes this one.
constexpr int kDefaultEventFadeOpacity = 200;
constexpr int kEventFadeLayer = 31;
constexpr float kStartFadeSeconds = 0.2f;
constexpr float kStartFadeDelay = 0.4f;
constexpr float kEventFadeSeconds = 1.2f;
constexpr float kEventFadeDelay = 0.4f;

// A null node counts as not running, so the fade queries below can pass a cover that was already
// removed and simply get false.
bool running(const engine::Node* node) { return node && node->getNumberOfRunningActions() > 0; }

// Takes the member's own reference, so the caller's field is null afterwards and a second call
// does nothing. The holder is reset last: until then it keeps the node alive while the layer
// manager is asked to remove it.
void removeCover(engine::RefPtr<engine::Node>& cover) {
    if (!cover) return;
    cover->stopAllActions();
    LayerManager::getInstance()->removeChild(cover.get(), true);
    cover.reset();
}

// Layer and depth of a background effect by its kind.
constexpr std::pair<int, int> kBgEffectPlacements[] = {{2, 40}, {2, 50}, {7, 40}, {7, 50}};

// Only the newline is replaced: "a\nb" becomes "a<br>b". A text without one comes back unchanged.
std::string withBreakTags(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "<br>";
        else out += c;
    }
    return out;
}

}  // namespace

// Kind 3 gives layer 7 and depth 50. A kind outside the table, such as -1 or 4, takes entry 0:
// layer 2, depth 40.
std::pair<int, int> BattleManager::bgEffectPlacement(int kind) {
    constexpr int count = static_cast<int>(sizeof kBgEffectPlacements / sizeof kBgEffectPlacements[0]);
    return kBgEffectPlacements[kind >= 0 && kind < count ? kind : 0];
}

// --- background

void BattleManager::setBackGround(int bgId, bool withImage, bool withEffect) {
    const BattleBGMst* bg = BattleBGMstList::shared()->getObject(bgId);
    // An unknown id changes nothing: the present picture and its effects stay.
    if (!bg) return;
    const engine::Vec2 pos = bg->getPosPoint();
    const std::string& image = bg->getBgImg();
    // Downloaded data names the file: a path leaving the archive's tree (or
    // an absolute one) would reach the file test and the loader unchecked.
    if (withImage && !image.empty() && CommonUtils::isSafePath(image) && CommonUtils::existsFile(image)) {
        if (engine::Texture2D* texture = CommonUtils::getTextureForLocalCpk(image))
            setBackGround(texture, pos.x, pos.y, 0, 0);
    }
    // This return stands before the removal, so a call for the picture alone leaves the running
    // effects in place.
    if (!withEffect) return;
    removeBgEffect();
    engine::Vec2 origin = pos;
    // Effects are centred on the picture: a position of (0, 100) and a size of 640 x 400 give
    // (320, 300). The size is that of the picture shown now, which is an earlier one if this call
    // set none. With no picture at all the row's bare position is used.
    if (_backGroundSprite) {
        const engine::Size size = _backGroundSprite->getContentSize();
        origin = engine::Vec2(pos.x + size.width / 2, pos.y + size.height / 2);
    }
    const std::string& effects = bg->getBgEffectInfo();
    // The text holds kind:id pairs. "1:20,3:31" starts effect 20 at layer 2, depth 50, and effect
    // 31 at layer 7, depth 50. An entry with no id is skipped and the rest still run.
    for (const std::string& entry : CommonUtils::split(effects, ",")) {
        const std::vector<std::string> fields = CommonUtils::split(entry, ":");
        if (fields.size() < 2) continue;
        const std::pair<int, int> place = bgEffectPlacement(text_numbers::readInt(fields[0]));
        // The row's sounds play whatever its kind; only a sprite animation stays.
        SSAnime* anime = GameUtils::createEffectSpriteStudioID(text_numbers::readInt(fields[1]), origin.x, origin.y,
                                                               place.first, place.second, 0, 0, 1.0f, "");
        if (anime) pushBgEffect(anime);
    }
    if (effects.empty()) return;
    SSAnimeList::shared()->update(1.0f);
    // Must come after the pushes, since it applies the user's setting to the effects held in the
    // list at this moment.
    setBgEffectVisible();
}

void BattleManager::setBackGround(engine::Texture2D* texture, float x, float y, float, float) {
    // Both failure returns come before the old sprite is touched, so a failed load keeps the
    // present picture on the stage.
    if (!texture) return;
    GameSprite* sprite = GameSprite::createWithTexture(texture);
    if (!sprite) return;
    const engine::Size size = sprite->getContentSize();
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setScale(1.0f);
    // x and y name the picture's corner, but the anchor is its middle, so half the size is added:
    // x 10 with a width of 200 puts the centre at 110.
    sprite->setPositionUI(x + size.width / 2, y + size.height / 2);
    // The field: the battle's ground, everything of the battle stands on it.
    sprite->addLayoutMarks(layout_marks::ON_PURPOSE);
    if (_backGroundSprite) LayerManager::getInstance()->removeChild(_backGroundSprite.get(), true);
    _backGroundSprite = sprite;
    LayerManager::getInstance()->addChild(LAYER_BG, sprite);
}

void BattleManager::setBackGround(engine::Sprite* sprite) {
    if (!sprite) return;
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setScale(1.0f);
    // Only a GameSprite is moved to the middle of the canvas; any other sprite keeps the position
    // its caller gave it.
    if (auto* game = dynamic_cast<GameSprite*>(sprite))
        game->setPositionUI(CommonUtils::getGameCanvasWidth() / 2.0f, CommonUtils::getGameCanvasHeight() / 2.0f);
    sprite->addLayoutMarks(layout_marks::ON_PURPOSE);  // the battle's ground, as above
    // The old sprite leaves its layer while the member still points to it; once the member is
    // overwritten, this class has no way to find it.
    if (_backGroundSprite) LayerManager::getInstance()->removeChild(_backGroundSprite.get(), true);
    _backGroundSprite = sprite;
    LayerManager::getInstance()->addChild(LAYER_BG, sprite);
}

void BattleManager::pushBgEffect(SSAnime* anime) {
    // Null is kept out here because the loops over _bgEffects use every entry without a test.
    if (anime) _bgEffects.emplace_back(anime);
}

void BattleManager::removeBgEffect() {
    if (_bgEffects.empty()) return;
    SSAnimeList* list = SSAnimeList::shared();
    // The vector still holds its references during this loop, so each pointer stays valid while
    // the anime list lets go of it. Clearing comes after.
    for (const engine::RefPtr<SSAnime>& anime : _bgEffects) list->removeAnime(anime.get());
    _bgEffects.clear();
}

void BattleManager::setBgEffectVisible(bool visible) {
    for (const engine::RefPtr<SSAnime>& anime : _bgEffects) anime->setVisible(visible);
}

// A setting of 0 only hides the effects. They stay in _bgEffects and can be shown again without
// being created anew.
void BattleManager::setBgEffectVisible() { setBgEffectVisible(UserConfigInfo::shared()->getBackGroundEffect() != 0); }

// --- the units' layers

void BattleManager::changeUnitLayer(int layer, BattleUnit* unit) {
    if (unit) unit->changeFigureLayer(layer);
}

void BattleManager::changeUnitLayer(int layer, BattlePartyList* list) {
    if (!list) return;
    // Goes through the single-unit overload, so a null entry in the list is passed over.
    for (BattleUnit* unit : list->getBattleUnitList()) changeUnitLayer(layer, unit);
}

void BattleManager::changePlayerUnitLayer(int layer) { changeUnitLayer(layer, getPlayerPartyList()); }

void BattleManager::changeEnemyUnitLayer(int layer) { changeUnitLayer(layer, getEnemyPartyList()); }

// --- the message log

void BattleManager::setCMsgLog(const std::string& name, const std::string& text, const std::string& thumbnail,
                               const engine::Rect& rect) {
    // An empty line leaves no entry and uses up no entry number.
    if (text.empty()) return;
    MissionSerifLogInfoList* log = MissionSerifLogInfoList::shared();
    // The list takes the creator's reference.
    auto* entry = new MissionSerifLogInfo();
    const int wave = BattleState::shared()->getBattleOrder();
    entry->setDispWave(wave < 1 ? 1 : wave);
    // Two steps of _turnCnt make one displayed turn, and the display starts at 1: counts 0 to 3
    // show turn 1, 4 and 5 show turn 2.
    const int turn = _turnCnt / 2;
    entry->setDispTurn(turn < 1 ? 1 : turn);
    entry->setName(name);
    entry->setMessage(withBreakTags(text));
    entry->setThumPath(thumbnail);
    entry->setThumRect(rect);
    // The number keeps rising when old entries are dropped, so it is not an index into the log.
    entry->setLogEntryNo(_serifLogEntryNo);
    // The log keeps the newest lines only.
    while (log->getCount() >= SERIF_LOG_MAX) log->removeObject(log->getObject(0));
    // Added after the trimming above, so that the new line cannot push the log past SERIF_LOG_MAX.
    log->addObject(entry);
    ++_serifLogEntryNo;
}

// --- fades

void BattleManager::startFadeOut() {
    // A cover left from an earlier call goes first; otherwise the assignment below would lose
    // track of it while it is still on its layer.
    removeCover(_startFadeCover);
    GameSprite* cover = GraphicUtils::fillRect(
        LAYER_START_FADE, static_cast<float>(CommonUtils::getScreenStartX()),
        static_cast<float>(CommonUtils::getScreenStartY()), static_cast<float>(CommonUtils::getScreenWidth()),
        static_cast<float>(CommonUtils::getScreenHeight()), engine::Color3B::BLACK, 0, 255);
    if (!cover) return;
    // Stored before the animation starts, because both the end callback and isStartFadeAnim look
    // for the cover in this member.
    _startFadeCover = cover;
    GraphicUtils::animFadeIn(cover, [this] { removeCover(_startFadeCover); }, kStartFadeSeconds, kStartFadeDelay);
}

bool BattleManager::isStartFadeAnim() const { return running(_startFadeCover.get()); }

bool BattleManager::eventFadeOut(int opacity) {
    // _eventFadeOpacity doubles as the state: negative means not darkened, 0 or more means
    // darkened or on the way there. A second request is refused, so covers don't pile up.
    if (_eventFadeOpacity >= 0) return false;
    _eventFadeOpacity = opacity == 0 ? kDefaultEventFadeOpacity : opacity;
    _eventFadeCover = GraphicUtils::animFadeOut(kEventFadeLayer, 0, _eventFadeOpacity, kEventFadeSeconds, kEventFadeDelay);
    return true;
}

bool BattleManager::eventFadeIn() {
    if (_eventFadeOpacity < 0) return false;
    // Reset before the cover is looked at, so the dark state ends and the call succeeds even when
    // no cover was created.
    _eventFadeOpacity = -1;
    if (!_eventFadeCover) return true;
    // Ends a darkening that may still be running; otherwise both fades would change the same cover
    // at once.
    _eventFadeCover->stopAllActions();
    GraphicUtils::animFadeIn(_eventFadeCover.get(), [this] { eventFadeDel(); }, kEventFadeSeconds, 0);
    return true;
}

// Runs when the lightening ends. It leaves _eventFadeOpacity alone, as eventFadeIn has already set
// it to -1.
void BattleManager::eventFadeDel() { removeCover(_eventFadeCover); }

bool BattleManager::isEventFadeAnim() const { return running(_eventFadeCover.get()); }
