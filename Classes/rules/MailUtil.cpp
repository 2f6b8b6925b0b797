/*
 * Turns the mails of the present box into sorted lists, parsed rewards, display names and icons. A
 * mail's reward text holds entries joined by commas, each with parts split by colons;
 * getOneTargetInfo parses one entry, and both the single and the list getter go through it.
 * kRewardTypes drives parsing and naming, while drawThumbnail picks the picture with a type switch
 * of its own, so a new reward type may need changes in both. Mails are read from the shared store
 * and not changed. Icons built by drawFramedIcon stay in the scene's cache under the caller's key.
 */
#include "rules/MailUtil.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/BookMst.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/SummonerMst.h"
#include "master/SwitchMst.h"
#include "master/SystemMst.h"
#include "master/UnitMst.h"
#include "player/UserMailInfo.h"
#include "player/UserState.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/TextManager.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace {

// The parts of an entry a type takes (after the type itself).
enum class Reads { NOTHING, COUNT, ID_AND_COUNT };
// How a type's display name is made.
enum class Naming { RECORD, COUNT_THEN_TEXT, SUMMONER_SP, TEXT_TIMES_COUNT, ARCHIVE, SWITCH };

// textKey is null for RECORD, ARCHIVE and SWITCH, whose branches in createMailName find their text
// elsewhere. A row with any other naming must carry a key, because it is passed to text unchecked.
struct RewardType {
    int type;
    Reads reads;
    Naming naming;
    const char* textKey;
};

// Every reward type the present box knows; any other reads nothing and has
// no name.
constexpr RewardType kRewardTypes[] = {
    {ItemBaseMst::ITEM_TYPE_UNIT, Reads::ID_AND_COUNT, Naming::RECORD, nullptr},
    {ItemBaseMst::ITEM_TYPE_ARMS, Reads::ID_AND_COUNT, Naming::RECORD, nullptr},
    {ItemBaseMst::ITEM_TYPE_ITEM, Reads::ID_AND_COUNT, Naming::RECORD, nullptr},
    {ItemBaseMst::ITEM_TYPE_SPHERE, Reads::ID_AND_COUNT, Naming::RECORD, nullptr},
    {ItemBaseMst::ITEM_TYPE_ELEMENT, Reads::ID_AND_COUNT, Naming::RECORD, nullptr},
    {ItemBaseMst::ITEM_TYPE_IMPORTANT, Reads::ID_AND_COUNT, Naming::RECORD, nullptr},
    {ItemBaseMst::ITEM_TYPE_GOLD, Reads::COUNT, Naming::COUNT_THEN_TEXT, "COMMON_TYPE_ZOD"},
    {ItemBaseMst::ITEM_TYPE_FRIEND_POINT, Reads::COUNT, Naming::COUNT_THEN_TEXT, "COMMON_TYPE_FRIENDPOINT"},
    {ItemBaseMst::ITEM_TYPE_SKILL_POINT, Reads::ID_AND_COUNT, Naming::SUMMONER_SP, "COMMON_TYPE_SP"},
    {ItemBaseMst::ITEM_TYPE_ACHIEVEMENT_POINT, Reads::COUNT, Naming::COUNT_THEN_TEXT, "ACHIEVE_POINT"},
    {ItemBaseMst::ITEM_TYPE_ACTION_POINT, Reads::COUNT, Naming::COUNT_THEN_TEXT, "COMMON_TYPE_ACTION_POINT"},
    {ItemBaseMst::ITEM_TYPE_ARENA_ORB, Reads::COUNT, Naming::COUNT_THEN_TEXT, "COMMON_TYPE_ARENA_ORB"},
    {ItemBaseMst::ITEM_TYPE_RANKING_ORB, Reads::COUNT, Naming::COUNT_THEN_TEXT, "COMMON_TYPE_QUELHUN_ORB"},
    {ItemBaseMst::ITEM_TYPE_DUNGEON_KEY, Reads::COUNT, Naming::COUNT_THEN_TEXT, "COMMON_TYPE_DUNGEON_KEY"},
    {ItemBaseMst::ITEM_TYPE_EXP, Reads::NOTHING, Naming::TEXT_TIMES_COUNT, "COMMON_TYPE_EXP"},
    {ItemBaseMst::ITEM_TYPE_PREMIUM, Reads::COUNT, Naming::TEXT_TIMES_COUNT, "COMMON_TYPE_DIAMOND"},
    {ItemBaseMst::ITEM_TYPE_ARCHIVE_POINT, Reads::ID_AND_COUNT, Naming::ARCHIVE, nullptr},
    {ItemBaseMst::ITEM_TYPE_OTHER, Reads::ID_AND_COUNT, Naming::SWITCH, nullptr},
};

