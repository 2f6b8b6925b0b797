#include "master/SystemMst.h"

#include <algorithm>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "master/MstConditions.h"
#include "common/CommonUtils.h"

namespace {

constexpr const char* kTag = "master";

}  // namespace

// --- team levels ---

const MstKeyTable<TeamLvMst>& TeamLvMstList::keyTable() {
    static const MstKeyTable<TeamLvMst> table{
        "F_TEAM_LV_MST",
        "tfZk73L2",
        {
            {"D9wXQI2V", &TeamLvMst::setLv},
            {"d96tuT2E", &TeamLvMst::setExp},
            {"0P9X1YHs", &TeamLvMst::setActionPoint},
            {"g8CTukL1", &TeamLvMst::setUnitCnt},
            {"ofw0Yes9", &TeamLvMst::setUnitExtMax},
            {"oFQ3mbS6", &TeamLvMst::setFriendCnt},
            {"6zJyI1hK", &TeamLvMst::setFriendExtMax},
            {"X5E4w0uv", &TeamLvMst::setArmsCnt},
            {"LhXRo9c4", &TeamLvMst::setArmsExtMax},
            {"PCSc5xQ7", &TeamLvMst::setItemFrame},
            {"1nwSTs6Z", &TeamLvMst::setItemFrameExtMax},
            {"9asgvCw4", &TeamLvMst::setSphereCnt},
            {"6xHZznM8", &TeamLvMst::setSphereExtMax},
        },
    };
    return table;
}

TeamLvMst* TeamLvMstList::getMaxTeamLvMst() const {
    TeamLvMst* best = nullptr;
    for (const auto& entry : *this) {
        if (!best || entry.first > best->getLv()) best = entry.second;
    }
    return best;
}

// --- titles ---

const MstKeyTable<TitleMst>& TitleMstList::keyTable() {
    static const MstKeyTable<TitleMst> table{
        "F_TITLE_MST",
        "4DXYN1yC",
        {
            {"oebg75U2", &TitleMst::setId},
            {"s35idar9", &TitleMst::setName},
            {"ncs98mfL", &TitleMst::setLength},
            {"X6C7WxUB", &TitleMst::setDescription},
            {"43sXhoyB", &TitleMst::setNeedSwitchInfo},
            {"75AdZYih", &TitleMst::setHideSwitchInfo},
            {"V2k0ygRY", &TitleMst::setOpenSwitchInfo},
        },
    };
    return table;
}

void TitleMstList::addObject(TitleMst* record) {
    if (!record) return;
    if (!acceptRecord(*record)) {
        record->autorelease();  // the same hand-over as a kept record
        return;
    }
    MstVectorTable::addObject(record);
}

TitleMst* TitleMstList::getObjectAtIndex(int titleID) const {
    for (TitleMst* title : *this) {
        if (title->getId() == titleID) return title;
    }
    return nullptr;
}

std::vector<TitleMst*> TitleMstList::getObjectListAtSwicth() const {
    std::vector<TitleMst*> out;
    for (TitleMst* title : *this) {
        if (MstSwitchConditions::isOffered(title->getNeedSwitchInfo(), title->getHideSwitchInfo()))
            out.push_back(title);
    }
    return out;
}

std::vector<TitleMst*> TitleMstList::getObjectListWithLength(int length) const {
    std::vector<TitleMst*> out = getObjectListAtSwicth();
    out.erase(std::remove_if(out.begin(), out.end(), [length](TitleMst* t) { return t->getLength() != length; }),
              out.end());
    return out;
}

// --- first-time explanations ---

FirstDescMst* FirstDescMst::create() { return engine::autoreleasedIf(new FirstDescMst(), true); }

void FirstDescMst::setFileNames(const std::string& text) { _fileNames = CommonUtils::split(text, ","); }

const MstKeyTable<FirstDescMst>& FirstDescMstList::keyTable() {
    static const MstKeyTable<FirstDescMst> table{
        "F_FIRST_DESC_MST",
        "U1XChi09",
        {
            {"5XI73nmh", &FirstDescMst::setFirstDescId},
            {"1RWEp4At", &FirstDescMst::setFirstDescName},
            {"1BMQW4Xh", &FirstDescMst::setSceneId},
            {"DUksG72f", &FirstDescMst::setSceneParam},
            {"wKo1k2SA", &FirstDescMst::setFileNames},
            {"Lx1tHz2Z", &FirstDescMst::setFileType},
            {"yu18xScw", &FirstDescMst::setPriority},
            {"43sXhoyB", &FirstDescMst::setNeedSwitchInfo},
            {"75AdZYih", &FirstDescMst::setHideSwitchInfo},
            {"V2k0ygRY", &FirstDescMst::setOpenSwitchInfo},
            {"UYJk1GR4", &FirstDescMst::setScheduleId},
            {"qp37xTDh", &FirstDescMst::setDescription},
            {"ya4GQhs8", &FirstDescMst::setEnableHelpButton},
            {"yHV1b5Ih", &FirstDescMst::setTiming},
        },
    };
    return table;
}

