/*
 * Keeps the one shared server message, made on first use, and maps a command number to the notice
 * that the scene framework opens for it.
 */
#include "player/MessageState.h"

MessageState* MessageState::shared() {
    static MessageState* instance = new MessageState();
    return instance;
}

void MessageState::clear() {
    _cmd = 0;
    _title.clear();
    _message.clear();
    _url.clear();
}

int MessageState::noticeIdForCommand(int cmd) {
    switch (cmd) {
        // Three commands share this notice, so the command cannot be told from the notice id.
        case 2:
        case 3:
        case 12: return NOTICE_BACK;
        case 4: return NOTICE_TITLE;
        case 5: return NOTICE_QUIT;
        case 6: return NOTICE_WEB_VIEW;
        case 7: return NOTICE_BROWSER;
        case 8: return NOTICE_INITIALIZE;
        case 9: return NOTICE_DELETE_ACCOUNT_QUIT;
        case 13: return NOTICE_DELETE_ACCOUNT_QUIT2;
        case 10: return NOTICE_CLOSE_ONLY;
        default: return NOTICE_NONE;
    }
}
