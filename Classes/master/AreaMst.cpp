/*
 * Cuts the packed texts of area rows into lists, picks picture names out of those lists, and walks
 * the parent links between areas. The name builders read the picture lists by position, so the
 * order of the pieces in a row decides which picture is used. The tree walks look up one parent id
 * at a time and keep the ids already visited, so a loop in the rows cannot hold them forever. They
 * differ in what they return when a chain breaks or loops.
 */
#include "master/AreaMst.h"

#include <algorithm>
#include <set>

#include "common/CommonUtils.h"

namespace {

// An area id, compared with m_AreaID; it is unrelated to AREA_TYPE_WORLD, which has the same
// value.
constexpr int kDimentionAreaID = 2;

// Piece n of list, or "" when the list is shorter.
std::string entryOr(const std::vector<std::string>& list, size_t n) { return n < list.size() ? list[n] : std::string(); }

}  // namespace

// --- the record ---------------------------------------------------------------

void AreaMst::setImg(const std::string& text) { m_Images = mst_convert::pieces(text); }

void AreaMst::setBannerImg(const std::string& text) { m_BannerImages = mst_convert::pieces(text); }

std::string AreaMst::getBannerImg(int index) const {
    return index >= 0 ? entryOr(m_BannerImages, static_cast<size_t>(index)) : std::string();
}

bool AreaMst::ParseArrowInfo(std::vector<AreaMstArrowInfo>& list, const std::string& text) {
    list.clear();
    for (const std::string& piece : mst_convert::pieces(text)) {
        const std::vector<std::string> parts = CommonUtils::split(piece, ":");
        // No ":" leaves the whole piece as the first part: not an arrow.
        const std::vector<std::string> end = parts.size() < 2 ? std::vector<std::string>() : CommonUtils::split(parts[1], "@");
        // One malformed piece rejects the whole text, so a caller never sees half of the arrows.
        // "12:3@15" gives from 12, value 3, to 15; "12:3" has no "@" and fails.
        if (parts.size() < 2 || parts[0].empty() || end.size() < 2) {
            list.clear();
            return false;
        }
        list.push_back({mst_convert::from<int>(parts[0]), mst_convert::from<int>(end[0]), mst_convert::from<int>(end[1])});
    }
    return true;
}

void AreaMst::setArrowInfo(const std::string& text) {
    // Parsed into a local list, so a text that is not in arrow form leaves the arrows already held
    // untouched.
    std::vector<AreaMstArrowInfo> arrows;
    if (ParseArrowInfo(arrows, text)) {
        _arrows = std::move(arrows);
        return;
    }
    // Plain ids such as "5,8" land here. They are added to the link ids, so a second call on the
    // same record extends the list.
    for (int id : mst_convert::idList(text)) m_LinkAreaIDs.push_back(id);
}

void AreaMst::setTermsInfo(const std::string& text) {
    if (text.empty()) return;
    const std::vector<std::string> pieces = mst_convert::pieces(text);
    if (pieces.size() < 2) return;
    m_TermsType = mst_convert::from<int>(pieces[0]);
    std::vector<int> ids;
    for (const std::string& part : CommonUtils::split(pieces[1], ":")) {
        const std::vector<std::string> pair = CommonUtils::split(part, "@");
        // Only the id after "@" is kept: "1,4@20:5@0:6@30" gives type 1 and the ids 20 and 30.
        if (pair.size() < 2) continue;
        const int id = mst_convert::from<int>(pair[1]);
        if (id != 0) ids.push_back(id);
    }
    m_TermsIDs = std::move(ids);
}

void AreaMst::MakeDimentionTopBGImageName(std::string& out) const {
    if (m_AreaID == kDimentionAreaID && !m_Images.empty()) out = m_Images[0];
}

void AreaMst::MakeDimentionTopBGSSPackName(std::string& out) const {
    if (m_AreaID == kDimentionAreaID && m_Images.size() >= 2) out = m_Images[1];
}

