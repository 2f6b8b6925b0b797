#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/MstShapes.h"
#include "master/MstTable.h"

// The tables that configure the game as a whole: team levels, titles,
// first-time explanations, general events, icons and web links.

#define TV2_TEAM_LV_FIELDS(X)                  \
    X(VAL, int, Lv, "D9wXQI2V")                \
    X(VAL, int, Exp, "d96tuT2E")               \
    X(VAL, int, ActionPoint, "0P9X1YHs")       \
    X(VAL, int, UnitCnt, "g8CTukL1")           \
    X(VAL, int, UnitExtMax, "ofw0Yes9")        \
    X(VAL, int, FriendCnt, "oFQ3mbS6")         \
    X(VAL, int, FriendExtMax, "6zJyI1hK")      \
    X(VAL, int, ArmsCnt, "X5E4w0uv")           \
    X(VAL, int, ArmsExtMax, "LhXRo9c4")        \
    X(VAL, int, ItemFrame, "PCSc5xQ7")         \
    X(VAL, int, ItemFrameExtMax, "1nwSTs6Z")   \
    X(VAL, int, SphereCnt, "9asgvCw4")         \
    X(VAL, int, SphereExtMax, "6xHZznM8")

#define TV2_TITLE_FIELDS(X)                          \
    X(VAL, int, Id, "oebg75U2")                      \
    X(VAL, std::string, Name, "s35idar9")            \
    X(VAL, int, Length, "ncs98mfL")                  \
    X(VAL, std::string, Description, "X6C7WxUB")     \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB")  \
    TV2_MST_SWITCH_TEXT_FIELDS(X)

#define TV2_FIRST_DESC_FIELDS(X)                           \
    X(VAL, std::string, FirstDescId, "5XI73nmh")           \
    X(VAL, std::string, FirstDescName, "1RWEp4At")         \
    X(VAL, int, SceneId, "1BMQW4Xh")                       \
    X(VAL, std::string, SceneParam, "DUksG72f")            \
    X(GET, std::vector<std::string>, FileNames, "wKo1k2SA") \
    X(VAL, int, FileType, "Lx1tHz2Z")                      \
    X(VAL, int, Priority, "yu18xScw")                      \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB")        \
    TV2_MST_SWITCH_TEXT_FIELDS(X)                          \
    X(VAL, int, ScheduleId, "UYJk1GR4")                    \
    X(VAL, std::string, Description, "qp37xTDh")           \
    X(IS, bool, EnableHelpButton, "ya4GQhs8")              \
    X(GET, Timing, Timing, "yHV1b5Ih")

#define TV2_GENERAL_EVENT_FIELDS(X)                  \
    X(VAL, int, EventId, "v80VfcXr")                 \
    X(VAL, int, EventType, "b4D63uav")               \
    X(VAL, std::string, Value, "NW3CIk2A")           \
    X(VAL, int, SceneId, "1BMQW4Xh")                 \
    X(VAL, std::string, Param, "t5R47iwj")           \
    X(VAL, int, Priority, "yu18xScw")                \
    X(VAL, int, ScheduleId, "UYJk1GR4")              \
    X(VAL, std::string, NeedSwitchInfo, "43sXhoyB")  \
    X(VAL, std::string, HideSwitchInfo, "75AdZYih")

#define TV2_ICON_FIELDS(X)                       \
    X(VAL, int, IconId, "TMc8k5uF")              \
    X(VAL, std::string, Title, "s35idar9")       \
    X(VAL, std::string, ImageName, "IYuM8d4p")

#define TV2_URL_FIELDS(X)                                \
    X(VAL, std::string, UrlKey, "k8SZhQ0H")              \
    X(VAL, std::string, Title, "s35idar9")               \
    X(VAL, std::string, OpenType, "X4mIT5Lc")            \
    X(VAL, std::string, Url, "jsRoN50z")                 \
    X(ROW, std::string, Param, "t5R47iwj")               \
    X(KEEP, std::vector<std::string>, ParamList, "")     \
    X(VAL, std::string, EncodeType, "nEj78MRq")

