#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "base/Types.h"
#include "rules/GameProfileInfo.h"

class ArmsImageMst;
class ArmsMst;
class BattleMonsterGroupPartsMst;
class BitmapLabelEx;
class EdgeAnime;
class EffectMst;
class FriendReinforcementInfo;
class MissionDeckMst;
class GameAnimeMWNode;
class GameSprite;
class LayoutCache;
class LeaderSkillMst;
class SphereItemMst;
class StringLabel;
class StringLabelList;
class UICacheOwner;
namespace engine {
class Node;
class Scene;
class Sequence;
class SpriteBatchNode;
class Texture2D;
class Touch;
}  // namespace engine
class PetMst;
class SSAnime;
class SSMonsterAnime;
class ReinforcementInfo;
class UnitMst;
class UnitStatusInfo;
class UserArmsInfo;
class UserUnitInfo;

// Game-wide helpers of the rules: the sequence loader of frame-sprite
// animations, the archive group binds, the battle random draws, the shakes,
// flashes and effects by id and by group, the unit thumbnail and
// illustration names, the count badges, signs, sphere icons and number
// labels, the campaign captions, the skill texts and suspend fields, the
// touch rectangles and the helper list map, the titles, the profile card and
// the challenge panel. The profile and card helpers are built in files of their own.
class GameUtils {
public:
    GameUtils() = delete;

    // names: sequence files joined by ":". The first goes under id, each later
    // one under the lowest free id from 101; stops at an empty name or one the
    // archives do not hold. Returns how many were added.
    static int addEdgeAnimeCgs(EdgeAnime* anime, const std::string& names, int id, int afterMode);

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
    // The same for an arms row: the row's summoner's user unit id ("-1" to
    // "-3"), the arms id as unit id, the arms' maximum values or its growth
    // formula at the level, QB and SQB level 1, no sphere slot. Null
    // without a row.
    static UserUnitInfo* copyUnitInfo(const ArmsMst* armsRow, bool atMax, int level);
    // No row of either kind: null (a bare null names neither overload).
    static UserUnitInfo* copyUnitInfo(std::nullptr_t, bool, int) { return nullptr; }
    // One of the player's arms as a summoner's unit record: the summoner's
    // user unit id, the arms' ids, level, experience, status, QB and SQB
    // levels, receive date and the arms skills equipped on it for function
    // type 1 (UserUnitInfo::createFromUserArms). Null for null.
    static UserUnitInfo* copyUnitInfo(UserArmsInfo* userArms);
    // The arms that summoner |summonerID| wields for the function type as
    // such a record; null when the summoner's entry or its arms is missing.
    static UserUnitInfo* copyUnitInfo(int functionType, int summonerID);

    // A support unit as a unit record: its ids, level, status, added points,
    // skill levels, sphere slots, equipment and look (experience 0); the
    // equipment re-read from the player's items unless keepEquipment. Null
    // for null.
    static UserUnitInfo* copyUnitInfo(ReinforcementInfo* support, bool keepEquipment);
    // "-1" is the player's handle name; another summoner its row's name, ""
    // without a row. The sign is dropped.
    static std::string getSummonerUnitName(int summonerId);

    // Display records of a list, new ones in list order.
    static engine::RefVector<UnitStatusInfo> convertToUnitStatusInfo(const engine::RefVector<UserUnitInfo>& units,
                                                                     int mode);
    static engine::RefVector<UnitStatusInfo> convertToUnitStatusInfo(const engine::RefVector<UserArmsInfo>& arms,
                                                                     int mode);
    static engine::RefVector<UnitStatusInfo> convertToUnitStatusInfo(const engine::RefVector<UnitMst>& unitRows);
    static engine::RefVector<UnitStatusInfo> convertToUnitStatusInfo(const engine::RefVector<ArmsMst>& armsRows);
    static engine::RefVector<UnitStatusInfo> convertToUnitStatusInfo(
        const engine::RefVector<ReinforcementInfo>& supports);
    static engine::RefVector<UnitStatusInfo> convertToUnitStatusInfo(
        const engine::RefVector<FriendReinforcementInfo>& supports);
    // Back to the records the display records stand for, found in their
    // stores; one no longer there is left out.
    static engine::RefVector<UserUnitInfo> revertToUserUnitInfo(const engine::RefVector<UnitStatusInfo>& list);
    static engine::RefVector<UserArmsInfo> revertToUserArmsInfo(const engine::RefVector<UnitStatusInfo>& list);
    static engine::RefVector<UnitMst> revertToUnitMst(const engine::RefVector<UnitStatusInfo>& list);
    static engine::RefVector<ArmsMst> revertToArmsMst(const engine::RefVector<UnitStatusInfo>& list);
    static engine::RefVector<ReinforcementInfo> revertToReinforcementInfo(
        const engine::RefVector<UnitStatusInfo>& list);
    static engine::RefVector<FriendReinforcementInfo> revertToFriendReinforcementInfo(
        const engine::RefVector<UnitStatusInfo>& list);

