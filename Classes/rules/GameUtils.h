#pragma once
#include <map>
#include <string>

#include "base/RefVector.h"
#include "base/Types.h"

class EdgeAnime;
class GameAnimeMWNode;
class GameSprite;
class LayoutCache;
class UICacheOwner;
namespace engine {
class Node;
class Touch;
}  // namespace engine
class SSAnime;
class UnitMst;
class UserArmsInfo;
class UserUnitInfo;

// Game-wide helpers of the rules.
// Least form: the sequence loader of frame-sprite animations, the archive
// group binds, the battle random draws, the unit thumbnail and illustration
// names, the count badges, the flashing, the touch rectangles, the helper
// list map and the effect-node creation; the other helpers come with the
// game rules.
class GameUtils {
public:
    GameUtils() = delete;

    // names: sequence files joined by ":". The first goes under id, each later
    // one under the lowest free id from 101; stops at an empty name or one the
    // archives do not hold. Returns how many were added.
    static int addEdgeAnimeCgs(EdgeAnime* anime, const std::string& names, int id, int afterMode);

    // A sprite-animation player of the project file's animation at UI (x, y)
    // on the layer, its project registered under key (the file's name when
    // empty). Null for a missing file, or when the same request already waits
    // to start. Least form: the full effect helpers come with the game rules.
    static SSAnime* createEffectSpriteStudio(const std::string& file, const std::string& animation, float x, float y,
                                             int layer, int z, int loop, int delay, float scale,
                                             const std::string& key = "");

    // The battle stream: srand48/lrand48, one process-wide 48-bit state that
    // nothing else draws from, so a seed replays a fight. Each draw takes one
    // lrand48 value; the remainder reduction keeps the device's modulo bias.
    static int getBattleRandom(int a, int b);
    static int getBattleRandom(int n);
    static float getBattleRandomForFloat(float a, float b);
    static bool judgeBattlePercent(float percent);
    // Seeds and returns the fifth draw (the caller's first is the sixth);
    // with UserState's fixed seed set, returns it and leaves the stream.
    static long initBattleRandom(long seed);
    static long initBattleRandom();

    // Mission kinds, by the root of the mission's area chain or its row
    // (GameUtilsMission.cpp); false for a mission or area without a row.
    static bool isNormalMission(int missionId);
    static bool isDimentionMission(int missionId);
    static bool isLaboratoryMission(int missionId);
    static bool isQuelhunMission(int missionId);
    static bool isTrialMission(int missionId);
    // The mission's music file; empty without the mission or the sound.
    static std::string getMissionNormalBgm(int missionId);
    static std::string getMissionBossBgm(int missionId);
    // The last result's drop entries of the kind, each "kind:id:count,".
    static std::string getMissionDropInfoWithCommonType(int kind);

    // Whether a unit or guest with the id stands in a deck of the kind
    // (spare is not read). The short forms use the current function type.
    static bool isDeckUnit(const std::string& userUnitId, int deckKind, int spare, int number);
    static bool isDeckUnit(const std::string& userUnitId);
    // The same counting only the deck in use.
    static bool isCurrentDeckUnit(const std::string& userUnitId, int deckKind, int spare, int number);
    static bool isCurrentDeckUnit(const std::string& userUnitId);
    // In a party of the function type or an arena party.
    static bool checkEvoContainDeck(const std::string& userUnitId);

    // Whether add more of a possession kind still fit under its maximum
    // (64-bit sums); b is the item id of the item kinds, c a summoner.
    static bool checkLimitCnt(int kind, int add, int b = 0, int c = 1);
    // Forgets every new-unit mark of this run.
    static void newFlgDownAll();

    // The summoners' pseudo user unit ids: "-1" to "-3" are summoners 1 to 3;
    // any other text gives 0, any other id the empty text.
    static int convertUserUnitIDToSummonerID(const std::string& userUnitID);
    static std::string convertSummonerIDToUserUnitID(int summonerID);
    // A unit record from a unit row (released at the end of the frame
    // unless retained): user unit id "0", the row's maximum level and
    // status when atMax, else the level and the growth formula; QB and SQB
    // level 1; sphere slots the row's extra slots + 1. Null without a row.
    static UserUnitInfo* copyUnitInfo(const UnitMst* unitRow, bool atMax, int level);
    // One of the player's arms as a summoner's unit record: the summoner's
    // user unit id, the arms' ids, level, experience, status, QB and SQB
    // levels, receive date and the arms skills equipped on it for function
    // type 1 (UserUnitInfo::createFromUserArms). Null for null.
    static UserUnitInfo* copyUnitInfo(UserArmsInfo* userArms);
    // The arms that summoner |summonerID| wields for the function type as
    // such a record; null when the summoner's entry or its arms is missing.
    static UserUnitInfo* copyUnitInfo(int functionType, int summonerID);

