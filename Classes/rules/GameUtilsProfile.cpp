/*
 * Draws the player profile block and the small challenge panel into layout slots looked up by
 * name, and builds or reads the short texts behind them. setProfileInfo loads the sprite sheets,
 * draws the player's own data, then splits the helper text into a map that the summoner and unit
 * drawers read. A piece whose slot is missing from the layout is skipped while the rest is still
 * drawn. The face text ties several methods together: createOwnFaceText writes it, readFaceText
 * parses it and createFaceIconThum picks the thumbnail from its first field.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/MissionMst.h"
#include "master/UnitMst.h"
#include "player/ReinforcementInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameProfileInfo.h"
#include "rules/GameUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/SystemWindow.h"
#include "ui/TagString.h"
#include "ui/TextManager.h"
#include "ui/UICacheList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

constexpr const char* kTag = "GameUtils";
constexpr const char* kCache = "profile";
constexpr const char* kBoldFont = "HiraKakuProN-W6";
constexpr const char* kNumFont = "font/common_num32_font.fnt";
constexpr const char* kNumTexture = "font/common_num32_font.png";
const Color3B kWhite(255, 255, 255);

// Empty until setCommentBalloonMaker stores a callback, so setProfileInfo checks it before
// calling.
GameUtils::BalloonMaker& balloonMaker() {
    static GameUtils::BalloonMaker maker;
    return maker;
}

std::string textOf(const char* key) { return TextManager::shared()->getText(key); }

int numberOf(const std::string& text) { return static_cast<int>(CommonUtils::toInt(text)); }

// The slot moved by the offset; null without the slot.
const LayoutCache* slotOf(UICacheOwner* scene, const std::string& name) { return scene->getCacheLayout(name); }

GameSprite* imageAt(const std::string& frame, int layer, const LayoutCache* slot, const Vec2& offset, int z) {
    // A null slot is accepted so that callers can pass a lookup straight in. A missing slot is
    // silent, while a missing frame is logged below.
    if (!slot) return nullptr;
    GameSprite* sprite = GraphicUtils::drawGameImage(frame, layer, false, slot->rect.origin.x + offset.x,
                                                     slot->rect.origin.y + offset.y, z);
    if (!sprite) ENGINE_LOGW(kTag, "no sprite frame %s", frame.c_str());
    return sprite;
}

// A number of the 32-point font at the slot's left or right end.
BitmapLabelEx* numberAt(int layer, int z, const LayoutCache* slot, const std::string& text, float scale, bool right) {
    if (!slot) return nullptr;
    // The anchor goes with the chosen end: at the right edge it is the text's right side, so
    // longer numbers grow leftwards. A slot at x 100 with width 80 puts a right-hand number's end
    // at 180.
    const float x = slot->rect.origin.x + (right ? slot->rect.size.width : 0);
    return BitmapLabelEx::createV3(layer, z, x, slot->rect.origin.y, text, scale, kNumFont, kNumTexture,
                                   right ? Vec2(1, 1) : Vec2(0, 1), true);
}

// Drawn in the slot's box at a font size of the caller's.
StringLabelList* textIn(int layer, const LayoutCache* slot, const Vec2& offset, const std::string& text,
                        const Color3B& colour, int align, int fontSize, int z) {
    // The null result is passed on to cacheText, which ignores it, so callers need no slot test of
    // their own.
    if (!slot) return nullptr;
    return GraphicUtils::drawString(layer, text, slot->rect.origin.x + offset.x, slot->rect.origin.y + offset.y,
                                    slot->rect.size.width, slot->rect.size.height, colour, align, fontSize, 0, false,
                                    true, z);
}

}  // namespace

std::string GameUtils::createOwnFaceText() {
    // The face comes from the leader of the first deck. No deck, no leader, or a leader whose arms
    // or unit cannot be found gives an empty text.
    UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(0);
    UserPartyInfo* leader = deck ? deck->getLeaderPartyInfo() : nullptr;
    if (!leader) return "";
    const UserTeamInfo* team = UserTeamInfo::shared();
    if (leader->isSummoner()) {
        // A summoner leader holds its number negated in the unit id field, so "-2" becomes
        // summoner 2.
        const int summoner = -numberOf(leader->getUserUnitID());
        const UserArmsInfo* arms =
            SummonerUnitUtils::getSummonerNowArmsInfo(summoner, UserState::shared()->getFunctionType());
        if (!arms) return "";
        // Field order is the contract with readFaceText: summoner, arms id, sex, hair, as in
        // "1,305,0,2,". The trailing comma does no harm there, since nothing past the fourth field
        // is read.
        return std::to_string(summoner) + "," + std::to_string(arms->getArmsId()) + "," +
               std::to_string(team->getSummonerSex()) + "," + std::to_string(team->getSummonerHair()) + ",";
    }
    const UserUnitInfo* unit = UserUnitInfoList::shared()->getObjectWithUserUnitID(leader->getUserUnitID());
    // The leading 10 lies outside the 1 to 3 that createFaceIconThum treats as summoners, so the
    // icon is drawn from the unit table.
    return unit ? "10," + std::to_string(unit->getUnitID()) : "";
}

std::string GameUtils::createLastLoginString(long long lastLoginTime) {
    // A login stamped ahead of our clock counts as just now.
    const long long seconds = std::max(0LL, CommonUtils::getNowUnixTime() - lastLoginTime);
    // Tested from the largest unit down, and the division drops the remainder: 90000 seconds shows
    // 1 day, 7199 shows 1 hour and 59 shows 0 minutes.
    if (seconds >= 86400) return std::to_string(seconds / 86400) + textOf("BEFORE_DAY");
    if (seconds >= 3600) return std::to_string(seconds / 3600) + textOf("BEFORE_HOUR");
    return std::to_string(seconds / 60) + textOf("BEFORE_MINUTES");
}

namespace {

void cacheText(UICacheOwner* scene, const char* name, StringLabelList* text) {
    // Texts are stored under the shared "profile" group by name, so two texts drawn under the same
    // name would compete for one entry.
    if (text) scene->getUICacheList()->setStringLabelList(kCache, name, text);
}

// The summoner slot of the helper list: summoner 1 under key 1 first, then 2.
void drawHelperSummoner(UICacheOwner* scene, const GameProfileInfo& profile, std::map<int, std::string>& helpers,
                        int layer, int z, const Vec2& base) {
    const LayoutCache* slot = slotOf(scene, "summoner_thum");
    if (!slot) return;
    // The slot's origin is relative to the helper block, so the block's corner is added before
    // anything is drawn.
    const Rect r(slot->rect.origin + base, slot->rect.size);
    for (int summoner = 1; summoner <= 2; ++summoner) {
        // operator[] inserts an empty text for a key that is not there, which is why the map is
        // passed as non-const. A number below 1 means this summoner is not set as a helper.
        if (numberOf(helpers[summoner]) < 1) continue;
        int armsId = 0, level = 0, sex = 0, hair = 0;
        if (profile.ownProfile) {
            // On the player's own profile the map value is a user arms id, looked up in the
            // player's own list. Sex and hair are not stored with the arms and come from the team
            // info.
            const UserArmsInfo* arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(helpers[summoner]);
            if (!arms) continue;
            armsId = arms->getArmsId();
            level = arms->getLv();
            sex = UserTeamInfo::shared()->getSummonerSex();
            hair = UserTeamInfo::shared()->getSummonerHair();
        } else {
            // For another player the map value merely shows that the slot is filled. The details
            // sit in the friend list under the negated summoner number, "-1" or "-2".
            const FriendReinforcementInfo* rein = FriendDetailReinforcementInfoList::shared()->getObjectWithUserID(
                profile.userID, "-" + std::to_string(summoner));
            if (!rein) continue;
            armsId = rein->getUnitID();
            level = rein->getUnitLv();
            sex = rein->getSummonerSex();
            hair = rein->getSummonerHair();
        }
        // Summoner 1's picture depends on sex and hair as well as arms, while summoner 2 is looked
        // up by arms alone.
        const ArmsImageMst* image = summoner == 1 ? ArmsImageMstList::shared()->getObject(armsId, sex, hair)
                                                  : ArmsImageMstList::shared()->getObjectByArmsID(2, armsId);
        // The key names the thumbnail, and with "_lv" added it also names the level icon, so the
        // two do not collide.
        const std::string key = std::string(kCache) + (summoner == 1 ? "_hero" : "_heroine");
        GraphicUtils::drawSummonerUnitThumbnail(scene, layer, r.origin.x, r.origin.y, r.size.width, r.size.height,
                                                profile.tagBase + 1, key, image, z);
        UnitUtils::setLvIconNoneBatch(scene, key + "_lv", layer, armsId, level, r.origin.x, r.origin.y,
                                      r.size.width, r.size.height, true, true);
        // There is one slot for both summoners, so the first one that can be drawn ends the
        // search. The free frame below is reached when neither could be.
        return;
    }
    GameSprite* free = imageAt("unit_frame_free.png", layer, slot, base, z);
    // The free frame carries the same tag a thumbnail would, so the slot is found by one tag
    // whether filled or empty. On another player's profile it stays untagged.
    if (free && profile.ownProfile) free->setTag(profile.tagBase + 1);
}

void drawHelperUnits(UICacheOwner* scene, const GameProfileInfo& profile, std::map<int, std::string>& helpers,
                     int layer, int z, const Vec2& base) {
    // Units use map keys 10 to 12 and the same numbers as tag offsets: i = 2 reads helpers[11],
    // draws in "units_2_thum" and is tagged tagBase + 11.
    for (int i = 1; i <= 3; ++i) {
        const std::string name = "units_" + std::to_string(i) + "_thum";
        const LayoutCache* slot = slotOf(scene, name);
        if (!slot) continue;
        const std::string& userUnitId = helpers[9 + i];
        const UserUnitInfo* unit = nullptr;
        // An empty text and "0" both mean that no unit is set, so neither is looked up.
        if (!userUnitId.empty() && userUnitId != "0") {
            // Both lists yield something usable as a UserUnitInfo, so the drawing below does not
            // care whose profile it is.
            unit = profile.ownProfile
                       ? UserUnitInfoList::shared()->getObjectWithUserUnitID(userUnitId)
                       : FriendDetailReinforcementInfoList::shared()->getObjectWithUserID(profile.userID, userUnitId);
        }
        // A unit without a master row has no picture to draw, so it falls back to the free frame
        // just like an empty slot. Past this test both unit and row are non-null.
        const UnitMst* row = unit ? UnitMstList::shared()->getObject(unit->getUnitID()) : nullptr;
        if (!row) {
            GameSprite* free = imageAt("unit_frame_free.png", layer, slot, base, z);
            if (free && profile.ownProfile) free->setTag(profile.tagBase + 9 + i);
            continue;
        }
        const Rect r(slot->rect.origin + base, slot->rect.size);
        // The key contains the slot name, giving each of the three units its own cache entry, such
        // as "profile_units_1_thum".
        const std::string key = std::string(kCache) + "_" + name;
        GraphicUtils::drawUnitThumbnail(scene, layer, z, r.origin.x, r.origin.y, r.size.width, r.size.height,
                                        profile.tagBase + 9 + i, key, row, 0);
        UnitUtils::setLvIconNoneBatch(scene, std::string(kCache) + "_units_" + std::to_string(i) + "_lv", layer,
                                      unit->getUnitID(), unit->getUnitLv(), r.origin.x, r.origin.y, r.size.width,
                                      r.size.height, false, true);
    }
}

}  // namespace

void GameUtils::setCommentBalloonMaker(BalloonMaker maker) { balloonMaker() = std::move(maker); }

// ---------------------------------------------------------------- face icon

GameUtils::FaceText GameUtils::readFaceText(const std::string& faceText) {
    const std::vector<std::string> fields = CommonUtils::split(faceText, ",");
    FaceText face;
    // valid is set once both a kind and an id are present, so an empty or one-field text is
    // reported as unusable.
    if (fields.size() < 2) return face;
    face.valid = true;
    face.kind = numberOf(fields[0]);
    face.id = numberOf(fields[1]);
    // The looks are optional because a unit's text has just two fields: "10,123" reads as kind 10,
    // id 123 and both looks 0.
    face.look1 = fields.size() > 2 ? numberOf(fields[2]) : 0;
    face.look2 = fields.size() > 3 ? numberOf(fields[3]) : 0;
    return face;
}

void GameUtils::createFaceIconThum(const std::string& faceText, UICacheOwner* scene, int layer, int z, float x,
                                   float y, float width, float height, int tag, const std::string& cacheName) {
    const FaceText face = readFaceText(faceText);
    if (!scene || !face.valid) return;
    // For kinds 1 to 3 the id is an arms id and the looks select the picture. For other kinds the
    // id is a unit id and the looks are ignored.
    if (face.kind >= 1 && face.kind <= 3) {
        GraphicUtils::drawSummonerUnitThumbnail(scene, layer, x, y, width, height, tag, cacheName,
                                                ArmsImageMstList::shared()->getObject(face.id, face.look1, face.look2),
                                                0);
        return;
    }
    // An id with no master row draws nothing, so the caller's slot stays empty.
    if (const UnitMst* unit = UnitMstList::shared()->getObject(face.id))
        GraphicUtils::drawUnitThumbnail(scene, layer, z + 1, x, y, width, height, tag, cacheName, unit, 0);
}

// ---------------------------------------------------------------- profile block

void GameUtils::setProfileInfo(UICacheOwner* scene, int z, int layer, int helperLayer, int commentLayer, int faceTag,
                               int /*spare*/, GameProfileInfo profile) {
    if (!scene) return;
    FileManager* files = FileManager::shared();
    // The sheets have to be loaded before the pieces below, which ask for their images by frame
    // name.
    files->loadSpriteFrames("image/ui/common/common.plist", "image/ui/common/common.png");
    files->loadSpriteFrames("colorlabel.plist", "colorlabel.png");
    files->loadSpriteFrames("player.plist", "player.png");
    // Windows and frames stay at z, and what lies on them is drawn one step higher.
    const int n = z + 1;
    const Vec2 none;
    auto slot = [&](const char* name) { return slotOf(scene, name); };

    GraphicUtils::drawSystemWindow(layer, slot("player_info_base"), none, false);
    imageAt("list_plate_line.png", layer, slot("player_info_line"), none, n);

    std::string face = profile.faceText;
    // A player who has not chosen a face gets one made from the deck leader. It is written to both
    // the team info and the user state so that they agree, and the changed flag is raised with it.
    // Another player's missing face is left empty and no icon is drawn.
    if (profile.ownProfile && face.empty()) {
        face = createOwnFaceText();
        UserTeamInfo::shared()->setProfileInfo(face);
        UserState::shared()->setPlayerProfileInfo(face);
        UserTeamInfo::shared()->setProfileChangedFlg(true);
    }
    if (const LayoutCache* s = slot("face_icon_thum"))
        createFaceIconThum(face, scene, layer, n, s->rect.origin.x, s->rect.origin.y, s->rect.size.width,
                           s->rect.size.height, faceTag, "profile_face_icon");

    imageAt("txt_rank.png", layer, slot("rank_icon"), none, n);
    numberAt(layer, n, slot("player_rank_text"), std::to_string(profile.teamLv), 0.875f, true);

    if (profile.playFlg) {
        imageAt("c_label_orange17_play.png", layer, slot("play_date_icon"), none, n);
        // Declared before the text is drawn and alive to the end of the block, so the setting
        // spans the drawing.
        UserFontSetting::CSetting bold(kBoldFont);
        // The slot's id doubles as the font size for this text, so changing it in the layout
        // changes the size of the letters.
        if (const LayoutCache* s = slot("time_info"))
            cacheText(scene, "time_text",
                      textIn(layer, s, none, createLastLoginString(profile.lastLoginTime), Color3B(245, 218, 147), 6, s->id,
                             n));
    }
    if (profile.followFlg) {
        imageAt("c_label_orange17_follow.png", layer, slot("follow_date_icon"), none, n);
        UserFontSetting::CSetting bold(kBoldFont);
        if (const LayoutCache* s = slot("time_info"))
            cacheText(scene, "follow_text", textIn(layer, s, none, profile.followDate, kWhite, 6, s->id, n));
    }
    // The player's own name is not drawn by this block.
    if (!profile.ownProfile) {
        Vec2 nameOffset;
        if (profile.favorite) {
            // The star takes the start of the name slot and the name moves 30 to the right to make
            // room. With the slot at x 40, the star sits at 39 and the name starts at 70.
            imageAt("star_favorite.png", layer, slot("handle_name_text"), Vec2(-1, 1), n);
            nameOffset = Vec2(30, 0);
        }
        // The name was typed by another player, so it goes through escapeText before it reaches a
        // label that understands tags. The comment further down is treated the same way.
        cacheText(scene, "handlename_text",
                  textIn(layer, slot("handle_name_text"), nameOffset, TagString::escapeText(profile.handleName), kWhite, 4, 28, n));
    }

    imageAt("c_label_yellow20_id.png", layer, slot("friend_id_icon"), Vec2(0, -4), n);
    // The ID is text already and starts at the slot's left end, while the follower count is
    // converted and ends at the right.
    numberAt(layer, n, slot("friend_id_text"), profile.friendID, 0.78f, false);
    imageAt("c_label_orange17_followernumber.png", layer, slot("follower_num_icon"), none, n);
    numberAt(layer, n, slot("follower_num"), std::to_string(profile.followerNum), 0.78f, true);

    imageAt("title_icon.png", layer, slot("title_icon"), Vec2(0, 3), n);
    cacheText(scene, "title_text",
              textIn(layer, slot("title_info_text"), Vec2(0, 3), createTitleString(profile.titleText),
                     getTitleColor3B(profile.titleColorID), 4, 20, n));

    // The helper block's layout places its pieces from its own corner.
    const LayoutCache* reinBase = slot("player_rein_base");
    // Without the base slot the offset is zero, and the helper pieces land at their slots' own
    // coordinates.
    const Vec2 base = reinBase ? reinBase->rect.origin : Vec2();
    if (SystemWindow2* frame = GraphicUtils::drawSystemWindow(helperLayer, slot("player_rein_frame"), base, false))
        frame->setLocalZOrder(z);
    // The heading goes well above the frame at z and the decorations at z + 1.
    textIn(helperLayer, slot("player_rein_text"), base, textOf("PLAYER_INFO_REIN_SETTING"), kWhite, 5, 32, z + 10);
    imageAt("player_title_decoration.png", helperLayer, slot("rein_units_deco"), base, n);
    imageAt("c_label_orange20_summoner.png", helperLayer, slot("summoner_color_label"), base, n);
    for (int i = 1; i <= 3; ++i) {
        const std::string label = "units_" + std::to_string(i) + "_color_label";
        imageAt("c_label_orange20_unit" + std::to_string(i) + ".png", helperLayer, slotOf(scene, label), base, n);
    }
    std::map<int, std::string> helpers;
    // The map has to be filled before the two drawers run: they read keys 1 and 2 for summoners
    // and 10 to 12 for units.
    castReinInfoAtMapData(helpers, profile.reinInfo);
    drawHelperSummoner(scene, profile, helpers, helperLayer, n, base);
    drawHelperUnits(scene, profile, helpers, helperLayer, n, base);

    if (!profile.ownProfile) {
        if (const LayoutCache* s = slot("comment_info_frame")) {
            // The balloon has a fixed size and takes just its position from the slot. With no
            // maker set the balloon is left out, but the comment text is still drawn.
            if (balloonMaker()) balloonMaker()(commentLayer, z, s->rect.origin, Size(610, 61));
        }
        if (const LayoutCache* s = slot("comment_info_text"))
            cacheText(scene, "comment_text", textIn(commentLayer, s, none, TagString::escapeText(profile.comment), kWhite, 4, s->id, n));
    }
}

