/*
 * Turns the text of layout files into tables that are looked up by name. LoadLayout reads the
 * files into g_CLayoutMng, AddRows cuts a text into rows, and AddInfo picks, from the start of a
 * row, the method that splits it at commas and stores it. Rows with the same name build up one
 * layout object, so a layout is complete only after the last file has been read. Rows with too few
 * fields are dropped without a report. Table lookups hand out shared pointers or copies of text,
 * null or empty for a name without an entry.
 */
#include "script/LayoutMng.h"

#include <cstring>

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/cri/FileManager.h"
#include "lib/cri/FilePath.h"
#include "script/ScriptResMng.h"

CLayoutMng g_CLayoutMng;

namespace {

// In the order they are read; every file may hold rows of every kind.
const char* const kLayoutFiles[] = {"lot_navinat_tv2.csv", "lot_edgeanme.csv", "lot_window.csv", "lot_paramtbl.csv"};

const std::pair<const char*, const char*> kSpriteSheets[] = {
    {"image/ui/common/common.plist", "image/ui/common/common.png"},
    {"image/ui/script/script.plist", "image/ui/script/script.png"},
    {"colorlabel.plist", "colorlabel.png"},
};

// A field of a row, "" past its end: a short row never reads beyond itself.
std::string fieldAt(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? fields[index] : std::string();
}

// "a&b" as two floats; false (both left as they were) unless it has two parts.
bool readPair(const std::string& text, float* a, float* b) {
    const std::vector<std::string> parts = string_split(text, "&");
    // Parts after the second are ignored: "12&34&5" gives 12 and 34.
    if (parts.size() < 2) return false;
    *a = scriptFloat(parts[0]);
    *b = scriptFloat(parts[1]);
    return true;
}

// "r&g&b" with each part a C integer literal; false (colour left) with
// fewer than three parts.
bool readLiteralColour(const std::string& text, engine::Color3B* colour) {
    const std::vector<std::string> parts = string_split(text, "&");
    // All three parts must be there before the colour is touched. The casts keep only the low
    // eight bits, so a part of 256 becomes 0.
    if (parts.size() < 3) return false;
    *colour = engine::Color3B(static_cast<uint8_t>(text_numbers::readIntLiteral(parts[0])),
                              static_cast<uint8_t>(text_numbers::readIntLiteral(parts[1])),
                              static_cast<uint8_t>(text_numbers::readIntLiteral(parts[2])));
    return true;
}

// The match is exact, case included, and the spelling "rigth" counts as right too. Other text
// gives kSideNone, which makes addTail reject the tail.
int sideOf(const std::string& text) {
    static const std::pair<const char*, int> kSides[] = {
        {"top", CScrWindowLayout::kSideTop},       {"right", CScrWindowLayout::kSideRight},
        {"rigth", CScrWindowLayout::kSideRight},   {"bottom", CScrWindowLayout::kSideBottom},
        {"left", CScrWindowLayout::kSideLeft},
    };
    for (const auto& [name, side] : kSides)
        if (text == name) return side;
    return CScrWindowLayout::kSideNone;
}

// The tail of four fields from `first`, into the first free slot when valid.
void addTail(CScrWindowLayout::CTail (&tails)[2], const std::vector<std::string>& fields, size_t first) {
    CScrWindowLayout::CTail tail;
    // The four fields are read without a bounds check, so the caller must have made sure that
    // first + 3 is inside the row.
    tail.index = scriptInt(fields[first]);
    tail.side = sideOf(fields[first + 1]);
    tail.offset = scriptInt(fields[first + 2]);
    tail.flip = scriptInt(fields[first + 3]);
    if (tail.index < 0 || tail.side == CScrWindowLayout::kSideNone) return;
    for (CScrWindowLayout::CTail& slot : tails) {
        // An index of -1 marks a free slot. If a row's first tail was rejected, its second one
        // lands in slot 0; with both slots taken the tail is dropped.
        if (slot.index != -1) continue;
        slot = tail;
        return;
    }
}

template <class T>
std::shared_ptr<T> findShared(const std::map<std::string, std::shared_ptr<T>>& table, const std::string& name) {
    // Uses find and not [], which would add an empty entry for each unknown name and cannot be
    // called on a const map.
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

std::string findText(const std::map<std::string, std::string>& table, const std::string& key) {
    auto it = table.find(key);
    return it == table.end() ? std::string() : it->second;
}

}  // namespace

// --- frame-sprite animations ----------------------------------------------------

bool CEdgeAnmLayout::addAnm(const std::string& label, int id, const std::string& file) {
    // emplace leaves an existing entry alone, and its flag tells the caller whether the label was
    // new.
    return _anms.emplace(label, CAnmSubDate{id, file}).second;
}

int CEdgeAnmLayout::getAnmID(const std::string& label) const {
    auto it = _anms.find(label);
    // 0 is also the id of a label whose row gave no number, so the result alone does not tell a
    // missing label from that one.
    return it == _anms.end() ? 0 : it->second.id;
}

EdgeAnime* CEdgeAnmLayout::mkEdgeAnime(int layer, int order) const {
    // Layout files are downloaded: a name that climbs or is absolute is
    // treated as a missing file, never opened.
    engine::Texture2D* texture = GetTexture2D(FilePath(_image, FilePath::ArchiveCpk));
    EdgeAnimeCgg* parts = CommonUtils::isSafePath(_cgg) ? EdgeAnimeCgg::cggWithFile(FilePath(_cgg, FilePath::ArchiveCpk))
                                                         : EdgeAnimeCgg::cggWithArray({});
    EdgeAnime* anime = EdgeAnime::create();
    anime->init(layer, texture, parts, true);
    for (const auto& [label, anm] : _anms) {
        EdgeAnimeCgs* seq = CommonUtils::isSafePath(anm.file) ? EdgeAnimeCgs::cgsWithFile("archive://" + anm.file)
                                                              : EdgeAnimeCgs::cgsWithArray({});
        // The map is sorted, so sequences are added in label order, not in row order. Labels that
        // share an id, such as several rows without a number, are all added under that id.
        anime->addCgs(anm.id, seq, 0);
    }
    anime->setZorder(order);
    anime->setIsVisible(false);
    anime->action();
    return anime;
}

// --- window layouts ---------------------------------------------------------------

void CScrWindowLayout::CForm::adddata(const std::vector<std::string>& fields) {
    // A pair that cannot be split leaves its value alone, so the form keeps its default or what an
    // earlier row of the same form set. A readable pair overwrites it.
    readPair(fieldAt(fields, 3), &position.x, &position.y);
    readPair(fieldAt(fields, 4), &size.width, &size.height);
    // A tail is read only when the row carries all four of its fields.
    if (fields.size() >= 9) addTail(tails, fields, 5);
    if (fields.size() >= 13) addTail(tails, fields, 9);
}

// An attribute, the fields its row needs at the least (the layout name and
// the attribute included) and what it sets.
struct CScrWindowLayout::Attribute {
    const char* name;
    size_t fields;
    // A plain function pointer is enough because the lambdas in the table capture nothing; as part
    // of a static member's initializer they may write the layout's private fields.
    void (*apply)(CScrWindowLayout& layout, const std::vector<std::string>& fields);
};

const CScrWindowLayout::Attribute CScrWindowLayout::kAttributes[] = {
    {"kind", 3, [](CScrWindowLayout& w, const std::vector<std::string>& f) { w._kind = f[2]; }},
    {"path", 3,
     [](CScrWindowLayout& w, const std::vector<std::string>& f) {
         // Texts of one or two characters, such as "0", do not count as a path and leave the
         // stored one unchanged.
         if (f[2].size() > 2) w._path = f[2];
     }},
    {"wnd", 3, [](CScrWindowLayout& w, const std::vector<std::string>& f) { w._windowImages.push_back(f[2]); }},
    {"tail", 3, [](CScrWindowLayout& w, const std::vector<std::string>& f) { w._tailImages.push_back(f[2]); }},
    {"tail_ofs", 3, [](CScrWindowLayout& w, const std::vector<std::string>& f) { w._tailOffset = scriptInt(f[2]); }},
    {"text_ofs", 3,
     [](CScrWindowLayout& w, const std::vector<std::string>& f) {
         readPair(f[2], &w._textOffset.x, &w._textOffset.y);
         const std::string area = fieldAt(f, 3);
         // The area is optional and stricter than the offset: it needs exactly two parts. "300&80"
         // is taken, while "300&80&1" or "0" keeps the current area, 1000 x 1000 at the start.
         if (area.empty() || area == "0" || string_split(area, "&").size() != 2) return;
         readPair(area, &w._textArea.width, &w._textArea.height);
     }},
    {"text_col", 3,
     [](CScrWindowLayout& w, const std::vector<std::string>& f) {
         if (readLiteralColour(f[2], &w._textColor)) w._hasTextColor = true;
         // The shadow is read on its own, so it can be set even when the text colour before it was
         // unreadable. The word "shadow" must stand in field 3 and the colour in field 4.
         if (fieldAt(f, 3) == "shadow" && readLiteralColour(fieldAt(f, 4), &w._shadowColor)) w._hasShadow = true;
     }},
    {"font", 3, [](CScrWindowLayout& w, const std::vector<std::string>& f) { w._fontSize = scriptInt(f[2]); }},
    {"form", 2,
     [](CScrWindowLayout& w, const std::vector<std::string>& f) {
         // A row that ends after "form" is filed under CForm's default name, "no name", and
         // getForm finds it by that text.
         const std::string name = f.size() > 2 ? f[2] : CForm().name;
         CForm& form = w._forms[name];  // a second row of the name fills its free tail slots
         form.name = name;
         form.adddata(f);
     }},
};

void CScrWindowLayout::adddata(const std::vector<std::string>& fields) {
    if (fields.size() < 2) return;
    // Only the first row sets the name. AddScrWindowLayout picks the layout by the same field, so
    // later rows carry the same name.
    if (_name.empty()) _name = fields[0];
    for (const Attribute& attribute : kAttributes) {
        if (fields[1] != attribute.name) continue;
        // A known attribute with too few fields is skipped, and an unknown one falls out of the
        // loop; neither changes more than the name.
        if (fields.size() >= attribute.fields) attribute.apply(*this, fields);
        return;
    }
}

const CScrWindowLayout::CForm* CScrWindowLayout::getForm(const std::string& name) const {
    auto it = _forms.find(name);
    // The pointer goes into the layout's own map. Adding further forms does not move it, but it
    // must not be used after the layout is gone.
    return it == _forms.end() ? nullptr : &it->second;
}

// --- the tables -----------------------------------------------------------------------

CLayoutMng* CLayoutMng::shared() { return &g_CLayoutMng; }

void CLayoutMng::LoadLayout() {
    if (g_CLayoutMng._loaded) return;
    // Set before reading, so a missing or empty file is not tried again on the next call; only
    // ClearLayout allows another read. The flag therefore says that loading was started, not that
    // rows were found.
    g_CLayoutMng._loaded = true;
    for (const char* name : kLayoutFiles) {
        const FilePath path(name, FilePath::ArchiveCpk);
        if (!path.exists()) continue;
        const _drv::unique_array bytes = path.load();
        if (bytes.empty()) continue;
        // The length is passed along because the bytes are raw file contents, which need not end
        // in a zero.
        g_CLayoutMng.AddRows(std::string(bytes.data(), bytes.size()));
    }
}

void CLayoutMng::AddRows(const std::string& text) {
    // The result of AddInfo is ignored here, so rows of an unknown kind are passed over and the
    // scan goes on.
    CScriptResMng::forEachEntry(text, [this](const std::string& row) { AddInfo(row); });
}

void CLayoutMng::ClearLayout() {
    // The flag and the tables are reset together; with the flag left set, LoadLayout would return
    // at once and the tables would stay empty.
    g_CLayoutMng._loaded = false;
    g_CLayoutMng.term();
}

void CLayoutMng::LoadSpriteFrame() {
    // The sheets go to the file manager and not into these tables, so neither the loaded flag nor
    // term affects them.
    for (const auto& [plist, texture] : kSpriteSheets) FileManager::shared()->loadSpriteFrames(plist, texture);
}

bool CLayoutMng::AddInfo(const std::string& row) {
    // Only six characters decide the kind; the whole prefix length is cut
    // all the same.
    struct RowKind {
        const char* head;
        size_t prefix;
        void (CLayoutMng::*add)(const std::string& row);
    };
    static const RowKind kKinds[] = {
        {"LAYOUT", 12, &CLayoutMng::AddCharLayut},
        {"EDGINF", 12, &CLayoutMng::AddEdgeAnmLayout},
        {"SCRWIN", 13, &CLayoutMng::AddScrWindowLayout},
        {"PRMTBL", 12, &CLayoutMng::AddParamTbl},
    };
    for (const RowKind& kind : kKinds) {
        // A row shorter than six characters simply compares unequal; position 0 is valid even for
        // an empty string, so nothing is thrown.
        if (row.compare(0, 6, kind.head) != 0) continue;
        (this->*kind.add)(row.size() > kind.prefix ? row.substr(kind.prefix) : std::string());
        // True means only that the kind was recognised. The table method may still have dropped
        // the row for having too few fields.
        return true;
    }
    return false;
}

void CLayoutMng::AddCharLayut(const std::string& row) {
    const std::vector<std::string> fields = string_split(row, ",");
    // Ten fields are the least: four names, x and y, and the four numbers of the rectangle. A
    // thumbnail adds its path and four more, which makes fifteen.
    if (fields.size() < 10) return;
    const std::string thumb = fieldAt(fields, 10);
    const bool hasThumb = !thumb.empty() && thumb != "0";
    // A thumbnail named without its rectangle is a malformed row.
    if (hasThumb && fields.size() < 15) return;
    auto part = std::make_shared<CCharLayout::CCharPART>();
    part->layoutName = fields[0];
    part->regionName = fields[1];
    part->partName = fields[2];
    part->texturePath = fields[3];
    part->x = scriptFloat(fields[4]);
    part->y = scriptFloat(fields[5]);
    part->rect = engine::Rect(scriptFloat(fields[6]), scriptFloat(fields[7]), scriptFloat(fields[8]),
                              scriptFloat(fields[9]));
    if (hasThumb) {
        part->thumbPath = thumb;
        part->thumbRect = engine::Rect(scriptFloat(fields[11]), scriptFloat(fields[12]), scriptFloat(fields[13]),
                                       scriptFloat(fields[14]));
    }
    // Reached only after the checks above, so a rejected row never leaves an empty layout behind.
    // The reference lets the next line fill the null entry that [] makes for a new name.
    std::shared_ptr<CCharLayout>& layout = _chars[part->layoutName];
    if (!layout) layout = std::make_shared<CCharLayout>();
    layout->Add(part);
}

void CLayoutMng::AddEdgeAnmLayout(const std::string& row) {
    const std::vector<std::string> fields = string_split(row, ",");
    if (fields.size() < 2) return;
    const std::string& name = fields[0];
    const std::string& key = fields[1];
    if (name == "PYPOS") {
        // The name PYPOS, like ENPOS below, is reserved: such rows never become an animation
        // layout. The row is kept unsplit, name and key included, and a later row with the same
        // key replaces it.
        _playerPos[key] = row;
        return;
    }
    if (name == "ENPOS") {
        _enemyPos[key] = row;
        return;
    }
    std::shared_ptr<CEdgeAnmLayout>& layout = _edges[name];
    if (!layout) layout = std::make_shared<CEdgeAnmLayout>(name);
    const std::string value = fieldAt(fields, 2);
    if (key == "PNG") layout->setImage(value);
    else if (key == "CGG") layout->setCgg(value);
    else layout->addAnm(key, scriptInt(fieldAt(fields, 3)), value);  // no number: id 0
}

void CLayoutMng::AddScrWindowLayout(const std::string& row) {
    const std::vector<std::string> fields = string_split(row, ",");
    if (fields.size() < 2) return;
    std::shared_ptr<CScrWindowLayout>& layout = _windows[fields[0]];
    // The layout is made before its attribute is looked at, so a window whose rows were all
    // unknown or too short still exists, with default values.
    if (!layout) layout = std::make_shared<CScrWindowLayout>();
    layout->adddata(fields);
}

void CLayoutMng::AddParamTbl(const std::string& row) {
    const std::vector<std::string> fields = string_split(row, ",");
    if (fields.size() < 2) return;
    // Only the second field is stored, so a value cannot hold a comma: "a,1,2" gives "1".
    _params[fields[0]] = fields[1];  // a later row of the name replaces the value
}

// Leaves the loaded flag alone; ClearLayout resets that for the shared store. Layouts already
// handed out live on as long as someone holds their shared pointer.
void CLayoutMng::term() {
    _chars.clear();
    _edges.clear();
    _playerPos.clear();
    _enemyPos.clear();
    _windows.clear();
    _params.clear();
}

std::shared_ptr<CCharLayout> CLayoutMng::GetLayoutCChar(const std::string& name) const {
    // The caller gets the table's own object, not a copy, so parts added by later rows of that
    // name show up in it.
    return findShared(_chars, name);
}

std::shared_ptr<CEdgeAnmLayout> CLayoutMng::GetLayoutEdgeAnm(const std::string& name) const {
    return findShared(_edges, name);
}

std::shared_ptr<CScrWindowLayout> CLayoutMng::GetLayoutCScrWindow(const std::string& name) const {
    return findShared(_windows, name);
}

std::string CLayoutMng::getPlayerPos(const std::string& key) const { return findText(_playerPos, key); }

std::string CLayoutMng::getEnemyPos(const std::string& key) const { return findText(_enemyPos, key); }

// An empty result can also mean that the name is there with an empty value; getParams tells the
// two apart.
std::string CLayoutMng::getParam(const std::string& name) const { return findText(_params, name); }
