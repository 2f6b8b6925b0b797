#pragma once

// The number of new notices, as the server last counted them.
class NoticeCounterInfo {
public:
    static NoticeCounterInfo* shared();
    virtual ~NoticeCounterInfo() = default;

    virtual int getCounterNew() const { return _counterNew; }
    virtual void setCounterNew(int count) { _counterNew = count; }

private:
    NoticeCounterInfo() = default;
    int _counterNew = 0;
};

// The notice a screen is asked to open.
class NoticeInfo {
public:
    static NoticeInfo* shared();
    virtual ~NoticeInfo() = default;

    virtual int getNoticeId() const { return _noticeId; }
    virtual void setNoticeId(int id) { _noticeId = id; }

private:
    NoticeInfo() = default;
    int _noticeId = 0;
};