    // A friend's support as a plain support record (released at the end of
    // the frame unless retained); null for null.
    static ReinforcementInfo* copyReinInfoListWithFriendReinInfo(FriendReinforcementInfo* support);
    // One of the player's units as a support record; a summoner also takes
    // the arms skills of the running mission's party and its pet.
    static ReinforcementInfo* copyReinInfoListWithUserUnit(UserUnitInfo* unit, const MissionDeckMst* missionDeck);
    // The support of a party slot: the player's own unit rebuilt from the
    // unit store, else the stored support; another player's on a laboratory
    // mission outside the Quelhun mode from the friend store.
    static ReinforcementInfo* CreateReinforcementInfo(int missionId, const std::string& userId,
                                                      const std::string& userUnitId, int deckKind);
    static bool IsFriendReinforcementInfo(const ReinforcementInfo* support);
    static bool IsPlayerUnitReinforcementInfo(const ReinforcementInfo* support);

    // Archive groups of the resource table: true when every listed archive
    // file exists (missing ones are skipped); false with an empty table.
    static bool groupBindCpkAsync(const std::string& groupName, bool lasting);
    static bool groupBindCpk(const std::string& groupName);
    static bool lastingGroupBindCpk(const std::string& groupName);
    static void groupUnbindCpk(const std::string& groupName);
    static void groupBindWait();

    // Rebuilds BannerLinkInfoList from the banner table: every row for all
    // platforms or for this one and of the kind ("1" official links, "2"
    // recommended apps; the row's first value, 0 for every kind), ordered by
    // its display order (table order among equals). An empty kind takes
    // every kind.
    static void createBannerLinkInfoList(const std::string& kind = "");
    // Nothing: the outside community service's clipboard hand-over does not exist here.
    static void copyClipBoardForLobi();

