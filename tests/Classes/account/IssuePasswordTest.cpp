// The transfer password rule of the issue form: empty, then the kind of the
// characters, then 4 to 12 of them.
#include <gtest/gtest.h>

#include <string>

#include "account/ModelChangeIDIssueScene.h"

namespace {

struct PasswordCase {
    std::string password;
    std::string errorKey;
};

class IssuePassword : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(IssuePassword, IsRefusedWithTheFirstRuleItBreaks) {
    const PasswordCase& c = GetParam();
    EXPECT_EQ(ModelChangeIDIssueScene::getPasswordErrorKey(c.password), c.errorKey) << '"' << c.password << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Account, IssuePassword,
    ::testing::Values(PasswordCase{"", "TRANSFER_CODE_ISSUE_ERROR_EMPTY"},
                      PasswordCase{"\xEF\xBB\xBF", "TRANSFER_CODE_ISSUE_ERROR_NUM"},
                      PasswordCase{"abc", "TRANSFER_CODE_ISSUE_ERROR_NUM"},
                      PasswordCase{"abcdefghijklm", "TRANSFER_CODE_ISSUE_ERROR_NUM"},
                      PasswordCase{"abc-", "TRANSFER_CODE_ISSUE_ERROR_TYPE"},
                      PasswordCase{"ab\xC3\xA9", "TRANSFER_CODE_ISSUE_ERROR_TYPE"},
                      PasswordCase{"ab c", "TRANSFER_CODE_ISSUE_ERROR_TYPE"},
                      PasswordCase{"a1B2", ""}, PasswordCase{"abcdefghij12", ""},
                      PasswordCase{"\xEF\xBB\xBF" "abcd", ""}));

}  // namespace
