#pragma once
#include <string>

#include "base/Ref.h"
#include "master/GenericCCVector.h"
#include "master/MstRecord.h"

// The progress of the achievement-book challenges, and which books have
// shown their completion effect on this device.

#define TV2_USER_BOOK_CHALLENGE_FIELDS(X)               \
    X(VAL, int, ArchiveCounter, "No17E6pS")             \
    X(VAL, long long, ChallengeValue, "r8HDE03W")       \
    X(VAL, int, ChallengeState, "2MDU9BI6")

// One challenge's progress: the archive id it counts and how far it is.
// The state is kept as sent; nothing reads it.
class UserBookChallengeInfo : public engine::Ref {
    TV2_MST_FIELDS(UserBookChallengeInfo, TV2_USER_BOOK_CHALLENGE_FIELDS)
};

// The challenges' progress in reply order.
class UserBookChallengeInfoList : public GenericCCVector<UserBookChallengeInfo> {
public:
    static UserBookChallengeInfoList* shared();

    // The first record counting that archive id, or null.
    UserBookChallengeInfo* getObjectByArchiveCounter(int archiveCounter) const;

private:
    UserBookChallengeInfoList() = default;
};

// The books whose completion effect has been shown: each id in decimal
// followed by "@", in the order they were shown. Saved with the device's
// other book settings.
class BookConfigInfo : public engine::Ref {
public:
    static BookConfigInfo* shared();

    // Appends the id and "@" (an id already listed is appended again).
    void setBookCompleteEffect(int bookId);
    // Whether a non-empty "@" piece reads as the id; pieces are whole
    // numbers, so 5 is not found in "15@".
    bool getBookCompleteEffect(int bookId) const;
    const std::string& getBookCompleteEffectList() const { return _bookCompleteEffectList; }
    void setBookCompleteEffectList(const std::string& text) { _bookCompleteEffectList = text; }

private:
    BookConfigInfo() = default;
    std::string _bookCompleteEffectList;
};
