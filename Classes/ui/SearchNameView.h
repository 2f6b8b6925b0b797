#pragma once
#include <memory>
#include <string>

#include "ui/BaseView.h"

class CEditBox;
class SpriteButton;

// The name search dialog of the list screens: a window with a caption, one
// text field and the search and back buttons. Search raises
// "VIEW_MSG_SEARCH_NAME_EXE" with the field's text, back
// "VIEW_MSG_SEARCH_NAME_BACK" with "" (view events whose user data points
// to the text). Both buttons are off while the field is edited. It clears
// its whole layer when it goes, so it expects a layer of its own.
class SearchNameView : public BaseView {
public:
    static constexpr const char* CACHE_KEY = "SearchNameView";

    static SearchNameView* create(int layer, float x, float y, const std::string& text);
    ~SearchNameView() override;

    int getLayerID() const { return _layer; }
    // No per-frame work.
    void update(float) override {}
    CEditBox* getTextField() const { return _field.get(); }
    SpriteButton* getSearchButton() const { return _search; }
    SpriteButton* getBackButton() const { return _back; }
    // What the two buttons do.
    void pressSearch();
    void pressBack();

private:
    explicit SearchNameView(int layer);
    void build(float x, float y, const std::string& text);

    int _layer;
    std::unique_ptr<CEditBox> _field;
    SpriteButton* _search = nullptr;  // children of the layer
    SpriteButton* _back = nullptr;
};