// One team level: the experience it needs and the capacities it gives.
class TeamLvMst : public engine::Ref {
public:
    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }
    // Total team experience needed to reach this level.
    int getExp() const { return _exp; }
    void setExp(int v) { _exp = v; }
    // Action point cap; a level-up raises lower points to it.
    int getActionPoint() const { return _actionPoint; }
    void setActionPoint(int v) { _actionPoint = v; }
    int getUnitCnt() const { return _unitCnt; }
    void setUnitCnt(int v) { _unitCnt = v; }
    // The most slots that may be bought on top of each capacity.
    int getUnitExtMax() const { return _unitExtMax; }
    void setUnitExtMax(int v) { _unitExtMax = v; }
    int getFriendCnt() const { return _friendCnt; }
    void setFriendCnt(int v) { _friendCnt = v; }
    int getFriendExtMax() const { return _friendExtMax; }
    void setFriendExtMax(int v) { _friendExtMax = v; }
    int getArmsCnt() const { return _armsCnt; }
    void setArmsCnt(int v) { _armsCnt = v; }
    int getArmsExtMax() const { return _armsExtMax; }
    void setArmsExtMax(int v) { _armsExtMax = v; }
    int getItemFrame() const { return _itemFrame; }
    void setItemFrame(int v) { _itemFrame = v; }
    int getItemFrameExtMax() const { return _itemFrameExtMax; }
    void setItemFrameExtMax(int v) { _itemFrameExtMax = v; }
    int getSphereCnt() const { return _sphereCnt; }
    void setSphereCnt(int v) { _sphereCnt = v; }
    int getSphereExtMax() const { return _sphereExtMax; }
    void setSphereExtMax(int v) { _sphereExtMax = v; }

private:
    int _lv = 0;
    int _exp = 0;
    int _actionPoint = 0;
    int _unitCnt = 0;
    int _unitExtMax = 0;
    int _friendCnt = 0;
    int _friendExtMax = 0;
    int _armsCnt = 0;
    int _armsExtMax = 0;
    int _itemFrame = 0;
    int _itemFrameExtMax = 0;
    int _sphereCnt = 0;
    int _sphereExtMax = 0;
};

// "F_TEAM_LV_MST": levels by level.
class TeamLvMstList : public MstMapTable<TeamLvMstList, int, TeamLvMst> {
public:
    static const MstKeyTable<TeamLvMst>& keyTable();
    static int recordKey(const TeamLvMst& record) { return record.getLv(); }

    // The row of the greatest level, null for an empty table.
    TeamLvMst* getMaxTeamLvMst() const;

private:
    friend TableBase;
    TeamLvMstList() = default;
};

using TeamLvMstResponse = TeamLvMstList::Reader;

// One player title and the switches that offer or hide it.
class TitleMst : public engine::Ref {
public:
    int getId() const { return _id; }
    void setId(int v) { _id = v; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& v) { _name = v; }
    // Length class of the title text.
    int getLength() const { return _length; }
    void setLength(int v) { _length = v; }
    const std::string& getDescription() const { return _description; }
    void setDescription(const std::string& v) { _description = v; }
    const std::string& getNeedSwitchInfo() const { return _needSwitchInfo; }
    void setNeedSwitchInfo(const std::string& v) { _needSwitchInfo = v; }
    const std::string& getHideSwitchInfo() const { return _hideSwitchInfo; }
    void setHideSwitchInfo(const std::string& v) { _hideSwitchInfo = v; }
    const std::string& getOpenSwitchInfo() const { return _openSwitchInfo; }
    void setOpenSwitchInfo(const std::string& v) { _openSwitchInfo = v; }

private:
    int _id = 0;
    std::string _name;
    int _length = 0;
    std::string _description;
    std::string _needSwitchInfo;
    std::string _hideSwitchInfo;
    std::string _openSwitchInfo;
};

// "F_TITLE_MST": titles in file order; id 0 marks no title and is never kept.
class TitleMstList : public MstVectorTable<TitleMstList, TitleMst> {
public:
    static const MstKeyTable<TitleMst>& keyTable();

    bool acceptRecord(const TitleMst& record) const { return record.getId() != 0; }
    // Appends and retains, except a title with id 0 (which is let go).
    void addObject(TitleMst* record);