// Null marks an unknown type. The first match wins, so a second row for the same type would never
// be reached.
const RewardType* rewardType(int type) {
    for (const RewardType& t : kRewardTypes) {
        if (t.type == type) return &t;
    }
    return nullptr;
}

std::string text(const char* key) { return TextManager::shared()->getText(key); }

// Callers decide whether a single piece shows its count: records and switches leave it out below
// 2, the other users of this helper show it for any count.
std::string times(int count) { return text("MULTIPLY") + std::to_string(count); }

// The name of the reward's row in its type's table; false without a row.
bool recordName(int type, int id, std::string& name) {
    // Units and arms return from their own cases; the four item tables share this pointer and the
    // exit below. name is left untouched when the row is missing, so the caller has to check the
    // result.
    const ItemBaseMst* item = nullptr;
    switch (type) {
        case ItemBaseMst::ITEM_TYPE_UNIT: {
            const UnitMst* unit = UnitMstList::shared()->getObject(id);
            if (unit) name = unit->getUnitName();
            return unit != nullptr;
        }
        case ItemBaseMst::ITEM_TYPE_ARMS: {
            const ArmsMst* arms = ArmsMstList::shared()->getObject(id);
            if (arms) name = arms->getName();
            return arms != nullptr;
        }
        case ItemBaseMst::ITEM_TYPE_ITEM: item = ItemMstList::shared()->getObject(id); break;
        case ItemBaseMst::ITEM_TYPE_SPHERE: item = SphereItemMstList::shared()->getObject(id); break;
        case ItemBaseMst::ITEM_TYPE_ELEMENT: item = ElementItemMstList::shared()->getObject(id); break;
        case ItemBaseMst::ITEM_TYPE_IMPORTANT: item = ImportantItemMstList::shared()->getObject(id); break;
        default: break;
    }
    if (item) name = item->getName();
    return item != nullptr;
}

GameSprite* frameSprite(const std::string& name) { return GameSprite::createWithSpriteFrameName(name); }

// A picture named by a file of the packed archives when there is one, else
// by a sprite frame.
GameSprite* pictureSprite(const std::string& name) {
    // An empty name ends here, before the archive lookup, and framedIcon then builds the icon
    // without a picture.
    if (name.empty()) return nullptr;
    if (FileManager::shared()->existsInCpk(name)) return GameSprite::init(CommonUtils::getTextureForCpk(name));
    return frameSprite(name);
}

void addCentred(GameSprite* parent, GameSprite* child) {
    // A picture that could not be made is skipped, so the rest of the icon still appears.
    if (!child) return;
    const Size& size = parent->getContentSize();
    // With the anchor in the child's middle, half the parent's size centres it whatever its own
    // size is.
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(size.width / 2, size.height / 2);
    parent->addChild(child);
}

// The frame filter with the picture and the frame centred on it.
GameSprite* framedIcon(GameSprite* picture) {
    // The background is the parent of the other two, so placing or scaling it carries them along.
    // Without it there is nothing to attach to, and this is the one case that gives null.
    GameSprite* filter = frameSprite(GraphicUtils::THUMBNAIL_BACKGROUND);
    if (!filter) return nullptr;
    addCentred(filter, picture);
    addCentred(filter, frameSprite("common_frame.png"));
    return filter;
}

void drawFramedIcon(UICacheOwner* scene, const std::string& image, int layer, float x, float y, float width,
                    float height, const std::string& cacheKey) {
    // Image, size and layer count only when the icon is first built. A later call with the same
    // key reuses the sprite, so a different picture needs a different key.
    GameSprite* icon = scene->getCacheSprite(cacheKey, MailUtil::ICON_CACHE_NAME);
    if (!icon) {
        icon = framedIcon(pictureSprite(image));
        if (!icon) return;
        // A negative width or height skips that scaling call; with both negative the icon keeps
        // its natural size.
        if (width >= 0) icon->setScaleWithWidth(width);
        if (height >= 0) icon->setScaleWithHeight(height);
        LayerManager::getInstance()->addChild(layer, 1, icon);
        scene->setCacheSprite(cacheKey, MailUtil::ICON_CACHE_NAME, icon);
    }
    // Runs for new and cached icons alike, so an icon from the cache moves to its new place.
    icon->setPositionUI(x, y);
}

}  // namespace

// ---------------------------------------------------------------- the box

