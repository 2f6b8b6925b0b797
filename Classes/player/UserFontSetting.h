#pragma once
#include <string>

// The app's UI font names: the default one and the active one that new
// labels use (it starts equal to the default). The names reach installed
// font files through the engine's font settings.
// Nothing is saved: screens switch the active name for their labels and
// reset it.
class UserFontSetting {
public:
    static constexpr const char* DEFAULT_FONT_NAME = "TT_RodinNTLG-B.ttf";

    // Gives one block another active font: made with a name, it saves the
    // active one and makes the name active; its end restores the saved one.
    class CSetting {
    public:
        explicit CSetting(const std::string& fontName);
        ~CSetting();
        CSetting(const CSetting&) = delete;
        CSetting& operator=(const CSetting&) = delete;

    private:
        std::string _saved;
    };

    static UserFontSetting* shared();

    const std::string& getDefaultFontName() const { return _defaultFontName; }
    const std::string& getFontName() const { return _fontName; }
    // Headline drawing switches to another face for a while, then resets.
    void setFontName(const std::string& name) { _fontName = name; }
    void resetFont() { _fontName = _defaultFontName; }

private:
    UserFontSetting() = default;

    std::string _defaultFontName = DEFAULT_FONT_NAME;
    std::string _fontName = DEFAULT_FONT_NAME;
};
