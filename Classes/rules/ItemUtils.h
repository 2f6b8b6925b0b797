#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"

class ItemBaseMst;
class ItemExplainMstBase;
class UserItemInfo;
class UserItemInfoByFrame;
class UserSphereInfo;

// The rules of what the player owns by common type and master id: records,
// names, owned counts, box frames, room for a gain and sale prices. No state.
class ItemUtils {
public:
    ItemUtils() = delete;

    // Why isIncUserItem said no.
    enum IncReason { INC_OK = 0, INC_OVER_ITEM_MAX = 1, INC_OVER_FRAME = 2 };

    // 11 arms, 20 item, 21 sphere, 22 material, 23 important item; null otherwise.
    static ItemBaseMst* getItemMst(int type, int id);
    static std::string getItemName(int type, int id);
    static std::string getItemName(const UserItemInfo* stack);
    static std::string getItemAbbrName(int type, int id);
    static std::string getItemAbbrName(const UserItemInfo* stack);
    static std::string getItemAbbrName(const UserSphereInfo* sphere);

    static ItemExplainMstBase* selectExplainMst(int type, int id);
    static ItemExplainMstBase* item2ExpainMst(const ItemBaseMst* record);
    static std::string getItemExpainShort(int type, int id);
    static std::string getItemExpainLong(int type, int id);
    static std::string getItemCommnetGettable(int type, int id);

    static int getItemHaveCount(int type, int id);
    static int getItemHaveCountWithFunctionType(int type, int id, int functionType);

    // Whether a unit the player has wears the sphere: equipment left behind
    // by a unit that is gone does not count.
    static bool checkEquipSphere(const std::string& userSphereId);

    // Why a sphere may not be sold or dedicated, as bits.
    enum SphereRefusal { SPHERE_FAVORITE = 1, SPHERE_EQUIPPED = 2, SPHERE_UNSELLABLE = 4 };
    // 0 when the sphere may go; 0 for null.
    static int checkPermitSphereSell(const UserSphereInfo* sphere);
    // The texts of the set bits, favourite first, joined without a gap.
    static std::string getNotPermitAppendMessage(int flags);
    // A sphere id without a master row is neither unsellable, precious nor
    // high rarity: the sale screens then ask nothing of the player.
    static bool checkSellImpossibleSphere(int sphereId);
    static bool checkPreciousSphere(const std::vector<UserSphereInfo*>& spheres);
    static bool checkHighRareSphere(const std::vector<UserSphereInfo*>& spheres);

    // The largest count of one stack; the id plays no part.
    static int getItemMax(int type, int id);
    // Frames of the box for the type: items and materials share one count.
    static int getFrameMax(int type);
    // Pieces per frame; 0 without a master record.
    static int getItemFrameLimit(int type, int id);
    // Frames count pieces take; 0 when the pieces per frame are 0.
    static int getFrameNumFromPossession(int type, int id, int count);
    // Whether add more pieces fit in the summoner's stack and box. reason,
    // when given, receives an IncReason.
    static bool isIncUserItem(int type, int id, int add, int summonerId, int* reason = nullptr);
    // How many of an item may be carried into battle; 0 without its record.
    static int getCarryCnt(int itemId, int functionType);

    // Whether the gain takes the balance past its maximum (64-bit sums).
    static bool checkZodOverflow(int add);
    static bool checkAchievePtOverflow(int add);

    static int getSellZod(const ItemBaseMst* record);
    // Stacks of the type.
    static int getFrameNum(int type);

    // One entry per occupied frame, in stack order.
    static engine::RefVector<UserItemInfoByFrame> convertUserItem2FrameList(const std::vector<UserItemInfo*>& stacks);
    // One entry per stack holding its whole count.
    static engine::RefVector<UserItemInfoByFrame> convertUserItem2EditList(const std::vector<UserItemInfo*>& stacks);
    // The current function type's stack the entry belongs to.
    static UserItemInfo* convertFrame2UserItem(const UserItemInfoByFrame* entry);

    // The item deck editor's "remove" entry and the filter's "all" value.
    static bool isRemoveEditData(int id) { return id == -1; }
    static bool isRemoveFilterData(int value) { return value == -2; }
};