    // --- skill texts and suspend fields (GameUtilsSkillTexts.cpp)
    // A null row is named by the text of "NO_LEADER_SKILL".
    static std::string getUnitLeaderSkillName(const LeaderSkillMst* leaderSkill);
    static std::string getUnitLeaderSkillName(int unitId);
    // Empty for a null row, a unit without a row or a skill id without one.
    static std::string getUnitLeaderSkillDesc(const LeaderSkillMst* leaderSkill);
    static std::string getUnitLeaderSkillDesc(int unitId);
    // The text of "NO_KORV_BURST" when the skill has no row.
    static std::string getUnitQbSkillName(int unitId);
    static std::string getUnitQbSkillDesc(int unitId);
    // The sphere's passive lines joined by the text of "AND", cut to about
    // maxChars characters with the text of "THREE_DOT".
    static std::string getSpherePassiveDescription(const SphereItemMst* sphere, int maxChars);
    // The cut: past maxChars x 3 bytes, kept up to the last character start
    // within maxChars x 3 - 3 bytes, then the text of "THREE_DOT".
    static std::string shortenPassiveLine(const std::string& text, int maxChars);
    // csv + value + separator; an empty value is written " ".
    static std::string appendSuspendCsv(const std::string& csv, const std::string& value,
                                        const std::string& separator);
    static std::string appendSuspendCsv(const std::string& csv, long long number, const std::string& separator);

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
    // --- picture names and thumbnails (GameUtilsImages.cpp) --------------
    static std::string getUnitAnmImageName(int unitId);
    // "unit_ills_full_<id>[_<kind>].png"; empty without the unit's row.
    static std::string getUnitCutinImage(int unitId, int kind);
    static std::string getUnitCutinImage(int unitId) { return getUnitCutinImage(unitId, 0); }
    // Monsters have no cut-in picture: always empty.
    static std::string getMonsterCutinImage(int monsterId);
    static std::string getPetAnmImageName(int petId);
    static std::string getPetImageName(const std::string& prefix, int petId);
    static std::string getPetSelectImageName(int petId);
    static std::string getPetBreedImageName(int petId);
    static std::string getUnitRaritySecretImage(int rarity);
    // A monster may borrow a unit's look; its own row's names otherwise.
    // Empty without the monster's row.
    static std::string getMonsterAnmImage(int monsterId);
    static std::string getMonsterCgg(int monsterId);
    static std::string getMonsterCgs(int monsterId, int index);
    static std::string getMonsterSpriteStudioName(int monsterId, int index);
    // Frame "attribute_mark_<n>.png" (7 for element 0); a width or height
    // of 0 or more scales that axis to it.
    static GameSprite* getElementIcon(int element, float width, float height);
    static GameSprite* getSmallElementIcon(int element, float width, float height);
    // The full body with its overlay as child; null without a row.
    static GameSprite* createSummonerFullImage(const ArmsImageMst* armsImage);
    static GameSprite* createSummonerImgThum(const ArmsImageMst* armsImage);
    // A thumbnail cut to a party-combo list icon.
    static GameSprite* processingUnitThumforXQBList(GameSprite* sprite);
    static GameSprite* createSummonerListThum(const ArmsImageMst* armsImage);
    static GameSprite* createUnitXQBListThum(int unitId);
    // The element frame with the list icon as child; null without the unit
    // or arms row (the frame is named by it).
    static GameSprite* createUnitXQBListThumWithFrame(int unitId);
    static GameSprite* createSummonerListThumWithFrame(const ArmsImageMst* armsImage);
    // The item's 98 x 98 icon, anchored top left; null without the item or icon row.
    static GameSprite* getImportantItemThumbnail(int itemId);
    static GameSprite* getItemThumbnail(int itemId);
    static GameSprite* getMaterialItemThumbnail(int itemId);

    // --- frame-sprite and sprite animations --------------------------------
    // Animation id to the slot of a row's sequence list; kNoSlot for none,
    // ids outside 1 to 11 slot 0.
    static constexpr int kNoSlot = 99;
    static int getUnitMstAnimeIndex(int animeId);
    static int getMonsterAnimeIndex(int animeId);
    // The row's parameter of the slot for animeId, added as above; nothing
    // without the row or with an empty parameter.
    static int addEdgeAnimeCgs(EdgeAnime* anime, int unitId, int animeId, int afterMode);
    static int addSummonerEdgeAnimeCgs(EdgeAnime* anime, const ArmsImageMst* armsImage, int animeId, int afterMode);
    static int addPetEdgeAnimeCgs(EdgeAnime* anime, const PetMst* pet, int animeId, int afterMode);
    static int addMonsterEdgeAnimeCgs(EdgeAnime* anime, int monsterId, int animeId, int afterMode);
    // The unit's sequences when the monster borrows a unit's look.
    static int addMonsterEdgeAnime(EdgeAnime* anime, int monsterId, int animeId, int afterMode);
    // The builders (GameUtilsAnime.cpp in the battle view, which owns the
    // unit scale and the sprite-animation monster). Not started; null when
    // the row they read is missing.
    static EdgeAnime* getUnitAnime(int layer, int unitId);
    static EdgeAnime* getPetAnime(int layer, int petId);
    static EdgeAnime* getSummonerAnime(int layer, const ArmsImageMst* armsImage);
    static EdgeAnime* getSummonerAnime(int layer, int summonerId, int deck);
    static EdgeAnime* getSummonerAnimeMy(int layer, int armsId);
    static EdgeAnime* createMonsterUnitAnime(int layer, int monsterId, int z, int lookId);
    static EdgeAnime* createMonsterUnitAnimeDead(int layer, int z, int monsterId,
                                                 const BattleMonsterGroupPartsMst* parts);
    static SSMonsterAnime* createMonsterUnitSpriteStudio(int layer, int monsterId, int z);
    static EdgeAnime* createScarecrowAnime(int layer);
    static EdgeAnime* createAnime(int layer, const std::string& image, const std::string& partsSheet,
                                  const std::vector<std::string>& sequences);
    static int addSpriteStudioAnime(SSMonsterAnime* anime, const std::string& projectFile, const std::string& names,
                                    int layer, int animeId, int z);
    static int addSpriteStudioAnime(SSMonsterAnime* anime, int layer, int animeId, int monsterId, int z);

