#pragma once
#include <functional>
#include <string>
#include <vector>

// The developer log's store: the log lines (at most 500, the first line the
// header) and the pending error-dialog texts (at most 10). The lines are kept
// in memory; the file functions behind them do nothing on this platform.
class LogSaveData {
public:
    static constexpr size_t MAX_LINES = 500;
    static constexpr size_t MAX_ERR_DIALOGS = 10;
    static constexpr const char* SEPARATOR = ",";
    static constexpr const char* HEADER_PREFIX = "<color=0:128:128>";

    // Where the saved form goes; the native ones by default.
    struct FileHooks {
        std::function<void(const std::string& name)> open;
        std::function<std::string()> read;
        std::function<void(const std::string& name, const std::string& text)> save;
        std::function<std::string()> header;
    };

    static LogSaveData* shared();

    void addLog(const std::string& text, bool save);
    std::vector<std::string> getList() const { return _lines; }
    // Every line followed by the separator.
    std::string getSaveLog() const;
    // Reads the saved form only while no line is held. A line holding the
    // separator comes back as several.
    void loadSaveLog();
    void logDel();

    void addErrDialog(const std::string& text);
    // Takes the oldest text out; gives it only while the flag is set.
    std::string getTopErrDialog();
    size_t getErrDialogCount() const { return _errDialogs.size(); }

    bool isDebugDialog() const { return _debugDialog; }
    void setDebugDialog(bool flag) { _debugDialog = flag; }
    const std::string& getHeader() const { return _header; }

    // For tests: a fresh store over other file functions (empty ones stay native).
    void resetForTest(FileHooks hooks = {});

private:
    LogSaveData();
    void useHooks(FileHooks hooks);

    bool _debugDialog = true;
    std::string _header;
    std::vector<std::string> _lines;
    std::vector<std::string> _errDialogs;
    FileHooks _files;
};
