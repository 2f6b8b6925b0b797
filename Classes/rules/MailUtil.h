#pragma once
#include <cstdint>
#include <string>
#include <vector>

class GameSprite;
class UICacheOwner;
class UserMailInfo;

// One reward of a mail: its common type, the id in that type's table, the
// count and the summoner it is for (1 when the mail names none).
struct GetMailInfo_t {
    int type = 0;
    int id = 0;
    int count = 0;
    int summonerId = 0;
};

// The present box's rules: the mail order, the unreceived count, the reward
// entries of a mail's reward text, their display names, the list icons and
// the reward thumbnails.
class MailUtil {
public:
    MailUtil() = delete;

    // The mails of the box by ascending mail id; equal ids keep store order.
    static std::vector<UserMailInfo*> getMailList();
    // Mails whose receive state is 0.
    static int getUnreadCnt();
    // "present" and the id: the sprite cache group of a mail's row.
    static std::string getMailCacheKey(uint64_t mailId);

    // One "type:id:count" entry; a part the entry lacks reads 0.
    static GetMailInfo_t getOneTargetInfo(const UserMailInfo* mail, const std::string& entryText);
    // The first reward of the mail.
    static GetMailInfo_t getMailInfoFromUserMail(const UserMailInfo* mail);
    // Every reward, in text order; none when the first entry is empty.
    static std::vector<GetMailInfo_t> getItemParamFromTargetInfo(const UserMailInfo* mail);

    static std::string createMailName(int type, int id, int count);
    static std::string getMailName(const GetMailInfo_t& entry) {
        return createMailName(entry.type, entry.id, entry.count);
    }
    // The icon image of an icon reward: the type's, or by archive id for
    // archive points.
    static std::string getRewardIconFileName(const GetMailInfo_t& entry);

    // "treasurebox_large.png" for two or more rewards, "" for one (the row
    // shows its thumbnail), "mail_large.png" for a plain mail.
    static std::string getMailIconFileName(const UserMailInfo* mail);
    // The list icon in its frame, autoreleased; null for an empty icon name.
    static GameSprite* getMailIconGameSprite(const UserMailInfo* mail);

    // The reward's thumbnail on the layer at (x, y), cached on the scene
    // under cacheKey; a width or height below 0 leaves that scale alone.
    static void drawThumbnail(UICacheOwner* scene, const GetMailInfo_t& entry, int layer, float x, float y,
                              float width, float height, const std::string& cacheKey);
    static void drawThumbnail(UICacheOwner* scene, const GetMailInfo_t& entry, int layer, float x, float y,
                              const std::string& cacheKey) {
        drawThumbnail(scene, entry, layer, x, y, -1, -1, cacheKey);
    }
    // The role the framed icon is cached under.
    static constexpr const char* ICON_CACHE_NAME = "ather_icon";
};