    // --- count badges (GameUtilsScreen.cpp): one sprite and number pair per
    // shown text, cached under (name, text); above 99 the text is "99+"
    static constexpr const char* COUNT_BADGE = "count_badge";
    static void drawCountBadge(UICacheOwner* scene, const std::string& name, int layer, int z, float x, float y,
                               int count);
    static void drawCountBadge(UICacheOwner* scene, int layer, int z, float x, float y, int count) {
        drawCountBadge(scene, COUNT_BADGE, layer, z, x, y, count);
    }
    // Hides the pairs of "1" to n; from 100 on also the capped "99+" pair,
    // which n then covers.
    static void clearCountBadge(UICacheOwner* scene, const std::string& name, int n);
    static void clearCountBadge(UICacheOwner* scene, int n) { clearCountBadge(scene, COUNT_BADGE, n); }

    // --- campaign captions (GameUtilsCampaign.cpp): pieces cut from the
    // caption and time sheets, anchored top left, on batches or on a layer
    // Kinds 1 to 12 the campaign words, 100 the piece after a rate of 1 or
    // more, 101 the piece instead of a number, 102 and 103 the brackets;
    // any other an empty rectangle.
    static engine::Rect getCampCaptionRect(int kind);
    // 1 the word before the number, 2 hours, 3 minutes, 4 days.
    static engine::Rect getCampCaptionTimeRect(int type);
    // z -1 keeps the batch's or layer's default order. Null without a batch
    // or a texture.
    static GameSprite* setCampCaption(engine::SpriteBatchNode* batch, int kind, float x, float y, int z);
    static GameSprite* setCampCaption(engine::SpriteBatchNode* batch, int kind) {
        return setCampCaption(batch, kind, 0, 0, 0);
    }
    static GameSprite* setCampCaption(int layer, int kind, engine::Texture2D* texture, float x, float y, int z);
    static GameSprite* setCampCaption(int layer, int kind, engine::Texture2D* texture) {
        return setCampCaption(layer, kind, texture, 0, 0, 0);
    }
    static GameSprite* setCampCaptionTime(engine::SpriteBatchNode* batch, int type, float x, float y, int z);
    static GameSprite* setCampCaptionTime(engine::SpriteBatchNode* batch, int type) {
        return setCampCaptionTime(batch, type, 0, 0, 0);
    }
    static GameSprite* setCampCaptionTime(int layer, int type, engine::Texture2D* texture, float x, float y, int z);
    static GameSprite* setCampCaptionTime(int layer, int type, engine::Texture2D* texture) {
        return setCampCaptionTime(layer, type, texture, 0, 0, 0);
    }
    // The stretched three-piece frame from x, width wide. The batch form
    // adds to the batches (the layer is not read) and needs all three.
    // appear hides the pieces until the caption's appear action shows them.
    static void setCampFrame(int layer, float x, float y, float width, int z, engine::SpriteBatchNode* left,
                             engine::SpriteBatchNode* middle, engine::SpriteBatchNode* right, bool appear);
    static void setCampFrame(int layer, float x, float y, float width, int z, engine::Texture2D* left,
                             engine::Texture2D* middle, engine::Texture2D* right, bool appear);
    // The rate of a campaign kind centred on centreX, its frame on the same
    // layer; a rate of 1 shows nothing.
    static void setCampBonus(int layer, engine::Texture2D* left, engine::Texture2D* middle, engine::Texture2D* right,
                             engine::Texture2D* number, engine::Texture2D* caption, int kind, float rate,
                             float centreX, float y, bool brackets, bool appear);
    // The same with the white (white 1) or black frame, the textures read
    // from the resource archive and held on the layer while the caption is.
    static void setCampBonus(UICacheOwner* scene, int kind, float rate, int layer, float centreX, float y, int white,
                             bool brackets, bool appear);
    // The rate's text: "0", "a/b" for a rate below 1, else the rate itself.
    static std::string getCampRateText(float rate);
    // Days, else hours, else minutes left, the row ending at rightX; nothing
    // for a negative time.
    static void setCampTime(int layer, engine::Texture2D* left, engine::Texture2D* middle, engine::Texture2D* right,
                            engine::Texture2D* number, engine::Texture2D* caption, long long seconds, float rightX,
                            float y);