    // Archive groups of the resource table: true when every listed archive
    // file exists (missing ones are skipped); false with an empty table.
    static bool groupBindCpkAsync(const std::string& groupName, bool lasting);
    static bool groupBindCpk(const std::string& groupName);
    static bool lastingGroupBindCpk(const std::string& groupName);
    static void groupUnbindCpk(const std::string& groupName);
    static void groupBindWait();

    // Rebuilds BannerLinkInfoList from the banner table: every row for all
    // platforms or for this one, ordered by its display order (table order
    // among equals). Both link screens get the same list: the kind text they
    // pass selects nothing (GameUtilsBanner.cpp).
    static void createBannerLinkInfoList(const std::string& spare = "");
    // Nothing: the outside community service's clipboard hand-over does not exist here.
    static void copyClipBoardForLobi();

    // "unit_ills_thum_<id>.png", or "unit_ills_thum_<id>_<kind>.png" for a kind other than 0.
    static std::string getUnitThumImage(int unitId, int kind);
    static std::string getUnitThumImage(int unitId) { return getUnitThumImage(unitId, 0); }
    // "unit_ills_<prefix>_<id>.png", or "..._<id>_<kind>.png" for a kind other than 0.
    static std::string getUnitIllsImage(int unitId, const std::string& prefix, int kind);
    static std::string getUnitIllsImage(int unitId, const std::string& prefix) {
        return getUnitIllsImage(unitId, prefix, 0);
    }
    // The same under "image/ui/unit/", where the archives keep the illustrations.
    static std::string getUnitIllsImageFromResource(int unitId, const std::string& prefix);

    // --- count badges (GameUtilsScreen.cpp): one sprite and number pair per
    // shown text, cached under (name, text); above 99 the text is "99+"
    static constexpr const char* COUNT_BADGE = "count_badge";
    static void drawCountBadge(UICacheOwner* scene, const std::string& name, int layer, int z, float x, float y,
                               int count);
    static void drawCountBadge(UICacheOwner* scene, int layer, int z, float x, float y, int count) {
        drawCountBadge(scene, COUNT_BADGE, layer, z, x, y, count);
    }
    // Hides the pairs of "1" to n (not the capped one).
    static void clearCountBadge(UICacheOwner* scene, const std::string& name, int n);

    // --- flashing: forever wait, fade out, fade in; the sprite is listed in
    // both lists (either may be null) unless restarting
    using FlashList = engine::RefVector<engine::Node>;
    static void setAnimeFlashing(engine::Node* sprite, FlashList* listA, FlashList* listB, float fade, float wait,
                                 bool restart);
    static void setAnimeFlashing(engine::Node* sprite, FlashList* listA, FlashList* listB, bool restart) {
        setAnimeFlashing(sprite, listA, listB, getAnimeFlashFadeTime(), getAnimeFlashWaitTime(), restart);
    }
    static float getAnimeFlashFadeTime() { return 0.7f; }
    static float getAnimeFlashWaitTime() { return 0.3f; }

    // --- touch rectangles: a UI point shifted by the screen's start offsets,
    // both ends of the rectangle included
    static engine::Vec2 getTouchPoint(engine::Touch* touch);
    static bool isTouchRect(const engine::Vec2& point, float x, float y, float width, float height);
    static bool isTouchRect(const engine::Vec2& point, const LayoutCache* slot);
    static bool isTouchRect(engine::Touch* touch, const LayoutCache* slot);

    // --- helper lists: "kind:value" entries joined by ","; kinds 1 and 2
    // as they are, the n-th kind 10 under 10 + n; keys 1, 2, 3, 10, 11 and
    // 12 that stay missing get "0"
    static void castReinInfoAtMapData(std::map<int, std::string>& map, const std::string& text);

    // --- effect nodes (GameUtilsEffect.cpp): the file text is the package
    // and an optional trigger joined by ","; null when the package is not in
    // the archives. The node plays on the layer, listed with the effect
    // nodes, and leaves both when it ends.
    static GameAnimeMWNode* createEffectMirnWisp(const std::string& fileText, float x, float y, int layer, int delay,
                                                 float scale, bool flipX, bool flipY, const engine::Vec3& rotation,
                                                 int z);
    static GameAnimeMWNode* createEffectMirnWisp(const std::string& fileText, float x, float y, int layer, int delay,
                                                 float scale) {
        return createEffectMirnWisp(fileText, x, y, layer, delay, scale, false, false, engine::Vec3(), 0);
    }
};
