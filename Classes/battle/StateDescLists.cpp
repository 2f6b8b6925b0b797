/*
 * Keeps a CSV resource as parallel columns, so one row index reads the same line in each of them.
 * The file is read on the first loadCsvList, and cell then answers by column and row.
 */
#include "battle/StateDescLists.h"

#include "common/CommonUtils.h"

StateDescTable::StateDescTable(const char* file, int columns, int descColumn, bool keepEmpty)
    : _file(file), _descColumn(descColumn), _keepEmpty(keepEmpty), _columns(static_cast<size_t>(columns)) {}

void StateDescTable::loadCsvList() {
    // A filled description column means the file is already loaded; reading it again would append
    // every row twice.
    if (!_columns[static_cast<size_t>(_descColumn)].empty()) return;
    addLines(CommonUtils::getCsvListForResource(_file));
}

void StateDescTable::addLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const std::vector<std::string> fields =
            _keepEmpty ? CommonUtils::split(line, ",") : CommonUtils::parseList(line, ",");
        // Short lines are padded with empty text, which keeps all columns equally long.
        for (size_t c = 0; c < _columns.size(); ++c) _columns[c].push_back(c < fields.size() ? fields[c] : "");
    }
}

void StateDescTable::clear() {
    // The columns themselves stay, so a later loadCsvList can fill them again.
    for (std::vector<std::string>& column : _columns) column.clear();
}

std::string StateDescTable::cell(int column, int row) const {
    const std::vector<std::string>& list = _columns[static_cast<size_t>(column)];
    // A row out of range gives empty text, but the column must exist.
    return row >= 0 && row < static_cast<int>(list.size()) ? list[static_cast<size_t>(row)] : std::string();
}

BuffDescList* BuffDescList::shared() {
    static BuffDescList* instance = new BuffDescList();
    return instance;
}

BadStateDescList* BadStateDescList::shared() {
    static BadStateDescList* instance = new BadStateDescList();
    return instance;
}