    // --- touch rectangles: a UI point shifted by the screen's start offsets,
    // both ends of the rectangle included
    static engine::Vec2 getTouchPoint(engine::Touch* touch);
    static bool isTouchRect(const engine::Vec2& point, float x, float y, float width, float height);
    static bool isTouchRect(const engine::Vec2& point, const LayoutCache* slot);
    static bool isTouchRect(engine::Touch* touch, const LayoutCache* slot);
    static bool isTouchRect(engine::Touch* touch, const engine::Rect& rect);
    // True when the sprite's drawn pixel under the UI point is not fully
    // transparent: the sprite is drawn alone into an off-screen target (let
    // go again after the read) and the pixel read back.
    static bool isTouchSpriteEntity(engine::Scene* scene, int layer, engine::Node* sprite, const engine::Vec2& point);
    static bool isTouchSpriteEntity(engine::Scene* scene, int layer, engine::Node* sprite, engine::Touch* touch);

    // --- texts in layout slots
    // White text at the slot moved by (dx, dy), left-aligned, or right-aligned
    // at its right edge; bold draws it in the word font. Null for no slot.
    static StringLabelList* setString(const LayoutCache* slot, int layer, const std::string& text, float dx, float dy,
                                      bool right, int spare, bool bold);
    // Lines the text takes at the label's fixed width (the list's width);
    // a width of 0 counts one line per non-empty piece.
    static int getStringLabelLineCnt(StringLabel* label);
    static int getStringLabelListLineCnt(StringLabelList* list);
    // The font size that fits the text in a slot; a size of 0 or less comes
    // back unchanged.
    static int getCorrectionFontsize(float width, float height, int fontSize, StringLabel* label);
    static int getCorrectionFontsize(const LayoutCache* slot, StringLabel* label);
    static int getCorrectionFontsize(float width, float height, int fontSize, StringLabelList* list);
    static int getCorrectionFontsize(const LayoutCache* slot, StringLabelList* list);

    // --- helper lists: "kind:value" entries joined by ","; kinds 1 and 2
    // as they are, the n-th kind 10 under 10 + n; keys 1, 2, 3, 10, 11 and
    // 12 that stay missing get "0" (the team record's own parse)
    static void castReinInfoAtMapData(std::map<int, std::string>& map, const std::string& text);