FirstDescMst* FirstDescMstList::getObjectByKey(const std::string& firstDescId) const {
    for (FirstDescMst* desc : *this) {
        if (desc->getFirstDescId() == firstDescId) return desc;
    }
    return nullptr;
}

FirstDescMst* FirstDescMstList::getObjectBySceneID(int sceneId) const {
    for (FirstDescMst* desc : *this) {
        if (desc->getSceneId() == sceneId) return desc;
    }
    return nullptr;
}

std::vector<FirstDescMst*> FirstDescMstList::createListBySceneIDSortedPriority(int sceneId) const {
    std::vector<FirstDescMst*> out;
    for (FirstDescMst* desc : *this) {
        if (desc->getSceneId() == sceneId) out.push_back(desc);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const FirstDescMst* a, const FirstDescMst* b) { return a->getPriority() > b->getPriority(); });
    return out;
}

// --- general events ---

const MstKeyTable<GeneralEventMst>& GeneralEventMstList::keyTable() {
    static const MstKeyTable<GeneralEventMst> table{
        "F_GENERAL_EVENT_MST",
        "6Ty2HfQE",
        {
            {"v80VfcXr", &GeneralEventMst::setEventId},
            {"b4D63uav", &GeneralEventMst::setEventType},
            {"NW3CIk2A", &GeneralEventMst::setValue},
            {"1BMQW4Xh", &GeneralEventMst::setSceneId},
            {"t5R47iwj", &GeneralEventMst::setParam},
            {"yu18xScw", &GeneralEventMst::setPriority},
            {"UYJk1GR4", &GeneralEventMst::setScheduleId},
            {"43sXhoyB", &GeneralEventMst::setNeedSwitchInfo},
            {"75AdZYih", &GeneralEventMst::setHideSwitchInfo},
        },
    };
    return table;
}

GeneralEventMst* GeneralEventMstList::searchEvent(int eventType) const {
    GeneralEventMst* best = nullptr;
    for (const auto& entry : *this) {
        GeneralEventMst* event = entry.second;
        if (event->getEventType() != eventType) continue;
        if (!best || event->getPriority() < best->getPriority() ||
            (event->getPriority() == best->getPriority() && entry.first < best->getEventId()))
            best = event;
    }
    return best;
}

// --- icons ---

const MstKeyTable<IconMst>& IconMstList::keyTable() {
    static const MstKeyTable<IconMst> table{
        "F_ICON_MST",
        "T7sN64M3",
        {
            {"TMc8k5uF", &IconMst::setIconId},
            {"s35idar9", &IconMst::setTitle},
            {"IYuM8d4p", &IconMst::setImageName},
        },
    };
    return table;
}

// --- links ---

void UrlMst::setParam(const std::string& text) { _paramList = CommonUtils::split(text, ","); }

const MstKeyTable<UrlMst>& UrlMstList::keyTable() {
    static const MstKeyTable<UrlMst> table{
        "F_URL_MST",
        "JvcX1YT2",
        {
            {"k8SZhQ0H", &UrlMst::setUrlKey},
            {"s35idar9", &UrlMst::setTitle},
            {"X4mIT5Lc", &UrlMst::setOpenType},
            {"jsRoN50z", &UrlMst::setUrl},
            {"t5R47iwj", &UrlMst::setParam},
            {"nEj78MRq", &UrlMst::setEncodeType},
        },
    };
    return table;
}

void UrlMstList::onTableReadFinished() {
    // The rows are downloaded and other screens open them: say at load time
    // which ones cannot open, rather than only when a player taps one.
    for (const UrlMst* link : *this) {
        const std::string scheme = CommonUtils::getUrlScheme(link->getUrl());
        if (scheme.empty() || scheme == "http" || scheme == "https") continue;
        // Only the scheme: addresses may carry account parameters.
        ENGINE_LOGW(kTag, "link \"%s\" has the scheme \"%s\", which will not be opened", link->getUrlKey().c_str(),
                    scheme.c_str());
    }
}

void UrlMstList::addObject(UrlMst* record) {
    if (!record) return;
    if (!acceptRecord(*record)) {
        record->autorelease();  // the same hand-over as a kept record
        return;
    }
    MstVectorTable::addObject(record);
}

UrlMst* UrlMstList::getMstByUrlKey(const std::string& urlKey) const {
    for (UrlMst* link : *this) {
        if (link->getUrlKey() == urlKey) return link;
    }
    return nullptr;
}

// --- the unregistered schedule lists ---

ScheduleMstList* ScheduleMstList::shared() {
    static ScheduleMstList* instance = new ScheduleMstList();
    return instance;
}

ScheduleTableMstList* ScheduleTableMstList::shared() {
    static ScheduleTableMstList* instance = new ScheduleTableMstList();
    return instance;
}
