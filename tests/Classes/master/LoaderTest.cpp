#include <limits>
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "common/ResponseData.h"
#include "master/MstText.h"

namespace {

// Records every call the loader makes into a reader.
class SpyReader : public BaseResponse {
public:
    struct Call {
        int record;
        int field;
        std::string key;
        std::string value;
        bool last;
    };
    int readParam(int recordIndex, int fieldIndex, const std::string& key, const std::string& value,
                  bool isLast) override {
        calls.push_back({recordIndex, fieldIndex, key, value, isLast});
        return refuseKey.empty() || key != refuseKey ? 1 : 0;
    }
    void onReadStarted() override { ++started; }
    void onReadFinished() override { ++finished; }

    std::vector<Call> calls;
    std::string refuseKey;
    int started = 0;
    int finished = 0;
};

const char* kFile = "Ver4_TstItm01.dat";

std::string rec(int id) { return "{\"b0iD0000\":" + std::to_string(id) + "}"; }

struct LoadCase {
    const char* name;
    bool writeFile;
    std::string plain;  // source lines (see MstFixtureWriter.h)
    const char* lineEnd;
    int code;
    std::vector<int> ids;  // the table afterwards (99 is the record held before the load)
    bool fileKept;
};

class MasterLoader : public MasterFixture, public ::testing::WithParamInterface<LoadCase> {
protected:
    void SetUp() override {
        MasterFixture::SetUp();
        VersionInfoList::shared()->addObject("F_TEST_ITEM_MST", "TstItm01", 4);
        auto* held = new TestItemMst();
        held->setId(99);
        TestItemMstList::shared()->addObject(held);
    }

