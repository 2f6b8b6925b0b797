#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Types.h"
#include "script/CharLayout.h"

class EdgeAnime;

// A frame-sprite animation of the layout tables: its picture, parts sheet
// and the frame sequences of its labels.
class CEdgeAnmLayout {
public:
    struct CAnmSubDate {
        int id = 0;
        std::string file;  // the frame sequence
    };

    explicit CEdgeAnmLayout(std::string name) : _name(std::move(name)) {}

    const std::string& getName() const { return _name; }
    const std::string& getImage() const { return _image; }
    void setImage(const std::string& image) { _image = image; }
    const std::string& getCgg() const { return _cgg; }
    void setCgg(const std::string& cgg) { _cgg = cgg; }
    // False when the label is there already: the first row wins.
    bool addAnm(const std::string& label, int id, const std::string& file);
    const std::map<std::string, CAnmSubDate>& getAnms() const { return _anms; }

    // 0 for a label the layout lacks.
    int getAnmID(const std::string& label) const;
    // A new animation (deferred release) on layer-manager layer `layer`:
    // every label's sequence under its id, at drawing order `order`,
    // invisible, its first step done. Files are archive paths; a name that
    // is missing or not a safe relative path gives no picture, an empty
    // sheet or an empty sequence.
    EdgeAnime* mkEdgeAnime(int layer, int order) const;

private:
    std::string _name;
    std::string _image;
    std::string _cgg;
    std::map<std::string, CAnmSubDate> _anms;
};

// A message window's layout: its kind, images, text placement and colours,
// and the named forms (position, size, tails) the window commands use.
class CScrWindowLayout {
public:
    enum Side { kSideNone = -1, kSideTop = 0, kSideRight = 1, kSideBottom = 2, kSideLeft = 3 };
    struct CTail {
        int index = -1;  // into the tail images; negative: a free slot
        int side = kSideNone;
        int offset = 0;  // along the side
        int flip = 0;    // 1 mirrors the tail
    };
    class CForm {
    public:
        std::string name = "no name";
        engine::Vec2 position;
        engine::Size size{320, 0};
        CTail tails[2];
        // One "form" row (fields from the layout name on): position, size,
        // then the row's valid tails into the free slots.
        void adddata(const std::vector<std::string>& fields);
    };

    // One window row; fewer than two fields change nothing.
    void adddata(const std::vector<std::string>& fields);

    const std::string& getName() const { return _name; }
    const std::string& getKind() const { return _kind; }
    const std::string& getPath() const { return _path; }
    const std::vector<std::string>& getWindowImages() const { return _windowImages; }
    const std::vector<std::string>& getTailImages() const { return _tailImages; }
    int getTailOffset() const { return _tailOffset; }
    const engine::Vec2& getTextOffset() const { return _textOffset; }
    const engine::Size& getTextArea() const { return _textArea; }
    const engine::Color3B& getTextColor() const { return _textColor; }
    bool hasTextColor() const { return _hasTextColor; }
    const engine::Color3B& getShadowColor() const { return _shadowColor; }
    bool hasShadow() const { return _hasShadow; }
    int getFontSize() const { return _fontSize; }
    const CForm* getForm(const std::string& name) const;
    const std::map<std::string, CForm>& getForms() const { return _forms; }

private:
    // What each attribute needs and sets: one row of a table.
    struct Attribute;
    static const Attribute kAttributes[];

    std::string _name;
    std::string _kind;
    std::string _path;
    std::vector<std::string> _windowImages;
    std::vector<std::string> _tailImages;
    int _tailOffset = 0;
    engine::Vec2 _textOffset;
    engine::Size _textArea{1000, 1000};
    engine::Color3B _textColor{255, 255, 255};
    bool _hasTextColor = false;
    engine::Color3B _shadowColor{0, 0, 0};
    bool _hasShadow = false;
    int _fontSize = 0;
    std::map<std::string, CForm> _forms;
};

// The script layout tables: character layouts, frame-sprite animations with
// the player and enemy position rows, window layouts and "$" parameters.
// The process-wide store g_CLayoutMng is read from four archive files; a
// script registry may fill one of its own.
class CLayoutMng {
public:
    static CLayoutMng* shared();

    // The four files into g_CLayoutMng, once until ClearLayout.
    static void LoadLayout();
    // Empties g_CLayoutMng and lets the next LoadLayout read again.
    static void ClearLayout();
    // The common, script and colour-label sprite sheets into the frame cache.
    static void LoadSpriteFrame();

    // Every row of a layout file's text, as the script scan finds them.
    void AddRows(const std::string& text);
    // One row of any file (",type=" already removed); false when its first
    // six characters name no row kind.
    bool AddInfo(const std::string& row);
    // One row of a table, its prefix removed.
    void AddCharLayut(const std::string& row);
    void AddEdgeAnmLayout(const std::string& row);
    void AddScrWindowLayout(const std::string& row);
    void AddParamTbl(const std::string& row);
    // Empties every table.
    void term();

    std::shared_ptr<CCharLayout> GetLayoutCChar(const std::string& name) const;
    std::shared_ptr<CEdgeAnmLayout> GetLayoutEdgeAnm(const std::string& name) const;
    std::shared_ptr<CScrWindowLayout> GetLayoutCScrWindow(const std::string& name) const;
    // The whole row of a position key, "" when none.
    std::string getPlayerPos(const std::string& key) const;
    std::string getEnemyPos(const std::string& key) const;
    void setParam(const std::string& name, const std::string& value) { _params[name] = value; }
    // The value of a "$" name, or "" when none.
    std::string getParam(const std::string& name) const;
    bool isLoaded() const { return _loaded; }
    // Whole tables, for walking every entry.
    const std::map<std::string, std::shared_ptr<CCharLayout>>& getCharLayouts() const { return _chars; }
    const std::map<std::string, std::shared_ptr<CEdgeAnmLayout>>& getEdgeLayouts() const { return _edges; }
    const std::map<std::string, std::shared_ptr<CScrWindowLayout>>& getWindowLayouts() const { return _windows; }
    const std::map<std::string, std::string>& getParams() const { return _params; }
    const std::map<std::string, std::string>& getPlayerPositions() const { return _playerPos; }
    const std::map<std::string, std::string>& getEnemyPositions() const { return _enemyPos; }

private:
    bool _loaded = false;
    std::map<std::string, std::shared_ptr<CCharLayout>> _chars;
    std::map<std::string, std::shared_ptr<CEdgeAnmLayout>> _edges;
    std::map<std::string, std::string> _playerPos;
    std::map<std::string, std::string> _enemyPos;
    std::map<std::string, std::shared_ptr<CScrWindowLayout>> _windows;
    std::map<std::string, std::string> _params;
};

extern CLayoutMng g_CLayoutMng;
