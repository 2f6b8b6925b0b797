#include "ui/TextManager.h"

#include "core/Application.h"
#include "platform/FileUtils.h"
#include "common/CommonUtils.h"

namespace {

// The next strtok token of line from pos: commas before it skipped, the
// token up to the next comma. False when only commas remain.
bool nextToken(const std::string& line, size_t& pos, std::string& token) {
    const size_t start = line.find_first_not_of(',', pos);
    if (start == std::string::npos) return false;
    const size_t end = line.find(',', start);
    token = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    pos = end == std::string::npos ? line.size() : end;
    return true;
}

}  // namespace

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
        if (line.find(',') == std::string::npos) continue;
        size_t pos = 0;
        std::string key, text;
        // A key with nothing but commas after it has no text: skipped.
        if (!nextToken(line, pos, key) || !nextToken(line, pos, text)) continue;
        _texts[key] = text;
    }
}

std::string TextManager::getText(const char* key) { return getText(std::string(key ? key : "")); }

std::string TextManager::getText(const std::string& key) {
    loadCsvList();
    auto it = _texts.find(key);
    return it == _texts.end() ? std::string() : it->second;
}

std::vector<std::string> TextManager::getCsvList(const std::string& path) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return lines;
}
