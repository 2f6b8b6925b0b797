#pragma once
#include <string>
#include <vector>

// What the notice screens share during one visit: the mode the title,
// account and menu screens set before the notice list opens (0: opened from
// the title; the notice screens do not read it), the ids of the notices read
// and of those whose new mark was seen. Each list holds an id at most once,
// in the order added; neither is saved locally.
class InformationParameter {
public:
    static InformationParameter* shared();

    void setMode(int mode) { _mode = mode; }
    int getMode() const { return _mode; }

    // --- the notices read during the visit
    void addReadNoticeIdList(int noticeId);
    bool findNoticeIdFromList(int noticeId) const;
    void removeReadNoticeIdList() { _readIds.clear(); }
    int countReadNoticeIdList() const { return static_cast<int>(_readIds.size()); }
    const std::vector<int>& getReadNoticeIdList() const { return _readIds; }

    // --- the notices whose new mark was seen during the visit
    void addUnNewNoticeIdList(int noticeId);
    bool findUnNewNoticeIdFromList(int noticeId) const;
    void removeUnNewNoticeIdList() { _seenIds.clear(); }
    int countUnNewNoticeIdList() const { return static_cast<int>(_seenIds.size()); }
    const std::vector<int>& getUnNewNoticeIdList() const { return _seenIds; }

    // The ids in decimal joined with ",".
    std::string createNoticeInfo() const { return joinIds(_readIds); }
    std::string createUnNewNoticeInfo() const { return joinIds(_seenIds); }
    static std::string joinIds(const std::vector<int>& ids);

    // Both lists emptied and the mode back to 0 (the world's reset).
    void reset();

private:
    InformationParameter() = default;

    int _mode = 0;
    std::vector<int> _readIds;
    std::vector<int> _seenIds;
};