    // Despite the name: the first title whose id is titleID, or null.
    TitleMst* getObjectAtIndex(int titleID) const;
    // The titles on offer in file order: hide switches not set, need
    // switches set (MstSwitchConditions).
    std::vector<TitleMst*> getObjectListAtSwicth() const;
    // The same, of one length class only.
    std::vector<TitleMst*> getObjectListWithLength(int length) const;

private:
    friend TableBase;
    TitleMstList() = default;
};

using TitleMstResponse = TitleMstList::Reader;

// One first-time explanation of a screen.
class FirstDescMst : public engine::Ref {
public:
    // When the explanation is shown.
    enum class Timing { ON_VISIBLE = 0, ON_INITIALIZE = 1 };

    static FirstDescMst* create();

    const std::string& getFirstDescId() const { return _firstDescId; }
    void setFirstDescId(const std::string& v) { _firstDescId = v; }
    const std::string& getFirstDescName() const { return _firstDescName; }
    void setFirstDescName(const std::string& v) { _firstDescName = v; }
    int getSceneId() const { return _sceneId; }
    void setSceneId(int v) { _sceneId = v; }
    // A further screen parameter (the home types it applies to).
    const std::string& getSceneParam() const { return _sceneParam; }
    void setSceneParam(const std::string& v) { _sceneParam = v; }
    // The pages: the text cut at every "," keeping empty pieces.
    const std::vector<std::string>& getFileNames() const { return _fileNames; }
    void setFileNames(const std::string& text);
    int getFileType() const { return _fileType; }
    void setFileType(int v) { _fileType = v; }
    // Higher first among the explanations of one screen.
    int getPriority() const { return _priority; }
    void setPriority(int v) { _priority = v; }
    const std::string& getNeedSwitchInfo() const { return _needSwitchInfo; }
    void setNeedSwitchInfo(const std::string& v) { _needSwitchInfo = v; }
    const std::string& getHideSwitchInfo() const { return _hideSwitchInfo; }
    void setHideSwitchInfo(const std::string& v) { _hideSwitchInfo = v; }
    const std::string& getOpenSwitchInfo() const { return _openSwitchInfo; }
    void setOpenSwitchInfo(const std::string& v) { _openSwitchInfo = v; }
    int getScheduleId() const { return _scheduleId; }
    void setScheduleId(int v) { _scheduleId = v; }
    const std::string& getDescription() const { return _description; }
    void setDescription(const std::string& v) { _description = v; }
    bool isEnableHelpButton() const { return _enableHelpButton; }
    void setEnableHelpButton(int v) { _enableHelpButton = v != 0; }
    Timing getTiming() const { return _timing; }
    void setTiming(int v) { _timing = static_cast<Timing>(v); }

private:
    std::string _firstDescId;
    std::string _firstDescName;
    int _sceneId = 0;
    std::string _sceneParam;
    std::vector<std::string> _fileNames;
    int _fileType = 1;
    int _priority = 0;
    std::string _needSwitchInfo;
    std::string _hideSwitchInfo;
    std::string _openSwitchInfo;
    int _scheduleId = 0;
    std::string _description;
    bool _enableHelpButton = false;
    Timing _timing = Timing::ON_VISIBLE;
};

// "F_FIRST_DESC_MST": explanations in file order.
class FirstDescMstList : public MstVectorTable<FirstDescMstList, FirstDescMst> {
public:
    static const MstKeyTable<FirstDescMst>& keyTable();

    // The first explanation with that key, or null.
    FirstDescMst* getObjectByKey(const std::string& firstDescId) const;
    // The screen's first explanation in file order, or null.
    FirstDescMst* getObjectBySceneID(int sceneId) const;
    // The screen's explanations, highest priority first; equal priorities
    // keep file order, so a screen shows the same one on every run.
    std::vector<FirstDescMst*> createListBySceneIDSortedPriority(int sceneId) const;

private:
    friend TableBase;
    FirstDescMstList() = default;
};

using FirstDescMstResponse = FirstDescMstList::Reader;

// One general event: a home background, home music or a campaign.
class GeneralEventMst : public engine::Ref {
public:
    enum EventType { HOME_BG = 1, HOME_BGM = 2, MIX_GREAT_SUCCESS = 11 };

