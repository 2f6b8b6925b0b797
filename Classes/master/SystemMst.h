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

// One team level: the experience it needs (a team total) and the
// capacities it gives. A level-up raises lower action points to its cap;
// each ExtMax is the most slots that may be bought on top of a capacity.
class TeamLvMst : public engine::Ref {
    TV2_MST_FIELDS(TeamLvMst, TV2_TEAM_LV_FIELDS)
};

// "F_TEAM_LV_MST": levels by level.
class TeamLvMstList : public MstMapTable<TeamLvMstList, int, TeamLvMst> {
    TV2_MST_TABLE(TeamLvMstList, "F_TEAM_LV_MST", "tfZk73L2")
    static int recordKey(const TeamLvMst& record) { return record.getLv(); }
    // The row of the greatest level, null for an empty table.
    TeamLvMst* getMaxTeamLvMst() const;
};

using TeamLvMstResponse = TeamLvMstList::Reader;

// One player title (Length: the length class of its text) and the switches
// that offer or hide it.
class TitleMst : public engine::Ref {
    TV2_MST_FIELDS(TitleMst, TV2_TITLE_FIELDS)
};

// "F_TITLE_MST": titles in file order; id 0 marks no title and is never kept.
class TitleMstList : public MstVectorTable<TitleMstList, TitleMst> {
    TV2_MST_TABLE(TitleMstList, "F_TITLE_MST", "4DXYN1yC")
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
};

using TitleMstResponse = TitleMstList::Reader;

// One first-time explanation of a screen. The scene parameter narrows the
// screen (the home types it applies to); a higher priority comes first.
class FirstDescMst : public engine::Ref {
public:
    // When the explanation is shown.
    enum class Timing { ON_VISIBLE = 0, ON_INITIALIZE = 1 };

    TV2_MST_FIELDS(FirstDescMst, TV2_FIRST_DESC_FIELDS)
    FirstDescMst() { m_FileType = 1; }
    static FirstDescMst* create();
    // The pages: the text cut at every "," keeping empty pieces.
    void setFileNames(const std::string& text);
    void setTiming(int v) { m_Timing = static_cast<Timing>(v); }
};

// "F_FIRST_DESC_MST": explanations in file order.
class FirstDescMstList : public MstVectorTable<FirstDescMstList, FirstDescMst> {
    TV2_MST_TABLE(FirstDescMstList, "F_FIRST_DESC_MST", "U1XChi09")
    // The first explanation with that key, or null.
    FirstDescMst* getObjectByKey(const std::string& firstDescId) const;
    // The screen's first explanation in file order, or null.
    FirstDescMst* getObjectBySceneID(int sceneId) const;
    // The screen's explanations, highest priority first; equal priorities
    // keep file order, so a screen shows the same one on every run.
    std::vector<FirstDescMst*> createListBySceneIDSortedPriority(int sceneId) const;
};

using FirstDescMstResponse = FirstDescMstList::Reader;

// One general event: a home background, home music or a campaign. The value
// is a background id (type 1) or a sound id (type 2) as decimal text; among
// events of one type the smallest priority wins; the event applies only
// while its schedule is open (the users check).
class GeneralEventMst : public engine::Ref {
public:
    enum EventType { HOME_BG = 1, HOME_BGM = 2, MIX_GREAT_SUCCESS = 11 };

    TV2_MST_FIELDS(GeneralEventMst, TV2_GENERAL_EVENT_FIELDS)
    GeneralEventMst() { m_EventType = HOME_BG; }
};

// "F_GENERAL_EVENT_MST": events by id.
class GeneralEventMstList : public MstMapTable<GeneralEventMstList, int, GeneralEventMst> {
    TV2_MST_TABLE(GeneralEventMstList, "F_GENERAL_EVENT_MST", "6Ty2HfQE")
    static int recordKey(const GeneralEventMst& record) { return record.getEventId(); }

    // The event of that type with the smallest priority, a tie going to the
    // smallest event id (the map has no order to fall back on); null when
    // there is none.
    GeneralEventMst* searchEvent(int eventType) const;
    GeneralEventMst* searchHomeBgEvent() const { return searchEvent(GeneralEventMst::HOME_BG); }
    GeneralEventMst* searchHomeBgmEvent() const { return searchEvent(GeneralEventMst::HOME_BGM); }
    GeneralEventMst* searchMixGreatSuccessEvent() const { return searchEvent(GeneralEventMst::MIX_GREAT_SUCCESS); }
};

using GeneralEventMstResponse = GeneralEventMstList::Reader;

// One icon image, loaded from the bound archives; screens cut a 98 by 98
// sprite from it.
class IconMst : public engine::Ref {
    TV2_MST_FIELDS(IconMst, TV2_ICON_FIELDS)
};

// "F_ICON_MST": icons by id.
TV2_MST_MAP_LIST(IconMstList, int, IconMst, getIconId, "F_ICON_MST", "T7sN64M3");

// One web link that screens open by its key. The address is kept as given:
// CommonUtils::openUrl decides what may be opened.
class UrlMst : public engine::Ref {
    TV2_MST_FIELDS(UrlMst, TV2_URL_FIELDS)
    // Parameters added to the address: the text cut at every ",", keeping
    // empty pieces; replaces the list.
    void setParam(const std::string& text);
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
    TV2_MST_TABLE(UrlMstList, "F_URL_MST", "JvcX1YT2")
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
};

using UrlMstResponse = UrlMstList::Reader;

// A list that names no master file: it is not registered and nothing fills
// or reads it. Its reader reads no key and hands nothing over; starting a
// read empties the list. No reply group makes one.
template <class R>
class MstUnfiledList : public GenericCCVector<R> {
public:
    static MstUnfiledList* shared() {
        static MstUnfiledList* instance = new MstUnfiledList();
        return instance;
    }
    class Reader : public BaseResponse {
    public:
        int readParam(int, int, const std::string&, const std::string&, bool) override { return 1; }
        void onReadStarted() override { shared()->removeAllObjects(); }
    };

private:
    MstUnfiledList() = default;
};

// The two schedule lists (schedule checks use ScheduleInfoList).
class ScheduleMst : public engine::Ref {};
using ScheduleMstList = MstUnfiledList<ScheduleMst>;
using ScheduleMstResponse = ScheduleMstList::Reader;
class ScheduleTableMst : public engine::Ref {};
using ScheduleTableMstList = MstUnfiledList<ScheduleTableMst>;
using ScheduleTableMstResponse = ScheduleTableMstList::Reader;
