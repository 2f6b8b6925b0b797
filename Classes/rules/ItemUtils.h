#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"

class ItemBaseMst;
class ItemCreateCostInfo;
class RecipeMst;
class SphereItemMst;
class ItemExplainMstBase;
class UserItemInfo;
class UserItemInfoByFrame;
class UserSphereInfo;

// The rules of what the player owns by common type and master id: records,
// names, owned counts, box frames, room for a gain and sale prices; the
// item and sphere lists' sorts and filters; the crafting checks. No state.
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
    // Pieces a trial counts on top of the held stacks, by (type, item id,
    // summoner id); the stores themselves are left as they are.
    using PendingItems = std::map<std::tuple<int, int, int>, long long>;
    // Whether add more pieces fit in the summoner's stack and box. reason,
    // when given, receives an IncReason.
    static bool isIncUserItem(int type, int id, int add, int summonerId, int* reason = nullptr);
    // The same as if the pending pieces had been added to the stores first.
    static bool isIncUserItem(int type, int id, int add, int summonerId, int* reason, const PendingItems& pending);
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

    // --- sorting and filtering the item and sphere lists ------------------------
    // Item sort keys 0 kind, 1 rarity, 2 favourite, 3 price, 4 equipment; the
    // last three sort by display order alone.
    static std::string getSortLabelStr(int key);
    static std::string getSortLabelStr();
    static int getSortItemValue(int key, const ItemBaseMst* record);
    static int getSortSphereValue(int key, const SphereItemMst* record, const UserSphereInfo* sphere);
    // Order 1: larger value first, 0: smaller first, ties by the smaller
    // display order; any other order keeps the list. An entry without its
    // master record sorts with the values 0 rather than being lost.
    static std::vector<UserItemInfo*> sortItemList(int key, int order, const std::vector<UserItemInfo*>& stacks);
    static std::vector<UserItemInfo*> sortItemList(const std::vector<UserItemInfo*>& stacks);
    static std::vector<UserSphereInfo*> sortSphereList(int key, int order, const std::vector<UserSphereInfo*>& spheres);
    static std::vector<UserSphereInfo*> sortSphereList(const std::vector<UserSphereInfo*>& spheres);
    // The filter ids the sort screens store.
    static int itemRare2BitFlg(int rare);
    static int sphereType2BitFlg(int category);
    static int sphereRare2BitFlg(int rare);
    static int sphereFavorite2BitFlg(int favorite);
    // The entries whose filter ids are all off; those without a master record
    // go. The stored settings are read, never changed.
    static std::vector<UserItemInfo*> filterItemList(const std::vector<UserItemInfo*>& stacks);
    static std::vector<UserSphereInfo*> filterSphereList(const std::vector<UserSphereInfo*>& spheres);
    // Categories 1 to 14; "" for any other.
    static std::string getSphereTypeText(int category);

    // --- crafting --------------------------------------------------------------
    // One material of a recipe: what it is and how many one piece takes.
    class RecipeMaterial : public engine::Ref {
    public:
        RecipeMaterial(int type, int id, int count) : _type(type), _id(id), _count(count) {}
        int getType() const { return _type; }
        int getId() const { return _id; }
        int getCount() const { return _count; }

    private:
        int _type;
        int _id;
        int _count;
    };

    // "type:id[:count]" entries joined by ","; an entry of one part is skipped.
    static engine::RefVector<RecipeMaterial> getRecipeMaterialList(const RecipeMst* recipe);
    // "kind:text:amount" entries joined by ","; an entry of fewer parts is skipped.
    static engine::RefVector<ItemCreateCostInfo> getRecipeCostList(const RecipeMst* recipe);
    static bool canCreateItemSingleMaterial(const RecipeMaterial* material, int pieces);
    static bool canCreateItemSingleMaterialWithFunctionType(const RecipeMaterial* material, int pieces,
                                                            int functionType);
    // Every cost entry is paid in Zod: pieces times the one amount against the
    // Zod held. The whole-recipe checks compare the sum of every entry.
    static bool canCreateItemByCost(const ItemCreateCostInfo* cost, int pieces);
    static bool canCreateItemMultipleMaterialWithCost(const RecipeMst* recipe, int pieces);
    static bool canCreateItemMultipleMaterialWithFunctionType(const RecipeMst* recipe, int pieces, int functionType);
    // The Zod one piece takes: every cost entry's amount added, held inside
    // the int range (the figure the whole-recipe checks compare).
    static int getRecipeZod(const RecipeMst* recipe);
    // The first recipe in ascending id making the material; null when none.
    static RecipeMst* material2Recipe(const RecipeMaterial* material);
    static ItemBaseMst* recipe2ItemMst(int type, const RecipeMst* recipe);
    // The sphere recipe of each entry in order; an entry without one is left out.
    static std::vector<RecipeMst*> userSphere2RecipeList(const std::vector<UserSphereInfo*>& spheres);
    // Temporary spheres carrying each recipe's product and summoner.
    static engine::RefVector<UserSphereInfo> recipe2UserSphereList(const std::vector<RecipeMst*>& recipes);
    // Sphere recipes (type 21) through the sphere list's settings; any other
    // type gives none.
    static std::vector<RecipeMst*> filterRecipeList(const std::vector<RecipeMst*>& recipes, int type);
    static std::vector<RecipeMst*> sortRecipeList(const std::vector<RecipeMst*>& recipes, int type);
    // Queues one crafting request beside any queued before, when something
    // was crafted.
    static void createItemConnectList();
};
