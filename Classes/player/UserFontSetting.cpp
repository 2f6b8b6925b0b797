/*
 * Switches the shared active font name and restores it on scope exit, so nested CSetting blocks
 * unwind to the outer name.
 */
#include "player/UserFontSetting.h"

UserFontSetting* UserFontSetting::shared() {
    static UserFontSetting* instance = new UserFontSetting();
    return instance;
}

UserFontSetting::CSetting::CSetting(const std::string& fontName) : _saved(shared()->getFontName()) {
    shared()->setFontName(fontName);
}

UserFontSetting::CSetting::~CSetting() { shared()->setFontName(_saved); }