    // --- shakes, flashes and appear actions (GameUtilsMotion.cpp) ---------
    // One entry of a shake text: plain (count shakes) or eased (out in
    // seconds, back in seconds2), starting waitFrames on.
    struct ShakeRequest {
        bool eased = false;
        float width = 0, height = 0;
        int count = 1;
        float seconds = 0, seconds2 = 0;
        int waitFrames = 0;
    };
    // a + b kept within int: the tables' frame offsets may be anything.
    static int addFrames(int a, int b);
    // The battle presentation owns the shake effects and installs the maker
    // (registerBattleEffects); without one a shake text adds nothing.
    static void setShakeMaker(std::function<void(const ShakeRequest&)> maker);
    // Entries "offset:type:width:height:count:frames:frames2" joined by ",";
    // types 1 (plain) and 2 (eased) add a shake, others nothing.
    static void createShake(const std::string& shakeText, int baseWait);
    // Every layer of the range runs count random steps, each offset between
    // half the largest and the largest, either way, drawn from the general
    // random source. Missing layers are passed over; count 0 runs nothing.
    static void shakeLayer(int firstLayer, int lastLayer, int maxX, int maxY, int count, float time, bool spare);
    // One eased push by (dx, dy) (mirrored in x with flip) and back.
    static void shakeLayer2(int firstLayer, int lastLayer, float dx, float dy, float timeOut, float timeBack,
                            bool flip);
    // Endless wait, fade out, fade in; without restart the sprite is listed
    // in both lists (again on every call).
    static void setAnimeFlashing(engine::Node* sprite, engine::RefVector<engine::Node>* listA,
                                 engine::RefVector<engine::Node>* listB, float fade, float wait, bool restart);
    static void setAnimeFlashing(engine::Node* sprite, engine::RefVector<engine::Node>* listA,
                                 engine::RefVector<engine::Node>* listB, bool restart);
    // Every sprite of listB flashing again from now, so all flash in step.
    static void resetAnimeFlashing(engine::RefVector<engine::Node>* listA, engine::RefVector<engine::Node>* listB);
    // The new and the ready-to-evolve signs, flashing through the scene's
    // lists, centred at (x + width / 2, y + 7) on the layer (GameUtilsThumLabels.cpp).
    static GameSprite* setNewIcon(UICacheOwner* scene, const std::string& name, int layer, int z, float x, float y,
                                  float width);
    static GameSprite* setReadyEvoIcon(UICacheOwner* scene, const std::string& name, int layer, int z, float x,
                                       float y, float width);
    // The favourite check at (x, y), shown or hidden; only the cache holds
    // it. The two spare numbers are read by nothing.
    static void setFavIcon(UICacheOwner* scene, const std::string& name, int spare, int spare2, bool visible, float x,
                           float y);
    // Shown when the unit is marked favourite; nothing for null.
    static void setFavIcon(UICacheOwner* scene, const std::string& name, int spare, int spare2, UserUnitInfo* unit,
                           float x, float y);
    // The scene's favourite star batch, made on the layer at first use.
    static engine::SpriteBatchNode* getFavUnitIconNode(UICacheOwner* scene, int layer, int z);
    // Icon n's 32 x 32 cell of the sphere icon sheet, ten to a row.
    static engine::Rect getSphereIconRect(int icon);
    // A sprite of the icon on the scene's sphere batch (made on the layer at
    // first use), cached under (name, key), anchored top left.
    static GameSprite* getSphereIconImage(UICacheOwner* scene, const std::string& name, const std::string& key,
                                          int layer, int icon, int z);
    // One equipped-sphere icon at the thumbnail's top right: slot 1 the
    // outer position, any other the inner one.
    static GameSprite* drawEquipSphereIcon(UICacheOwner* scene, const std::string& name, const std::string& key,
                                           int layer, int icon, float x, float y, float width, float height, int z,
                                           int slot);
    // A unit's worn spheres of the set kind; a single sphere always takes
    // the outer position, and a unit of one slot shows one icon only.
    static void setEquipSphereIcon(UICacheOwner* scene, const std::string& name, int layer, UserUnitInfo* unit,
                                   int kind, float x, float y, float width, float height, int z);
    static void setEquipSphere1IconPos(GameSprite* sprite, float x, float y, float width, float height);
    static void setEquipSphere2IconPos(GameSprite* sprite, float x, float y, float width, float height);
    // "X" and the count up to 999, "+" after it from 1000 on when plus is set.
    static BitmapLabelEx* getItemCntLabel(int layer, int z, int count, bool plus);
    static BitmapLabelEx* getItemCntLabel(int layer, int z, int count) { return getItemCntLabel(layer, z, count, false); }
    // The same text (with "+" from 1000 on) in the font, its bottom right
    // 5 inside the right edge.
    static BitmapLabelEx* drawItemCntLabel(int layer, int z, int count, float x, float y, float width,
                                           const std::string& font, const std::string& fontImage);
    // The kind is read by nothing.
    static BitmapLabelEx* getStatusBitmapLabelEx(int layer, int z, const std::string& text, int kind);
    // A status number at the slot, scale 0.8, left- or right-aligned; null
    // without a slot.
    static BitmapLabelEx* setBitNumV3(const LayoutCache* slot, int layer, int value, float dx, float dy, bool right);
    // name + ".png" of the resource archive at the slot moved by (dx, dy).
    static GameSprite* setImage(const LayoutCache* slot, int layer, const std::string& name, float dx, float dy,
                                int z);
    // A rectangle of the batch's texture at the slot moved by (dx, dy).
    static GameSprite* setProfileLabel(const LayoutCache* slot, engine::SpriteBatchNode* batch,
                                       const engine::Rect& rect, float dx, float dy);
    static float getAnimeFlashFadeTime() { return 0.7f; }
    static float getAnimeFlashWaitTime() { return 0.3f; }
    static void setAnimeFlashLight(engine::Node* sprite);
    // Floats up 10 and back for ever; the sprite is listed.
    static void setAnimeFlying(engine::Node* sprite, engine::RefVector<engine::Node>* list);
    // Hide, 1.5 s, show.
    static engine::Sequence* getAppearAction();