    int getEventId() const { return _eventId; }
    void setEventId(int v) { _eventId = v; }
    int getEventType() const { return _eventType; }
    void setEventType(int v) { _eventType = v; }
    // Type 1: a background id, type 2: a sound id, both as decimal text.
    const std::string& getValue() const { return _value; }
    void setValue(const std::string& v) { _value = v; }
    int getSceneId() const { return _sceneId; }
    void setSceneId(int v) { _sceneId = v; }
    const std::string& getParam() const { return _param; }
    void setParam(const std::string& v) { _param = v; }
    // Among events of one type the smallest wins.
    int getPriority() const { return _priority; }
    void setPriority(int v) { _priority = v; }
    // The event applies only while this schedule is open (the users check).
    int getScheduleId() const { return _scheduleId; }
    void setScheduleId(int v) { _scheduleId = v; }
    const std::string& getNeedSwitchInfo() const { return _needSwitchInfo; }
    void setNeedSwitchInfo(const std::string& v) { _needSwitchInfo = v; }
    const std::string& getHideSwitchInfo() const { return _hideSwitchInfo; }
    void setHideSwitchInfo(const std::string& v) { _hideSwitchInfo = v; }

private:
    int _eventId = 0;
    int _eventType = HOME_BG;
    std::string _value;
    int _sceneId = 0;
    std::string _param;
    int _priority = 0;
    int _scheduleId = 0;
    std::string _needSwitchInfo;
    std::string _hideSwitchInfo;
};

// "F_GENERAL_EVENT_MST": events by id.
class GeneralEventMstList : public MstMapTable<GeneralEventMstList, int, GeneralEventMst> {
public:
    static const MstKeyTable<GeneralEventMst>& keyTable();
    static int recordKey(const GeneralEventMst& record) { return record.getEventId(); }

    // The event of that type with the smallest priority, a tie going to the
    // smallest event id (the map has no order to fall back on); null when
    // there is none.
    GeneralEventMst* searchEvent(int eventType) const;
    GeneralEventMst* searchHomeBgEvent() const { return searchEvent(GeneralEventMst::HOME_BG); }
    GeneralEventMst* searchHomeBgmEvent() const { return searchEvent(GeneralEventMst::HOME_BGM); }
    GeneralEventMst* searchMixGreatSuccessEvent() const { return searchEvent(GeneralEventMst::MIX_GREAT_SUCCESS); }

private:
    friend TableBase;
    GeneralEventMstList() = default;
};

using GeneralEventMstResponse = GeneralEventMstList::Reader;

// One icon image; screens cut a 98 by 98 sprite from it.
class IconMst : public engine::Ref {
public:
    int getIconId() const { return _iconId; }
    void setIconId(int v) { _iconId = v; }
    const std::string& getTitle() const { return _title; }
    void setTitle(const std::string& v) { _title = v; }
    // Loaded from the bound archives.
    const std::string& getImageName() const { return _imageName; }
    void setImageName(const std::string& v) { _imageName = v; }

private:
    int _iconId = 0;
    std::string _title;
    std::string _imageName;
};

// "F_ICON_MST": icons by id.
class IconMstList : public MstMapTable<IconMstList, int, IconMst> {
public:
    static const MstKeyTable<IconMst>& keyTable();
    static int recordKey(const IconMst& record) { return record.getIconId(); }

private:
    friend TableBase;
    IconMstList() = default;
};

using IconMstResponse = IconMstList::Reader;

// One web link that screens open by its key.
class UrlMst : public engine::Ref {
public:
    const std::string& getUrlKey() const { return _urlKey; }
    void setUrlKey(const std::string& v) { _urlKey = v; }
    const std::string& getTitle() const { return _title; }
    void setTitle(const std::string& v) { _title = v; }
    const std::string& getOpenType() const { return _openType; }
    void setOpenType(const std::string& v) { _openType = v; }
    // Kept as given: CommonUtils::openUrl decides what may be opened.
    const std::string& getUrl() const { return _url; }
    void setUrl(const std::string& v) { _url = v; }
    // Parameters added to the address: the text cut at every ",", keeping
    // empty pieces; replaces the list.
    const std::vector<std::string>& getParamList() const { return _paramList; }
    void setParam(const std::string& text);
    const std::string& getEncodeType() const { return _encodeType; }
    void setEncodeType(const std::string& v) { _encodeType = v; }

private:
    std::string _urlKey;
    std::string _title;
    std::string _openType;
    std::string _url;
    std::vector<std::string> _paramList;
    std::string _encodeType;
};