// ---------------------------------------------------------------- challenge panel

void GameUtils::createChallengeSmall(UICacheOwner* scene, int layer, int z, float x, float y, int missionId,
                                     bool showDetail, int detailTag) {
    if (!scene) return;
    // Every piece sits at the panel's corner plus its slot, in whole units.
    auto at = [&](const LayoutCache* s) {
        // The cast cuts off the fraction after adding: x 10.5 with a slot at 20.25 gives 30, not
        // 31. The slot is dereferenced without a test, so callers check it first.
        return Vec2(static_cast<float>(static_cast<int>(x + s->rect.origin.x)),
                    static_cast<float>(static_cast<int>(y + s->rect.origin.y)));
    };
    auto slot = [&](const std::string& name) { return slotOf(scene, name); };
    if (SystemWindow2* window = GraphicUtils::drawSystemWindow(layer, x, y, 435, 260, false)) window->setLocalZOrder(z);
    if (const LayoutCache* s = slot("challenge_small_view_line")) {
        // The line is a texture of its own rather than a sheet frame. It takes its width from the
        // slot, but its thickness is fixed at 2.
        if (Texture2D* line = CommonUtils::getTextureForResourceCpk("image/ui/window/common_window_line.png")) {
            const Vec2 p = at(s);
            GraphicUtils::drawGameSprite(layer, line, p.x, p.y, s->rect.size.width, 2, z);
        }
    }
    // Worked out once, because it decides both the detail button here and the "no challenges" text
    // at the end.
    const bool anyRow = !MissionChallengeMstList::shared()->getObjectList(missionId).empty();
    if (showDetail && anyRow) {
        if (const LayoutCache* s = slot("challenge_small_detail_btn")) {
            const Vec2 p = at(s);
            if (GameSprite* loupe = GraphicUtils::drawGameImage("loupe.png", layer, false, p.x, p.y, z))
                loupe->setTag(detailTag);
        }
    }
    auto stretched = [&](const std::string& frame, const LayoutCache* s) {
        // Takes a null slot so that the loops below can pass lookups directly. It fills the slot's
        // size, whereas the loupe and the plate are drawn without one.
        if (!s) return;
        const Vec2 p = at(s);
        GraphicUtils::drawGameImage(frame, layer, false, p.x, p.y, s->rect.size.width, s->rect.size.height, z);
    };
    if (const LayoutCache* s = slot("challenge_small_plate")) {
        const Vec2 p = at(s);
        GraphicUtils::drawGameImage("quest_txt_challenge.png", layer, false, p.x, p.y, z);
    }
    for (int i = 1; i <= 2; ++i) stretched("list_plate_line.png", slot("challenge_small_line_" + std::to_string(i)));
    for (int i = 1; i <= 3; ++i) {
        const MissionChallengeMst* row = MissionChallengeMstList::shared()->getObject(i, missionId);
        // Rows are matched by number, so a gap leaves its place empty: with rows 1 and 3, the
        // third keeps its own slot and does not move up.
        if (!row) continue;
        // The same flag selects the star and the masking of the text, so the two cannot disagree.
        const bool cleared = UserClearMissionInfoList::shared()->isClearChallenge(missionId, i);
        stretched(cleared ? "quest_star_on.png" : "quest_star_off.png",
                  slot("challenge_small_icon_" + std::to_string(i)));
        if (const LayoutCache* s = slot("challenge_small_label_" + std::to_string(i))) {
            const Vec2 p = at(s);
            GraphicUtils::drawString(layer, maskChallengeText(row->getName(), cleared), p.x, p.y, s->rect.size.width,
                                     s->rect.size.height, kWhite, 4, s->id, 0, false, true, z);
        }
    }
    if (anyRow) return;
    const LayoutCache* s = slot("none_challenge_small_text");
    if (!s) return;
    const Vec2 p = at(s);
    // The label must exist before its size can be corrected, since the correction below measures
    // the drawn text.
    StringLabelList* text = GraphicUtils::drawString(layer, textOf("NONE_CHALLENGE_TEXT"), p.x, p.y, s->rect.size.width,
                                                     s->rect.size.height, kWhite, 5, s->id + 2, 0, false, true, z);
    if (!text) return;
    // The string is copied out before the size changes and set again afterwards, so the label
    // receives its text at the corrected size.
    const std::string shown = text->getString();
    text->setBaseFontSize(getCorrectionFontsize(s, text));
    text->changeString(shown);
}

std::string GameUtils::maskChallengeText(const std::string& text, bool cleared) {
    return CommonUtils::replaceString(text, cleared ? "" : "？", "<", ">");
}