    // --- effects by id and by group (GameUtilsEffect.cpp) -----------------
    // Rows of EffectMstList: kind 1 frame sprites, 2 the effects engine, 3
    // sprite animation; any row's sounds are requested. extra is handed on
    // and read by nothing. A request equal to one still waiting is dropped.
    static void playEffect(int layer, int effectId, float x, float y, int delay, int z, int extra, float scale,
                           bool flipX, bool flipY, const engine::Vec3& rotation, const std::string& cacheKey);
    static void playEffect(int layer, int effectId, float x, float y, int delay, int z, int extra, float scale);
    static void playEffect(int layer, int effectId, float x, float y, int delay, int z, int extra);
    static void playScriptEffect(int layer, int effectId, float x, float y, int z, const std::string& cacheKey);
    // A row of EffectGroupMstList: its sounds, its shake and each effect of
    // its list placed on rect1 (jittered), a full-width band at rect2's
    // height or rect2 itself (UI space). spare is read by nothing.
    static void playEffectWithGroupID(int layer, int groupId, const engine::Rect& rect1, const engine::Rect& rect2,
                                      int delay, int z, bool flipAllX, float spare, int extra);
    static void playEffectWithGroupID(int layer, int groupId, const engine::Rect& rect, int delay, int z);
    static void playEffectWithGroupID(int layer, int groupId, const engine::Rect& rect, int delay, int z,
                                      float spare);
    static void playEffectWithGroupID(int layer, int groupId, const engine::Rect& rect1, const engine::Rect& rect2,
                                      int delay, int z);
    static void playEffectWithGroupID(int layer, int groupId, const engine::Rect& rect1, const engine::Rect& rect2,
                                      int delay, int z, bool flipAllX);
    static void playEffectWithGroupID(int layer, int groupId, const engine::Rect& rect, int delay, int z,
                                      float spare, int extra);
    // The row's "offset:sound id" entries (id -1 plays nothing), each
    // delay + offset frames on. Nothing for null.
    static void effectMstPlaySound(const EffectMst* effectMst, int delay);
    // "image,parts sheet,sequence" of the writable directory; null when a
    // name is missing or not a plain relative name.
    static EdgeAnime* createEffectEdgeAnime(const std::string& fileText, int animeId, int layer, float x, float y,
                                            int delay, int z, int extra, float scale);
    // "archive file[,trigger]"; null when the file is not there. Leaves the
    // manager and its layer when it ends.
    static GameAnimeMWNode* createEffectMirnWisp(const std::string& fileText, float x, float y, int layer, int delay,
                                                 float scale, bool flipX, bool flipY, const engine::Vec3& rotation,
                                                 int z);
    static GameAnimeMWNode* createEffectMirnWisp(const std::string& fileText, float x, float y, int layer, int delay,
                                                 float scale);
    // A player of the project file's animation at UI (x, y) on the layer,
    // keyed for the duplicate test; null for a missing file or when the same
    // request still waits to start. Flips make that scale axis -1.
    static SSAnime* createEffectSpriteStudio(const std::string& projectFile, const std::string& animationName,
                                             float x, float y, int layer, int z, int loop, int delay, float scale,
                                             bool flipX, bool flipY, const engine::Vec3& rotation,
                                             const std::string& key);
    static SSAnime* createEffectSpriteStudio(const std::string& projectFile, const std::string& animationName,
                                             float x, float y, int layer, int z, int loop, int delay = 0,
                                             float scale = 1.0f, const std::string& key = "");
    // "project,animation"; the player leaves its list and layer when it ends.
    static SSAnime* createEffectSpriteStudio(const std::string& fileText, float x, float y, int layer, int z,
                                             int loop, int delay = 0, float scale = 1.0f, bool flipX = false,
                                             bool flipY = false, const engine::Vec3& rotation = engine::Vec3());
    // The row's sounds first, whatever its kind; null unless it is of kind 3.
    static SSAnime* createEffectSpriteStudioID(int effectId, float x, float y, int layer, int z, int loop, int delay,
                                               float scale, const std::string& key);
    // No duplicate test, no key.
    static SSAnime* createEffectSpriteStudioPermitMultiple(const std::string& projectFile,
                                                           const std::string& animationName, float x, float y,
                                                           int layer, int z, int loop, int delay, float scale);

