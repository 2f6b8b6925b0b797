#pragma once
#include <map>
#include <string>

#include "ui/UICache.h"

// Defines UICache's set, get and list members of one kind (a row of
// UICACHE_KINDS), in a file that sees the element type whole: the type's
// own floor. The setter also files the kind's visibility call, so
// setIsVisible reaches every stored element without ui knowing its type.
#define UICACHE_DEFINE_KIND(name, type, visibility)                                                       \
    void UICache::set##name(const std::string& key, type* element) {                                      \
        showCalls()[KIND_##name] = [](engine::Ref* stored, bool visible) {                                \
            static_cast<type*>(stored)->visibility(visible);                                              \
        };                                                                                                \
        store(KIND_##name, key, element);                                                                 \
    }                                                                                                     \
    type* UICache::get##name(const std::string& key) const {                                             \
        return static_cast<type*>(fetch(KIND_##name, key));                                              \
    }                                                                                                     \
    std::map<std::string, type*> UICache::get##name##List() const {                                      \
        std::map<std::string, type*> copy;                                                                \
        for (const auto& entry : _maps[KIND_##name]) copy[entry.first] = static_cast<type*>(entry.second.get()); \
        return copy;                                                                                      \
    }