    // Loads with a spy reader through the registry's single-table load.
    int loadWithSpy(SpyReader* spy) {
        spy->retain();  // the load releases the reader it is given
        return DataMstManager::shared()->loadMstData("F_TEST_ITEM_MST", "TstItm01", TestItemMstList::kKey, spy,
                                                     false);
    }
};

TEST_P(MasterLoader, LoadsTheTableFromItsVersionedFile) {
    const LoadCase& c = GetParam();
    if (c.writeFile) writeEncoded(kFile, c.plain, TestItemMstList::kKey, c.lineEnd);
    EXPECT_EQ(TestItemMstList::shared()->loadMst(), c.code);
    EXPECT_EQ(TestItemMstList::shared()->ids(), c.ids);
    EXPECT_EQ(exists(kFile), c.fileKept);
    // A failed file is gone, so the next load finds nothing.
    if (c.code != 0) {
        EXPECT_EQ(TestItemMstList::shared()->loadMst(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MasterLoader,
    ::testing::Values(
        LoadCase{"BlankLinesBetweenRecords", true, "\n" + rec(1) + "\n\n\n" + rec(2) + "\n\n" + rec(3), "\n", 0,
                 {1, 2, 3}, true},
        LoadCase{"MembersOutOfOrderWithNumbers", true,
                 "{\"e3Hd0000\":\"1\",\"zz\":\"x\",\"b0iD0000\":3,\"d2Rt0000\":2.5}", "\n", 0, {3}, true},
        LoadCase{"UndecodableLineInTheMiddle", true, rec(1) + "\n" + rec(2) + "\n!raw not*base64\n" + rec(4), "\n",
                 2, {1, 2}, false},
        LoadCase{"ArrayAndNonObjectLines", true,
                 rec(1) + "\n[" + rec(5) + ",7," + rec(6) + "]\n\"text\"\n42\n[1,2]\nnot json\n" + rec(2), "\n", 0,
                 {1, 5, 6, 2}, true},
        LoadCase{"TruncatedObjectLine", true, rec(1) + "\n{\"b0iD0000\":7,\"c1Nm0000\":\"Se\n" + rec(2), "\n", 0,
                 {1, 7, 2}, true},
        LoadCase{"CrlfLinesKeepTheirCarriageReturn", true, rec(1) + "\n" + rec(2), "\r\n", 2, {}, false},
        LoadCase{"EmptyFile", true, "", "\n", 1, {99}, false},
        LoadCase{"MissingFile", false, "", "\n", 1, {99}, false}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(MasterLoader, MembersArriveInByteOrderWithNumbersAsSixDecimals) {
    writeEncoded(kFile, "\n{\"zz\":\"x\",\"b0iD0000\":3,\"Ab\":true,\"c1Nm0000\":null,\"aa\":[1],\"ab\":{}}\n\n" + rec(8),
                 TestItemMstList::kKey);
    auto* spy = new SpyReader();
    EXPECT_EQ(loadWithSpy(spy), 0);
    ASSERT_EQ(spy->calls.size(), 7u);
    const char* keys[] = {"Ab", "aa", "ab", "b0iD0000", "c1Nm0000", "zz"};  // upper case sorts first
    const char* values[] = {"true", "array", "object", "3.000000", "null", "x"};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(spy->calls[j].record, 0);
        EXPECT_EQ(spy->calls[j].field, j);
        EXPECT_EQ(spy->calls[j].key, keys[j]);
        EXPECT_EQ(spy->calls[j].value, values[j]);
        EXPECT_EQ(spy->calls[j].last, j == 5);
    }
    // The record index counts non-empty lines only.
    EXPECT_EQ(spy->calls[6].record, 1);
    EXPECT_TRUE(spy->calls[6].last);
    EXPECT_EQ(spy->started, 1);
    EXPECT_EQ(spy->finished, 1);
    spy->release();
}

TEST_F(MasterLoader, AnArrayLineHandsEachObjectWithItsPosition) {
    writeEncoded(kFile, rec(1) + "\n[3," + rec(5) + ",[" + rec(6) + "]]", TestItemMstList::kKey);
    auto* spy = new SpyReader();
    EXPECT_EQ(loadWithSpy(spy), 0);
    ASSERT_EQ(spy->calls.size(), 3u);
    EXPECT_EQ(spy->calls[0].record, 0);
    EXPECT_EQ(spy->calls[1].record, 1);  // position in the array, not the line number
    EXPECT_EQ(spy->calls[1].value, "5.000000");
    EXPECT_EQ(spy->calls[2].record, 0);  // first of the nested array
    spy->release();
}

TEST_F(MasterLoader, ATruncatedLineHandsOnlyTheMembersReadBeforeTheBreak) {
    writeEncoded(kFile, "{\"a\":\"1\",\"b\":{\"x\":2},\"c\":12,\"d\":\"cut", TestItemMstList::kKey);
    auto* spy = new SpyReader();
    EXPECT_EQ(loadWithSpy(spy), 0);
    ASSERT_EQ(spy->calls.size(), 3u);
    EXPECT_EQ(spy->calls[0].key, "a");
    EXPECT_EQ(spy->calls[1].value, "object");
    EXPECT_EQ(spy->calls[2].key, "c");
    EXPECT_TRUE(spy->calls[2].last);
    spy->release();
}

TEST_F(MasterLoader, ARefusedRecordFailsTheLoadAndDeletesTheFile) {
    writeEncoded(kFile, rec(1) + "\n{\"b0iD0000\":2,\"stop\":1}\n" + rec(3), TestItemMstList::kKey);
    auto* spy = new SpyReader();
    spy->refuseKey = "stop";
    EXPECT_EQ(loadWithSpy(spy), 2);
    EXPECT_EQ(spy->calls.size(), 3u);  // nothing after the refusal
    EXPECT_EQ(spy->finished, 0);
    EXPECT_FALSE(exists(kFile));
    spy->release();
}

TEST_F(MasterLoader, AFileOfManyPiecesLoadsAsItIsRead) {
    // Some megabyte: the file is read, decoded and parsed in many pieces, a
    // line often cut where a piece ends.
    const int count = 6000;
    const std::string name(150, 'n');
    auto line = [&](int id) { return "{\"b0iD0000\":" + std::to_string(id) + ",\"c1Nm0000\":\"" + name + "\"}"; };
    const struct {
        int badAt;  // 0: none
        int code;
    } cases[] = {{0, 0}, {count - 10, 2}};
    for (const auto& c : cases) {
        std::string plain;
        std::vector<int> ids;
        for (int id = 1; id <= count; ++id) {
            if (id == c.badAt) {
                plain += "!raw not*base64\n";
                break;
            }
            plain += line(id) + "\n";
            ids.push_back(id);
        }
        writeEncoded(kFile, plain, TestItemMstList::kKey);
        ASSERT_GT(engine::FileUtils::getInstance()->getFileSize(dir() + kFile),
                  static_cast<long long>(8 * mst_text::kDecodeChunkBytes));
        EXPECT_EQ(TestItemMstList::shared()->loadMst(), c.code) << c.badAt;
        EXPECT_EQ(TestItemMstList::shared()->ids(), ids) << c.badAt;
        EXPECT_EQ(exists(kFile), c.code == 0) << c.badAt;
    }
}

TEST_F(MasterLoader, AWrongKeyFailsAtTheFirstLine) {
    writeEncoded(kFile, rec(1), "OtherKey");
    EXPECT_EQ(TestItemMstList::shared()->loadMst(), 2);
    EXPECT_TRUE(TestItemMstList::shared()->ids().empty());
    EXPECT_FALSE(exists(kFile));
}

TEST_F(MasterLoader, TheFileNameFollowsTheCurrentVersion) {
    // Only the current version's file is read; older files stay untouched.
    writeEncoded("TstItm01.dat", rec(10), TestItemMstList::kKey);
    writeEncoded("Ver3_TstItm01.dat", rec(30), TestItemMstList::kKey);
    EXPECT_EQ(TestItemMstList::shared()->loadMst(), 1);
    EXPECT_EQ(TestItemMstList::shared()->ids(), std::vector<int>{99});
    EXPECT_TRUE(exists("TstItm01.dat"));
    EXPECT_TRUE(exists("Ver3_TstItm01.dat"));

    VersionInfoList::shared()->getObject("F_TEST_ITEM_MST")->setVersion(0);
    EXPECT_EQ(TestItemMstList::shared()->loadMst(), 0);
    EXPECT_EQ(TestItemMstList::shared()->ids(), std::vector<int>{10});
    VersionInfoList::shared()->getObject("F_TEST_ITEM_MST")->setVersion(3);
    EXPECT_EQ(TestItemMstList::shared()->loadMst(), 0);
    EXPECT_EQ(TestItemMstList::shared()->ids(), std::vector<int>{30});
}

TEST_F(MasterLoader, FieldsTakeTheirConversionFromTheSetter) {
    writeEncoded(kFile,
                 "{\"b0iD0000\":\"7.000000\",\"c1Nm0000\":12,\"d2Rt0000\":\"2.5x\",\"e3Hd0000\":\"0\"}\n"
                 "{\"b0iD0000\":\"x7\",\"e3Hd0000\":\"-3\",\"unknown\":\"ignored\"}",
                 TestItemMstList::kKey);
    ASSERT_EQ(TestItemMstList::shared()->loadMst(), 0);
    const TestItemMst* a = TestItemMstList::shared()->getObject(0);
    const TestItemMst* b = TestItemMstList::shared()->getObject(1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->getId(), 7);
    EXPECT_EQ(a->getName(), "12.000000");
    EXPECT_FLOAT_EQ(a->getRate(), 2.5f);
    EXPECT_FALSE(a->isHidden());
    EXPECT_EQ(b->getId(), 0);  // a text that does not start with a number
    EXPECT_TRUE(b->isHidden());
    EXPECT_EQ(b->getName(), "");
}

TEST_F(MasterLoader, EveryLoadOfAnEmptyingTableReplacesItsRecords) {
    writeEncoded(kFile, rec(1) + "\n" + rec(2), TestItemMstList::kKey);
    ASSERT_EQ(TestItemMstList::shared()->loadMst(), 0);
    writeEncoded(kFile, rec(3), TestItemMstList::kKey);
    ASSERT_EQ(TestItemMstList::shared()->loadMst(), 0);
    EXPECT_EQ(TestItemMstList::shared()->ids(), std::vector<int>{3});
}

TEST_F(MasterLoader, RecordsAreOwnedByTheTableAlone) {
    writeEncoded(kFile, rec(1) + "\n" + rec(2), TestItemMstList::kKey);
    ASSERT_EQ(TestItemMstList::shared()->loadMst(), 0);
    engine::AutoreleasePool::getInstance()->clear();
    TestItemMst* first = TestItemMstList::shared()->getObject(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    const long before = engine::Ref::liveObjectCount();
    TestItemMstList::shared()->removeAllObjects();
    EXPECT_EQ(engine::Ref::liveObjectCount(), before - 2);
}

// The test table with the key lookup of real tables: its file id has no
// key setting.
class KeylessItemMstList : public MstVectorTable<KeylessItemMstList, TestItemMst> {
public:
    static const MstKeyTable<TestItemMst>& keyTable() {
        static const MstKeyTable<TestItemMst> table{"F_TEST_KEYLESS_MST", "TstNoKey", {{"b0iD0000", &TestItemMst::setId}}};
        return table;
    }

private:
    friend TableBase;
    KeylessItemMstList() = default;
};

TEST_F(MasterLoader, ATableWithoutItsKeySettingFailsToLoadAndKeepsItsFile) {
    VersionInfoList::shared()->addObject("F_TEST_KEYLESS_MST", "TstNoKey", 2);
    KeylessItemMstList* list = KeylessItemMstList::shared();
    auto* held = new TestItemMst();
    held->setId(99);
    list->addObject(held);
    ASSERT_TRUE(list->getMstFileKey().empty());
    EXPECT_EQ(list->loadMst(), MstDataLoader::kMissing);  // no file: missing, as before
    writeEncoded("Ver2_TstNoKey.dat", rec(1) + "\n" + rec(2), "SomeKey1");
    EXPECT_EQ(list->loadMst(), MstDataLoader::kNoKey);
    EXPECT_EQ(list->count(), 1u);  // the list unchanged
    EXPECT_EQ(list->getObject(0)->getId(), 99);
    EXPECT_TRUE(exists("Ver2_TstNoKey.dat"));
    DataMstManager::shared()->registerMstDataLoader("F_TEST_KEYLESS_MST", list);
    EXPECT_FALSE(DataMstManager::shared()->loadMsts());
    EXPECT_TRUE(exists("Ver2_TstNoKey.dat"));
    list->removeAllObjects();
}

TEST_F(MasterLoader, FloatFieldsReadByTheFloatRuleInFilesAndReplyGroups) {
    const std::string lines = R"({"b0iD0000":1,"d2Rt0000":"0x10"})" "\n" R"({"b0iD0000":2,"d2Rt0000":"1e400"})" "\n"
                              R"({"b0iD0000":3,"d2Rt0000":"-1e400"})" "\n" R"({"b0iD0000":4,"d2Rt0000":" 2.5e1x"})";
    // Beyond float's range is not finite: 0, in a file and in a reply alike.
    const std::vector<float> expected = {0.0f, 0.0f, 0.0f, 25.0f};
    auto rates = [] {
        std::vector<float> out;
        for (const TestItemMst* r : *TestItemMstList::shared()) out.push_back(r->getRate());
        return out;
    };
    writeEncoded(kFile, lines, TestItemMstList::kKey);
    ASSERT_EQ(TestItemMstList::shared()->loadMst(), 0);
    EXPECT_EQ(rates(), expected);

    // The same records as a reply group.
    picojson::value group;
    ASSERT_EQ(picojson::parse(group, "[" + std::string(R"({"b0iD0000":1,"d2Rt0000":"0x10"},)") +
                                         R"({"b0iD0000":2,"d2Rt0000":"1e400"},{"b0iD0000":3,"d2Rt0000":"-1e400"},)" +
                                         R"({"b0iD0000":4,"d2Rt0000":" 2.5e1x"}])"),
              "");
    engine::RefPtr<TestItemMstList::Reader> reader(new TestItemMstList::Reader());
    reader->release();
    ASSERT_TRUE(reader->parse(group));
    EXPECT_EQ(rates(), expected);
}

}  // namespace
