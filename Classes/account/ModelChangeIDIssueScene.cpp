#include "account/ModelChangeIDIssueScene.h"

#include "ui/TextInputUtils.h"

std::string ModelChangeIDIssueScene::getPasswordErrorKey(const std::string& password) {
    const int length = TextInputUtils::count(password);
    if (password.empty()) return "TRANSFER_CODE_ISSUE_ERROR_EMPTY";
    if (!TextInputUtils::checkPassword(password)) return "TRANSFER_CODE_ISSUE_ERROR_TYPE";
    if (length < MIN_LENGTH || length > MAX_LENGTH) return "TRANSFER_CODE_ISSUE_ERROR_NUM";
    return "";
}
