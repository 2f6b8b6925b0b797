#include "player/UserFontSetting.h"

UserFontSetting* UserFontSetting::shared() {
    static UserFontSetting* instance = new UserFontSetting();
    return instance;
}