std::vector<UserMailInfo*> MailUtil::getMailList() {
    std::vector<UserMailInfo*> mails;
    for (UserMailInfo* mail : *UserMailInfoList::shared()) {
        // Nulls are dropped here because the comparison below reads getMailID without a check. The
        // result holds the store's own pointers, not copies.
        if (mail) mails.push_back(mail);
    }
    // The whole unsigned id: ids past 2^31 are newer mails, not older ones.
    std::stable_sort(mails.begin(), mails.end(),
                     [](const UserMailInfo* a, const UserMailInfo* b) { return a->getMailID() < b->getMailID(); });
    return mails;
}

int MailUtil::getUnreadCnt() {
    int unread = 0;
    // The condition is a bool and adds 0 or 1; a null mail adds 0, and receive type 0 is what
    // counts as unread.
    for (const UserMailInfo* mail : *UserMailInfoList::shared()) unread += mail && mail->getReceiveType() == 0;
    return unread;
}

// The id goes in as decimal digits, so each mail has its own key: id 42 gives "present42".
std::string MailUtil::getMailCacheKey(uint64_t mailId) { return "present" + std::to_string(mailId); }

// ---------------------------------------------------------------- rewards

GetMailInfo_t MailUtil::getOneTargetInfo(const UserMailInfo* mail, const std::string& entryText) {
    const std::vector<std::string> parts = CommonUtils::split(entryText, ":");
    // A part the entry does not have reads 0, as an empty one does.
    const auto part = [&parts](size_t i) { return i < parts.size() ? CommonUtils::toInt(parts[i]) : 0; };
    GetMailInfo_t entry;
    entry.type = part(0);
    // The mail's summoner field is the present count of the mail store.
    const int summoner = mail ? mail->getPresentCount() : 0;
    // A summoner value of 0 becomes summoner 1, and so does a null mail.
    entry.summonerId = summoner == 0 ? 1 : summoner;
    const RewardType* type = rewardType(entry.type);
    const Reads reads = type ? type->reads : Reads::NOTHING;
    // The count is the third part even for types that take no id. Of "type:5:3", an ID_AND_COUNT
    // type keeps 5 and 3, while a COUNT type keeps only the 3. A field that is not read stays as
    // GetMailInfo_t set it up.
    if (reads == Reads::ID_AND_COUNT) entry.id = part(1);
    if (reads != Reads::NOTHING) entry.count = part(2);
    return entry;
}

// Gives the first reward only; getItemParamFromTargetInfo gives them all. A null mail passes as
// empty text, so split has to return at least one piece even then for front() to be valid.
GetMailInfo_t MailUtil::getMailInfoFromUserMail(const UserMailInfo* mail) {
    const std::string rewards = mail ? mail->getPresentInfo() : std::string();
    return getOneTargetInfo(mail, CommonUtils::split(rewards, ",").front());
}

std::vector<GetMailInfo_t> MailUtil::getItemParamFromTargetInfo(const UserMailInfo* mail) {
    std::vector<GetMailInfo_t> entries;
    if (!mail) return entries;
    const std::vector<std::string> texts = CommonUtils::split(mail->getPresentInfo(), ",");
    // An empty first piece means the mail carries no rewards; without this test it would be parsed
    // into an entry of type 0.
    if (texts.front().empty()) return entries;
    entries.reserve(texts.size());
    for (const std::string& t : texts) entries.push_back(getOneTargetInfo(mail, t));
    return entries;
}

// The table's naming decides the order of the parts: for a count of 500, COUNT_THEN_TEXT gives the
// number and then the text, while TEXT_TIMES_COUNT gives the text, the multiply sign and then the
// number.
std::string MailUtil::createMailName(int type, int id, int count) {
    const RewardType* t = rewardType(type);
    if (!t) return std::string();
    switch (t->naming) {
        case Naming::RECORD: {
            // A missing row names nothing, not even the count.
            std::string name;
            if (!recordName(type, id, name)) return std::string();
            // A count of 1 or less shows the name alone; a count of 3 adds the multiply sign and
            // 3.
            return name + (count >= 2 ? times(count) : std::string());
        }
        case Naming::COUNT_THEN_TEXT: return std::to_string(count) + text(t->textKey);
        case Naming::SUMMONER_SP: {
            // Id 0 stands for the summoner of the current function type. Without a master row the
            // name part stays empty, but the text and the count are still shown.
            const int summonerId = id == 0 ? UserState::shared()->GetSummonerIDOfNowFunctionType() : id;
            const SummonerMst* summoner = SummonerMstList::shared()->getObject(summonerId);
            const std::string name = summoner ? summoner->getSummonerName() : std::string();
            return name + text(t->textKey) + " " + std::to_string(count);
        }
        case Naming::TEXT_TIMES_COUNT: return text(t->textKey) + times(count);
        case Naming::ARCHIVE: {
            const DefineMstList* define = DefineMstList::shared();
            // The archive ids come from the define table at run time, so they cannot be case
            // labels. getRewardIconFileName tests the same two ids, and a new archive kind needs a
            // branch in both.
            if (id == define->getArchiveIDFame()) return text("COMMON_TYPE_ARCHIVE_POINT") + times(count);
            if (id == define->getArchiveIDQuelhunP()) return text("COMMON_TYPE_QUELHAN_P") + times(count);
            return std::string();
        }
        case Naming::SWITCH: {
            const SwitchMst* row = SwitchMstList::shared()->getObject(id);
            const std::string name = row ? row->getDescription() : std::string();
            return name + (count >= 2 ? times(count) : std::string());
        }
    }
    // Each naming above returns by itself; this line covers a value outside the enum and gives the
    // function a result on every path.
    return std::string();
}

