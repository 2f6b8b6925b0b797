#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "master/MstRecord.h"

// The world map: a tree of areas (worlds at the top, dungeons holding the
// missions at the leaves), the mask pictures laid over areas.

#define TV2_AREA_FIELDS(X)                              \
    X(VAL, int, AreaID, "VjCY7rX4")                     \
    X(VAL, std::string, Name, "V84mzqoX")               \
    X(VAL, int, AreaType, "3v1qg7Uj")                   \
    X(VAL, int, ParentAreaID, "4RnIaUq5")               \
    X(VAL, int, DispOrder, "XuJL4pc5")                  \
    X(VAL, int, DispType, "X4mIT5Lc")                   \
    X(ROW, std::string, Img, "b5VveUd8")                \
    X(KEEP, std::vector<std::string>, Images, "")       \
    X(KEEP, std::string, ExtraText1, "")                \
    X(ROW, std::string, BannerImg, "1gDkL6XR")          \
    X(KEEP, std::vector<std::string>, BannerImages, "") \
    X(VAL, int, BgmID, "k7Lf0jTt")                      \
    X(POINT, engine::Vec2, Pos, "muaow3W2")             \
    X(POINT, engine::Vec2, ImgPos, "0I4MtuDa")          \
    X(VAL, std::string, ExtraText2, "f73FMZua")         \
    X(ROW, std::string, ArrowInfo, "a91ecjh7")          \
    X(KEEP, std::vector<int>, LinkAreaIDs, "")          \
    X(ROW, std::string, TermsInfo, "9bpFf3Ut")          \
    X(KEEP, int, TermsType, "")                         \
    X(KEEP, std::vector<int>, TermsIDs, "")             \
    X(VAL, int, ExtraInt1, "HSRhkf70")                  \
    X(VAL, std::string, ReleaseSwitchText, "43sXhoyB")  \
    X(VAL, std::string, HideSwitchText, "75AdZYih")     \
    X(VAL, int, ScheduleID, "UYJk1GR4")                 \
    X(VAL, std::string, Description, "qp37xTDh")

#define TV2_AREA_MASK_FIELDS(X)                         \
    X(VAL, int, MaskID, "0F7DRYqi")                     \
    X(VAL, std::string, ExtraText1, "4YWb7KNB")         \
    X(VAL, int, AreaID, "VjCY7rX4")                     \
    X(VAL, int, ExtraInt1, "9g5Nc1G0")                  \
    X(VAL, int, DispOrder, "XuJL4pc5")                  \
    X(VAL, std::string, Image, "b5VveUd8")              \
    X(POINT, engine::Vec2, Pos, "W3HReq9S")             \
    X(POINT, engine::Vec2, Pos2, "U8z6Ftu9")            \
    X(APPEND, std::vector<int>, IdList, "HSRhkf70")     \
    X(VAL, std::string, ReleaseSwitchText, "43sXhoyB")  \
    X(VAL, std::string, Description, "qp37xTDh")

// One area of the world map. Area types: 2 world; 3, 6, 7 areas of a
// world's area select (3 a story area); 100 a dungeon; 1, 4, 5, 101 other
// kinds the dungeon search walks. Display types: 2 story quest with a
// condition window, 4 key quest, 6 ranking event, 99 left out of the
// last-main-story test.
class AreaMst : public engine::Ref {
    TV2_MST_FIELDS(AreaMst, TV2_AREA_FIELDS)
    // An arrow between two mission plates of the dungeon map.
    struct AreaMstArrowInfo {
        int from = 0;
        int value = 0;  // carried with the arrow, not read here
        int to = 0;
        bool operator==(const AreaMstArrowInfo& o) const { return from == o.from && value == o.value && to == o.to; }
    };
    struct DispType {
        explicit constexpr DispType(int v) : value(v) {}
        int value;
    };
    static constexpr int AREA_TYPE_WORLD = 2;
    static constexpr int AREA_TYPE_STORY = 3;
    static constexpr int AREA_TYPE_DUNGEON = 100;
    static constexpr int DISP_TYPE_STORY_CONDITION = 2;
    static constexpr int DISP_TYPE_KEY_QUEST = 4;
    static constexpr int DISP_TYPE_QUELHUN = 6;
    static constexpr int DISP_TYPE_NOT_LAST_STORY = 99;

    bool IsInAreaType(int type) const { return m_AreaType == type; }
    bool IsInDispType(DispType type) const { return m_DispType == type.value; }

    // The "," pieces replace the list.
    void setImg(const std::string& text);
    void setBannerImg(const std::string& text);
    // Banner picture n (0 the banner, 1 its second picture), "" past the list.
    std::string getBannerImg(int index) const;
    // Arrows "from:value@to" joined by ","; a text not in that form gives no
    // arrow, and its non-empty pieces are appended to the link ids instead.
    void setArrowInfo(const std::string& text);
    // list receives the arrows of text; false (list emptied) when any piece
    // is not in arrow form.
    static bool ParseArrowInfo(std::vector<AreaMstArrowInfo>& list, const std::string& text);
    const std::vector<AreaMstArrowInfo>& getArrows() const { return _arrows; }
    // "type,a@id:a@id...": the type and the ids other than 0. An empty text
    // or one of a single piece changes nothing.
    void setTermsInfo(const std::string& text);

