#pragma once
#include <memory>
#include <string>
#include <vector>

#include "base/Types.h"

// The backlog: what was said, in order.
// Least form: keeps each entry's speaker name, plain text, thumbnail name and
// icon path; not yet the laid-out labels, frames and face pictures.
class CLogMsg {
public:
    // A face picture: a texture path and a rectangle (x of -1: the whole texture).
    struct CThumTex {
        std::string path;
        engine::Rect rect{-1, 0, 0, 0};
    };
    struct CLogDate {
        std::string name;
        std::string text;
        std::string thumbName;
        std::string iconPath;
    };

    void add(const std::string& name, const std::string& text, const CThumTex* thumb, const std::string& iconPath) {
        auto entry = std::make_shared<CLogDate>();
        entry->name = name;
        entry->text = text;
        if (thumb && !thumb->path.empty()) entry->thumbName = thumb->path;
        entry->iconPath = iconPath;
        _entries.push_back(std::move(entry));
    }
    // Releases every entry.
    void clear() { _entries.clear(); }
    const std::vector<std::shared_ptr<CLogDate>>& getEntries() const { return _entries; }

private:
    std::vector<std::shared_ptr<CLogDate>> _entries;
};
