/*
 * Finds challenge progress by archive id and records which books have shown their completion
 * effect. That record is one growing text, appended to when an effect is shown and scanned piece
 * by piece when asked.
 */
#include "player/UserBookInfo.h"

#include "common/TextLists.h"
#include "common/TextNumbers.h"

UserBookChallengeInfoList* UserBookChallengeInfoList::shared() {
    static UserBookChallengeInfoList* instance = new UserBookChallengeInfoList();
    return instance;
}

UserBookChallengeInfo* UserBookChallengeInfoList::getObjectByArchiveCounter(int archiveCounter) const {
    for (UserBookChallengeInfo* info : *this) {
        if (info->getArchiveCounter() == archiveCounter) return info;
    }
    return nullptr;
}

BookConfigInfo* BookConfigInfo::shared() {
    static BookConfigInfo* instance = new BookConfigInfo();
    return instance;
}

void BookConfigInfo::setBookCompleteEffect(int bookId) {
    // Books 5 and then 15 give "5@15@".
    _bookCompleteEffectList += std::to_string(bookId) + "@";
}

bool BookConfigInfo::getBookCompleteEffect(int bookId) const {
    // The piece after the last "@" is empty; it is no book, not book 0.
    return !text_lists::forEachPiece(_bookCompleteEffectList, "@", [bookId](std::string_view piece) {
        // Returning false stops the scan and marks a match, hence the negation outside. For 15 in
        // "5@15@", piece "5" continues and "15" stops, so the answer is true.
        return piece.empty() || text_numbers::readInt(piece) != bookId;
    });
}
