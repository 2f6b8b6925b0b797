/*
 * Keeps the developer log and a queue of error texts in one shared object, created on first use.
 * Adding a line first pulls in the saved form if no line is held, then puts a header in if none
 * was built yet, appends, trims and, on request, writes the whole log out. File access goes
 * through four replaceable functions, so the store itself does not depend on the native calls.
 */
#include "devtools/LogSaveData.h"

#include "common/CommonUtils.h"
#include "common/Talvessa2JNI.h"
#include "constants/TextConstants.h"

namespace {

LogSaveData* LogSaveDataInstance = nullptr;

LogSaveData::FileHooks nativeFiles() {
    LogSaveData::FileHooks files;
    files.open = [](const std::string&) { openLogFileNative(); };
    files.read = [] { return loadLogFileNative(); };
    files.save = [](const std::string&, const std::string& text) { writeLogFileNative(text); };
    // The native side adds nothing after the prefix.
    files.header = [] { return std::string(); };
    return files;
}

}  // namespace

LogSaveData::LogSaveData() { useHooks({}); }

LogSaveData* LogSaveData::shared() {
    if (!LogSaveDataInstance) LogSaveDataInstance = new LogSaveData();
    return LogSaveDataInstance;
}

// Fills the functions one by one: those left empty get the native version, so callers can invoke
// all four without checking them.
void LogSaveData::useHooks(FileHooks hooks) {
    FileHooks native = nativeFiles();
    _files.open = hooks.open ? std::move(hooks.open) : native.open;
    _files.read = hooks.read ? std::move(hooks.read) : native.read;
    _files.save = hooks.save ? std::move(hooks.save) : native.save;
    _files.header = hooks.header ? std::move(hooks.header) : native.header;
}

void LogSaveData::resetForTest(FileHooks hooks) {
    _debugDialog = true;
    _header.clear();
    _lines.clear();
    _errDialogs.clear();
    useHooks(std::move(hooks));
}

void LogSaveData::addLog(const std::string& text, bool save) {
    // This must come before the first push: once a line is held, loadSaveLog returns at once, and
    // the next save would overwrite the stored lines with a text that lacks them.
    loadSaveLog();
    if (_header.empty()) {
        _header = std::string(HEADER_PREFIX) + _files.header();
        _lines.push_back(_header);
    }
    _lines.push_back(text);
    // Trimming after the push drops from the front, so the newest line stays: with 501 lines held,
    // one is erased.
    if (_lines.size() > MAX_LINES) _lines.erase(_lines.begin(), _lines.begin() + (_lines.size() - MAX_LINES));
    if (save) _files.save(DEV_LOG_FILE_NAME, getSaveLog());
}

std::string LogSaveData::getSaveLog() const {
    std::string out;
    // The separator also follows the last line: "a" and "b" give "a,b,".
    for (const auto& line : _lines) out += line + SEPARATOR;
    return out;
}

void LogSaveData::loadSaveLog() {
    if (!_lines.empty()) return;
    _files.open(DEV_LOG_FILE_NAME);
    _lines.clear();
    const std::string saved = _files.read();
    if (!saved.empty()) _lines = CommonUtils::parseList(saved, SEPARATOR);
}

void LogSaveData::logDel() {
    _lines.clear();
    _files.save(DEV_LOG_FILE_NAME, std::string());
}

void LogSaveData::addErrDialog(const std::string& text) {
    _errDialogs.push_back(text);
    if (_errDialogs.size() > MAX_ERR_DIALOGS)
        _errDialogs.erase(_errDialogs.begin(), _errDialogs.begin() + (_errDialogs.size() - MAX_ERR_DIALOGS));
}

std::string LogSaveData::getTopErrDialog() {
    if (_errDialogs.empty()) return std::string();
    // Copied before the erase, which would invalidate a reference to the front. The text leaves
    // the queue even while the flag is off, so muted texts are not shown later.
    std::string top = _errDialogs.front();
    _errDialogs.erase(_errDialogs.begin());
    return _debugDialog ? top : std::string();
}