    // --- player titles
    // The names of the titles the comma list names, joined without a
    // separator; ids without a title row are skipped.
    static std::string createTitleString(const std::string& titleText);
    // The name of the n-th (from 0) title of the list; empty without one.
    static std::string getTitleString(const std::string& titleText, int n);
    // The colour row's "r,g,b" (each modulo 256); white without a row.
    static engine::Color3B getTitleColor3B(int colourId);

    // --- profile block and challenge panel (GameUtilsProfile.cpp)
    // The comment's speech balloon of another player's profile, at a UI
    // corner on a layer, comes from the story windows above: the launch
    // installs it. Without one the comment is drawn bare.
    using BalloonMaker = std::function<void(int layer, int z, const engine::Vec2& corner, const engine::Size& size)>;
    static void setCommentBalloonMaker(BalloonMaker maker);
    // A face text "kind,id[,look,look]" read: valid with at least two fields;
    // missing looks are 0.
    struct FaceText {
        bool valid = false;
        int kind = 0, id = 0, look1 = 0, look2 = 0;
    };
    static FaceText readFaceText(const std::string& faceText);
    // "kind,id[,look,look]": kinds 1 to 3 a summoner's arms in that look,
    // any other a unit id; nothing with fewer than two fields or an unknown unit.
    static void createFaceIconThum(const std::string& faceText, UICacheOwner* scene, int layer, int z, float x,
                                   float y, float width, float height, int tag, const std::string& cacheName);
    // The card at the scene's layout slots; an own card with an empty face
    // first builds one from the leader of deck 0 and stores it for sending.
    // The time since a login given as a Unix time, in its largest whole unit:
    // days, hours or minutes followed by "BEFORE_DAY", "BEFORE_HOUR" or
    // "BEFORE_MINUTES"; a login in the future is "0" minutes.
    static std::string createLastLoginString(long long lastLoginTime);
    // The own card's face from the leader of party deck 0: a summoner as
    // "n,arms,sex,hair," (n for the user unit id "-n"), a unit as "10,unit
    // id"; empty without a leader.
    static std::string createOwnFaceText();
    static void setProfileInfo(UICacheOwner* scene, int z, int layer, int helperLayer, int commentLayer, int faceTag,
                               int spare, GameProfileInfo profile);
    // The mission's three challenges at (x, y) plus the scene's slots; the
    // parts in "<" ">" masked until cleared.
    static void createChallengeSmall(UICacheOwner* scene, int layer, int z, float x, float y, int missionId,
                                     bool showDetail, int detailTag);
    // Each character between "<" and ">" as "？" until cleared, the brackets dropped.
    static std::string maskChallengeText(const std::string& text, bool cleared);
};