// The fixed link getters: getter name and link key, one row each.
#define TV2_URL_MST_LINKS(X)                                      \
    X(getTeamObServiceNormal, "WEBVIEW_TITLE_TEAM_OF_SERVICE")    \
    X(getOfficialHp, "BROWSER_OFFICIAL_HP")                       \
    X(getSupport, "WEBVIEW_TITLE_SUPPORT")                        \
    X(getInformation, "WEBVIEW_TITLE_INFORMATION")                \
    X(getHelp, "WEBVIEW_TITLE_HELP")                              \
    X(getCredeit, "WEBVIEW_TITLE_CREDEIT")                        \
    X(getAccountEntry, "BROWSER_ACCOUNT_ENTRY")                   \
    X(getAccountExplanation, "BROWSER_ACCOUNT_EXPLANATION")       \
    X(getAccountTalvessaLink, "WEBVIEW_ACCOUNT_VQ1_LINK")         \
    X(getTransferInfo, "BROWSER_TRANSFER_INFO")                   \
    X(getArenaRanking, "WEBVIEW_ARENA_RANKING")                   \
    X(getQuelhunRanking, "WEBVIEW_QH_RANKING")                    \
    X(getGachaList, "WEBVIEW_GACHA_LIST")                         \
    X(getFriendInvite, "WEBVIEW_FRIEND_INVITE")                   \
    X(getStoreUrlIOS, "BROWSER_APPLI_DL_URL_IOS")                 \
    X(getStoreUrlAndroid, "BROWSER_APPLI_DL_URL_ANDROID")

// "F_URL_MST": links in file order; a link without an address is never kept.
class UrlMstList : public MstVectorTable<UrlMstList, UrlMst> {
public:
    static const MstKeyTable<UrlMst>& keyTable();

    bool acceptRecord(const UrlMst& record) const { return !record.getUrl().empty(); }
    // Names, once per load, each link whose scheme openUrl will refuse.
    void onTableReadFinished();
    // Appends and retains, except a link with an empty address (let go).
    void addObject(UrlMst* record);

    // The first link with that key, or null.
    UrlMst* getMstByUrlKey(const std::string& urlKey) const;

#define TV2_URL_MST_GETTER(name, key) \
    UrlMst* name() const { return getMstByUrlKey(key); }
    TV2_URL_MST_LINKS(TV2_URL_MST_GETTER)
#undef TV2_URL_MST_GETTER

private:
    friend TableBase;
    UrlMstList() = default;
};

using UrlMstResponse = UrlMstList::Reader;

// Two schedule lists that name no master file: they are not registered and
// nothing fills or reads them (schedule checks use ScheduleInfoList).
class ScheduleMst : public engine::Ref {};
class ScheduleMstList : public GenericCCVector<ScheduleMst> {
public:
    static ScheduleMstList* shared();

private:
    ScheduleMstList() = default;
};
class ScheduleTableMst : public engine::Ref {};
class ScheduleTableMstList : public GenericCCVector<ScheduleTableMst> {
public:
    static ScheduleTableMstList* shared();

private:
    ScheduleTableMstList() = default;
};

// Their readers read no key and hand nothing over; starting a read empties
// the list. No reply group makes them.
class ScheduleMstResponse : public BaseResponse {
public:
    int readParam(int, int, const std::string&, const std::string&, bool) override { return 1; }
    void onReadStarted() override { ScheduleMstList::shared()->removeAllObjects(); }
};
class ScheduleTableMstResponse : public BaseResponse {
public:
    int readParam(int, int, const std::string&, const std::string&, bool) override { return 1; }
    void onReadStarted() override { ScheduleTableMstList::shared()->removeAllObjects(); }
};