std::string MailUtil::getRewardIconFileName(const GetMailInfo_t& entry) {
    if (entry.type != ItemBaseMst::ITEM_TYPE_ARCHIVE_POINT) return GraphicUtils::getCommonTypeIconFileName(entry.type);
    const DefineMstList* define = DefineMstList::shared();
    if (entry.id == define->getArchiveIDFame()) return "item_thum_400030.png";
    if (entry.id == define->getArchiveIDQuelhunP()) return "item_thum_400110.png";
    // An archive id that matches neither define still gets a picture, although createMailName
    // gives it no name.
    return "secret.png";
}

// ---------------------------------------------------------------- icons

std::string MailUtil::getMailIconFileName(const UserMailInfo* mail) {
    if (!mail) return std::string();
    // Two or more rewards show the treasure box. A single reward, or a mail of type 2 without any,
    // gives an empty name, from which getMailIconGameSprite makes no sprite. Other mails without
    // rewards get the letter picture.
    if (mail->getMailType() == 2 || !mail->getPresentInfo().empty()) {
        return CommonUtils::split(mail->getPresentInfo(), ",").size() >= 2 ? "treasurebox_large.png" : std::string();
    }
    return "mail_large.png";
}

// Null is a normal answer here, for a null mail as well as for one with a single reward, so
// callers must check it.
GameSprite* MailUtil::getMailIconGameSprite(const UserMailInfo* mail) {
    const std::string icon = getMailIconFileName(mail);
    if (icon.empty()) return nullptr;
    return framedIcon(frameSprite(icon));
}

void MailUtil::drawThumbnail(UICacheOwner* scene, const GetMailInfo_t& entry, int layer, float x, float y,
                             float width, float height, const std::string& cacheKey) {
    if (!scene) return;
    switch (entry.type) {
        case ItemBaseMst::ITEM_TYPE_UNIT:
        case ItemBaseMst::ITEM_TYPE_ARMS:
        case ItemBaseMst::ITEM_TYPE_ITEM:
        case ItemBaseMst::ITEM_TYPE_SPHERE:
        case ItemBaseMst::ITEM_TYPE_ELEMENT:
        case ItemBaseMst::ITEM_TYPE_IMPORTANT:
            GraphicUtils::drawCommonThumbnail(scene, layer, 0, x, y, width, height, 0, cacheKey, entry.type, entry.id);
            return;
        case ItemBaseMst::ITEM_TYPE_OTHER: {
            // The entry's id is a switch id, and the row decides the picture. Without a row
            // nothing is drawn.
            const SwitchMst* row = SwitchMstList::shared()->getObject(entry.id);
            if (!row) return;
            // The book is found by the switch it needs, so the entry's id is passed and not the
            // row's icon id.
            if (row->getSwitchType() == 43) {
                GraphicUtils::drawBookThumbnail(scene, layer, 0, x, y, width, height, 0, cacheKey,
                                                BookMstList::shared()->getMstWithNeedSwitchInfo(entry.id));
                return;
            }
            const IconMst* icon = IconMstList::shared()->getObject(row->getIconID());
            // A missing icon row passes an empty image name, which leaves the background and frame
            // without a picture.
            drawFramedIcon(scene, icon ? icon->getImageName() : std::string(), layer, x, y, width, height, cacheKey);
            return;
        }
        default:
            // Types outside the cases above land here, known or not, and are drawn from a file
            // name alone.
            drawFramedIcon(scene, getRewardIconFileName(entry), layer, x, y, width, height, cacheKey);
            return;
    }
}
