#include <gtest/gtest.h>

#include "common/ParamList.h"

TEST(ParamList, SettingAKeyAgainLeavesOneEntryWithTheNewValue) {
    ParamList list;
    list.setValue("count", 1);
    list.setValue("count", 2);
    EXPECT_EQ(list.getCount(), 1);
    EXPECT_EQ(list.getValue("count"), "2");
}

TEST(ParamList, NumbersAreStoredAsPlainDecimal) {
    const struct { int number; const char* text; } cases[] = {{-7, "-7"}, {0, "0"}, {120, "120"}};
    ParamList list;
    for (const auto& c : cases) {
        list.setValue("n", c.number);
        EXPECT_EQ(list.getValue("n"), c.text);
    }
}

TEST(ParamList, AllKeysAreInByteOrderWithPrefixesFirst) {
    ParamList list;
    for (const char* key : {"num2", "num", "max", "maxItem"}) list.setValue(key, "v");
    EXPECT_EQ(list.allKeys(), (std::vector<std::string>{"max", "maxItem", "num", "num2"}));
}

TEST(ParamList, EmptyValueAndEmptyKeyAreStoredLikeAnyOther) {
    ParamList list;
    list.setValue("", "x");
    list.setValue("name", "");
    EXPECT_EQ(list.getCount(), 2);
    EXPECT_EQ(list.getValue(""), "x");
    EXPECT_TRUE(list.hasValue("name"));
    EXPECT_EQ(list.getValue("name"), "");
}

TEST(ParamList, AbsentKeyReadsEmptyInsteadOfFailing) {
    ParamList list;
    list.setValue("max", 3);
    EXPECT_EQ(list.getValue("maxItem"), "");
    EXPECT_FALSE(list.hasValue("maxItem"));
}

TEST(ParamList, SharedInstanceKeepsValuesAcrossCalls) {
    ParamList::shared()->setValue("paramlist_test_key", "kept");
    EXPECT_EQ(ParamList::shared()->getValue("paramlist_test_key"), "kept");
}
