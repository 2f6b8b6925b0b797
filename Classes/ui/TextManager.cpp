#include "ui/TextManager.h"

#include "core/Application.h"
#include "lib/cri/FilePath.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"

TextManager* TextManager::shared() {
    static TextManager* instance = new TextManager();
    return instance;
}

std::string TextManager::getFileName() const {
    return engine::Application::getCurrentLanguage() == engine::LanguageType::JAPANESE ? FILE_JA : FILE_EN;
}

void TextManager::loadCsvList() {
    if (!_texts.empty()) return;
    addLines(CommonUtils::getCsvListForResource(getFileName()));
}

void TextManager::addLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        // strtok's tokens: the non-empty pieces. A key with nothing but commas
        // after it has no text: skipped.
        const std::vector<std::string> tokens = text_lists::splitDropEmpty(line, ",");
        if (tokens.size() < 2) continue;
        _texts[tokens[0]] = tokens[1];
    }
}

std::string TextManager::getText(const char* key) { return getText(std::string(key ? key : "")); }

std::string TextManager::getText(const std::string& key) {
    loadCsvList();
    auto it = _texts.find(key);
    return it == _texts.end() ? std::string() : it->second;
}

std::vector<std::string> TextManager::getCsvList(const std::string& path) {
    const FileBuffer file(path.c_str(), "rb");
    if (!file.getBuffer()) return {};
    const std::string text(file.getBuffer(), static_cast<size_t>(file.getSize()));
    return text_lists::readLines(text, text_lists::LineRule::Terminated);
}