void AreaMst::MakeWorldVisionImageName(std::string& out) const {
    // Needs two pictures although it uses the first, so a world with a single banner picture gets
    // neither a vision name here nor a label name below.
    out = IsInAreaType(AREA_TYPE_WORLD) && m_BannerImages.size() >= 2 ? m_BannerImages[0] : std::string();
}

void AreaMst::MakeWorldLabelImageName(std::string& out) const {
    out = IsInAreaType(AREA_TYPE_WORLD) ? entryOr(m_BannerImages, 1) : std::string();
}

void AreaMst::MakeBannerImageNameOfDimentionQuest(std::string& out) const { out = entryOr(m_BannerImages, 0); }

void AreaMst::MakeBannerLabelImageNameOfDimentionStoryQuest(std::string& out) const {
    out = entryOr(m_BannerImages, 1);
}

void AreaMst::MakeWindowTitleImageNameOfStoryQuestCondition(std::string& out) const {
    const bool story = IsInAreaType(AREA_TYPE_STORY) && IsInDispType(DispType(DISP_TYPE_STORY_CONDITION));
    out = story ? entryOr(m_BannerImages, 1) : std::string();
}

void AreaMst::MakeKeyImageNameOfKeyQuest(std::string& out) const {
    out = IsInDispType(DispType(DISP_TYPE_KEY_QUEST)) ? entryOr(m_BannerImages, 1) : std::string();
}

// --- the tree ------------------------------------------------------------------

AreaMst* AreaMstList::getRootArea(int areaID) const {
    std::set<int> seen;
    AreaMst* area = getObject(areaID);
    // The insert fails on an id met before, which ends a loop: with 5 under 3 and 3 under 5, a
    // start at 5 returns area 5.
    while (area && area->getParentAreaID() != 0 && seen.insert(area->getAreaID()).second) {
        area = getObject(area->getParentAreaID());
    }
    return area;
}

int AreaMstList::GetBGMIDOfWorld(int worldID) const {
    const AreaMst* world = getObject(worldID);
    return world ? world->getBgmID() : 0;
}

// Unlike getRootArea, a missing parent does not lose the result: for 30 under 20 under an absent
// 10, this gives 20 where getRootArea gives null.
int AreaMstList::GetWorldIDByAreaID(int areaID) const {
    std::set<int> seen;
    const AreaMst* last = nullptr;
    for (const AreaMst* area = getObject(areaID); area && seen.insert(area->getAreaID()).second;
         area = getObject(area->getParentAreaID())) {
        last = area;
    }
    return last ? last->getAreaID() : 0;
}

AreaMst* AreaMstList::GetDungeonAreaMst(int areaID) const {
    std::set<int> seen;
    for (AreaMst* area = getObject(areaID); area && seen.insert(area->getAreaID()).second;
         area = getObject(area->getParentAreaID())) {
        // Returns the nearest match going upwards, so a dungeon inside a story area gives the
        // story area, not the dungeon itself.
        if (area->IsInAreaType(AreaMst::AREA_TYPE_STORY) || area->IsInAreaType(6) || area->IsInAreaType(7)) return area;
    }
    return nullptr;
}

void AreaMstList::SortDispOrder(engine::RefVector<AreaMst>& list, bool ascending) const {
    std::stable_sort(list.begin(), list.end(), [ascending](const AreaMst* a, const AreaMst* b) {
        // Descending order swaps the comparison instead of negating it: equal orders must compare
        // false both ways, or the sort's ordering requirement is broken.
        return ascending ? a->getDispOrder() < b->getDispOrder() : a->getDispOrder() > b->getDispOrder();
    });
}

// Scans the whole table on each call; an area without masks gives an empty list.
engine::RefVector<AreaMaskMst> AreaMaskMstList::getListAtAreaID(int areaID) const {
    engine::RefVector<AreaMaskMst> out;
    for (AreaMaskMst* mask : *this) {
        if (mask->getAreaID() == areaID) out.pushBack(mask);
    }
    return out;
}
