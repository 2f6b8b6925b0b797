#pragma once
#include <memory>
#include <string>

#include "core/Node.h"

class CEditBox;
class SpriteButton;

// The name search dialog of the list screens: a window with a caption, one
// text field and the search and back buttons. Search raises
// "VIEW_MSG_SEARCH_NAME_EXE" with the field's text, back
// "VIEW_MSG_SEARCH_NAME_BACK" with "" (custom events whose user data points
// to the text). Both buttons are off while the field is edited.
// Least form: a plain node raising its events through the event dispatcher
// now; not yet a BaseView with its cache key and view-message plumbing.
class SearchNameView : public engine::Node {
public:
    static constexpr const char* CACHE_KEY = "SearchNameView";

    static SearchNameView* create(int layer, float x, float y, const std::string& text);
    ~SearchNameView() override;

    int getLayerID() const { return _layer; }
    CEditBox* getTextField() const { return _field.get(); }
    SpriteButton* getSearchButton() const { return _search; }
    SpriteButton* getBackButton() const { return _back; }
    // What the two buttons do.
    void pressSearch();
    void pressBack();

private:
    explicit SearchNameView(int layer);
    void build(float x, float y, const std::string& text);
    static void send(const char* name, const std::string& text);

    int _layer;
    std::unique_ptr<CEditBox> _field;
    SpriteButton* _search = nullptr;  // children of the layer
    SpriteButton* _back = nullptr;
};
