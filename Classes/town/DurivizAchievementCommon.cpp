/*
 * Turns a reward, given as a common type, an id and a count, into its thumbnail, frame and display
 * name. One table says for each type how the three are made, and the functions look up the row and
 * switch on its kind. Types the table does not list yield null or an empty string, so a new type
 * needs a row, and a new kind needs a case in the matching switch. Ids arrive as text and are read
 * only for item and unit rows.
 */
#include "town/DurivizAchievementCommon.h"

#include <vector>

#include "common/CommonUtils.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "player/UserPointInfo.h"
#include "rules/GameUtils.h"
#include "scene/AchievePointReadout.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"
#include "common/TextNumbers.h"

using namespace engine;

namespace {

using Row = DurivizAchievementCommon::Row;
using Thumb = DurivizAchievementCommon::Thumb;
using Name = DurivizAchievementCommon::Name;
using Frame = DurivizAchievementCommon::Frame;

// Built on the first call and constant from then on, which lets rowOf hand out pointers into it.
// Rows of the Frame and Resource thumbnail kinds must name a picture, because createThumbnail
// passes it on unchecked.
const std::vector<Row>& rows() {
    static const std::vector<Row> kRows = {
        {2, Thumb::Frame, "friend_icon.png", Name::CountText, "FRIEND_POINT", nullptr, Frame::Plain},
        {3, Thumb::Frame, "zod_icon.png", Name::CountText, "ZOD", nullptr, Frame::Plain},
        {4, Thumb::Item, nullptr, Name::Item, nullptr, nullptr, Frame::Item},
        {5, Thumb::Item, nullptr, Name::Item, nullptr, nullptr, Frame::Item},
        {6, Thumb::None, nullptr, Name::Unit, nullptr, nullptr, Frame::None},
        {7, Thumb::Item, nullptr, Name::Item, nullptr, nullptr, Frame::Item},
        {8, Thumb::Resource, "crystal_thum.png", Name::TextXCount, "COMMON_TYPE_DIAMOND", nullptr, Frame::None},
        {9, Thumb::None, nullptr, Name::Empty, nullptr, nullptr, Frame::Plain},
        {12, Thumb::None, nullptr, Name::TextXCount, "KORV_MEDAL", nullptr, Frame::Plain},
        {13, Thumb::Resource, "achievement_p_thum.png", Name::CountText, "ACHIEVE_POINT", nullptr, Frame::Plain},
        {17, Thumb::Resource, "summoner_sp_thum.png", Name::CountTwoTexts, "SUMMONER_TOP_TITLE", "SP_CAP",
         Frame::Plain},
        {20, Thumb::Resource, "summoner_p_thum.png", Name::CountText, "EP3_FRIEND_PT", nullptr, Frame::Plain},
        {21, Thumb::Resource, "exp_summoner_thum.png", Name::CountText, "EP3_SUMMONER_EXP", nullptr, Frame::Plain},
        {22, Thumb::Resource, "exp_summon_thum.png", Name::CountText, "EP3_ELEM_EXP", nullptr, Frame::Plain},
        {23, Thumb::Resource, "exp_weapon_thum.png", Name::CountText, "EP3_ARM_EXP", nullptr, Frame::Plain},
    };
    return kRows;
}

// A row without a text key gives an empty string, and the text manager is not asked.
std::string text(const char* key) { return key ? TextManager::shared()->getText(key) : std::string(); }

// The name, then "x" and the count when more than one.
std::string counted(const std::string& name, int count) {
    // A count of 3 turns "Potion" into "Potionx3"; 1, 0 or a negative count leaves the bare name.
    return count > 1 ? name + "x" + std::to_string(count) : name;
}

}  // namespace

// Goes through the rows in order and returns the first match, so a type listed twice would use its
// earlier row.
const Row* DurivizAchievementCommon::rowOf(int commonType) {
    for (const Row& row : rows())
        if (row.commonType == commonType) return &row;
    return nullptr;
}

// A null id, or text that is not wholly a number, becomes 0, and the lookups then go on with id 0.
int DurivizAchievementCommon::readId(const char* id) {
    int value = 0;
    return id && text_numbers::readWholeInt(id, &value) ? value : 0;
}

// A null result is a normal answer: it covers unlisted types, types with no thumbnail such as 6
// and 9, and a picture whose texture cannot be had. Callers must check before adding the sprite.
GameSprite* DurivizAchievementCommon::createThumbnail(int commonType, const char* id) {
    const Row* row = rowOf(commonType);
    if (!row) return nullptr;
    switch (row->thumb) {
    case Thumb::Frame: return GameSprite::createWithSpriteFrameName(row->picture);
    case Thumb::Resource: {
        Texture2D* texture = CommonUtils::getTextureForResource(row->picture);
        return texture ? GameSprite::createWithTexture(texture) : nullptr;
    }
    case Thumb::Item: return GameUtils::getItemThumbnail(readId(id));
    case Thumb::None: break;
    }
    return nullptr;
}

// The kind decides where the count stands. For type 2 a count of 50 goes in front of the text,
// while type 8 puts "x50" behind it. Type 8 shows "x1" even for a single one, whereas items and
// units go through counted() and drop it.
std::string DurivizAchievementCommon::createPresentName(int commonType, const char* id, int count) {
    const Row* row = rowOf(commonType);
    if (!row) return std::string();
    const std::string n = std::to_string(count);
    switch (row->name) {
    case Name::CountText: return n + text(row->text1);
    case Name::CountTwoTexts: return n + text(row->text1) + text(row->text2);
    case Name::TextXCount: return text(row->text1) + "x" + n;
    case Name::Item: {
        const ItemMst* item = ItemMstList::shared()->getObject(readId(id));
        // An id without a record gives an empty name, with no count left standing alone.
        return item ? counted(item->getName(), count) : std::string();
    }
    case Name::Unit: {
        const UnitMst* unit = UnitMstList::shared()->getObject(readId(id));
        return unit ? counted(unit->getUnitName(), count) : std::string();
    }
    case Name::Empty: break;
    }
    return std::string();
}

// Chosen separately from the thumbnail, so one can exist without the other: type 9 has a plain
// frame but no thumbnail, and type 8 a thumbnail but no frame. For items the frame depends on the
// item's own record.
std::string DurivizAchievementCommon::thumbnailFrameName(int commonType, const char* id) {
    const Row* row = rowOf(commonType);
    if (!row) return std::string();
    switch (row->frame) {
    case Frame::Plain: return PLAIN_FRAME;
    case Frame::Item: {
        const ItemMst* item = ItemMstList::shared()->getObject(readId(id));
        return item ? GraphicUtils::getItemFrameName(item) : std::string();
    }
    case Frame::None: break;
    }
    return std::string();
}

GameSprite* DurivizAchievementCommon::createThumbnailFrame(int commonType, const char* id) {
    const std::string frame = thumbnailFrameName(commonType, id);
    // An empty name means no frame, and it is caught here so that no sprite is looked up under an
    // empty name.
    return frame.empty() ? nullptr : GameSprite::createWithSpriteFrameName(frame);
}

// Passes only the right edge; the drawing and the returned readout come from AchievePointReadout.
DurivizAchievementCommon::Readout DurivizAchievementCommon::drawAchievePointReadout() {
    return AchievePointReadout::draw(READOUT_RIGHT);
}