    // --- image names (out is left as it was where a rule says so) ---
    // Area 2 with an image: the first image; else out is untouched.
    void MakeDimentionTopBGImageName(std::string& out) const;
    // Area 2 with two images: the second; else out is untouched.
    void MakeDimentionTopBGSSPackName(std::string& out) const;
    // A world with two banner images: the first (the second); else empty.
    void MakeWorldVisionImageName(std::string& out) const;
    void MakeWorldLabelImageName(std::string& out) const;
    // The first banner image, or empty.
    void MakeBannerImageNameOfDimentionQuest(std::string& out) const;
    // The second banner image, or empty.
    void MakeBannerLabelImageNameOfDimentionStoryQuest(std::string& out) const;
    // The second banner image of a story area (type 3) of display type 2, or empty.
    void MakeWindowTitleImageNameOfStoryQuestCondition(std::string& out) const;
    // The second banner image of a key quest (display type 4), or empty.
    void MakeKeyImageNameOfKeyQuest(std::string& out) const;

private:
    std::vector<AreaMstArrowInfo> _arrows;
};

// "F_AREA_MST": areas by id. Parent chains come from downloaded rows, so
// every walk up a chain stops at an area it has already visited; lists
// visit the areas by ascending id and sort stably, so the same rows give
// the same lists on every run.
class AreaMstList : public MstMapTable<AreaMstList, int, AreaMst> {
    TV2_MST_TABLE(AreaMstList, "F_AREA_MST", "vj6fEsg7")
    static int recordKey(const AreaMst& r) { return r.getAreaID(); }
    using MstMapTable::addObject;
    // Takes over the caller's reference.
    void addObject(AreaMst* record) { storeRecord(record); }

    // The area at the top of the parent chain of areaID (parent 0 ends it);
    // null when a link is missing. A chain that loops ends at the first area
    // seen again.
    AreaMst* getRootArea(int areaID) const;
    // The world's music; 0 for an id not in the table.
    int GetBGMIDOfWorld(int worldID) const;
    // The last area of areaID's parent chain that is in the table (a
    // dungeon's world); 0 for an id not in the table.
    int GetWorldIDByAreaID(int areaID) const;
    // The first area of type 3, 6 or 7 on areaID's chain, areaID itself
    // first; null when the chain leaves the table or comes back on itself.
    AreaMst* GetDungeonAreaMst(int areaID) const;
    // Stable: equal display orders keep their order.
    void SortDispOrder(engine::RefVector<AreaMst>& list, bool ascending) const;

    // --- lists of the areas offered now: the hide condition not holding,
    // the release condition holding, the schedule open. Defined in
    // player/QuestMapListings.cpp (they read the player's switches and
    // schedules). ---
    // By ascending id.
    engine::RefVector<AreaMst> getListWithAreaType(int type) const;
    // Of the type under parentID, by ascending display order.
    engine::RefVector<AreaMst> getActiveList(int type, int parentID) const;
    // The union over the types, by ascending display order.
    engine::RefVector<AreaMst> getActiveList(const std::vector<int>& types, int parentID) const;
    // Some ranking-event area (display type 6) has its schedule open.
    bool isExistQuelhun() const;
    // Whether area is the last offered dungeon of its story area by display
    // order (dungeons of display type 99 left out).
    bool IsLastMainStoryDungeonQuest(const AreaMst* area) const;
    // The offered worlds; before hero meets heroine only those the
    // summoner's quest extension rows name, when it has any.
    void MakeActiveAreaMstListOfWorld(engine::RefVector<AreaMst>& out, int summonerID) const;
    void MakeActiveAreaMstListOfAreaSelect(engine::RefVector<AreaMst>& out, int worldID) const;
    // Appends the dungeons below areaID depth first (a dungeon itself when
    // areaID is one); an area met twice is not entered again.
    void MakeActiveAreaMstListOfTypeMissionList(engine::RefVector<AreaMst>& out, int areaID) const;
};

using AreaMstResponse = AreaMstList::Reader;

// One mask picture over an area.
class AreaMaskMst : public engine::Ref {
    TV2_MST_FIELDS(AreaMaskMst, TV2_AREA_MASK_FIELDS)
};

// "F_AREA_MASK_MST": masks in file order.
class AreaMaskMstList : public MstVectorTable<AreaMaskMstList, AreaMaskMst> {
    TV2_MST_TABLE(AreaMaskMstList, "F_AREA_MASK_MST", "K7whs0vk")
    // The area's masks in file order.
    engine::RefVector<AreaMaskMst> getListAtAreaID(int areaID) const;
};

using AreaMaskMstResponse = AreaMaskMstList::Reader;
