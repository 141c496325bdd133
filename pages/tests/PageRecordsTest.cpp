/*
 * Checks two record-page helpers. The first is the store of a sheet kind's last active page per
 * record type, kept in the current user's registry under the program's settings root. The second
 * is DeleteSendParam, which frees a record only when the type is a capture record type. The first
 * two tests write, read and inspect the registry values and keys directly. The last counts
 * destructor runs per type.
 */
#include "pages/ActivePageIndex.h"
#include "pages/DeleteSendParam.h"
#include <gtest/gtest.h>

TEST(PageRecordsTest, ActivePageIndexIsRememberedPerSheetKind)
{
    // Type 11 is saved under both sheet kinds. Reading 3 and 1 back shows that the two kinds do
    // not share one value for a type.
    const int kType = 11;
    SaveActivePageIndex(kType, 0, true);
    SaveActivePageIndex(kType, 0, false);
    ASSERT_TRUE(SaveActivePageIndex(kType, 3, true));
    ASSERT_TRUE(SaveActivePageIndex(kType, 1, false));
    EXPECT_EQ(3, LoadActivePageIndex(kType, true));
    EXPECT_EQ(1, LoadActivePageIndex(kType, false));
    // A type never saved reads 0.
    EXPECT_EQ(0, LoadActivePageIndex(9999, true));

    // The true kind's indexes sit under the ActivePage key as REG_DWORD values named by the type's
    // decimal number, so type 11 holding 3 is the value "11" = 3.
    HKEY key;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Talvono Software\\Talvono Vellumor\\ActivePage", 0,
                            KEY_QUERY_VALUE, &key));
    DWORD value = 0, size = sizeof(value), kind = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueExW(key, L"11", nullptr, &kind, reinterpret_cast<BYTE*>(&value), &size));
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), kind);
    EXPECT_EQ(3u, value);
    RegCloseKey(key);
}

TEST(PageRecordsTest, ActivePageIndexOfAMissingKeyIsZeroAndLoadDoesNotCreateIt)
{
    // The false kind's key is ActivePageSetts. The result of the delete is ignored, so a key that
    // is already missing is fine.
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Talvono Software\\Talvono Vellumor\\ActivePageSetts");
    EXPECT_EQ(0, LoadActivePageIndex(7, false));
    HKEY key;
    EXPECT_NE(ERROR_SUCCESS,
              RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Talvono Software\\Talvono Vellumor\\ActivePageSetts", 0,
                            KEY_QUERY_VALUE, &key));
}

namespace
{
// A record whose destructor counts its runs, so the test can tell whether DeleteSendParam deleted
// it. Its other overrides only return fixed values.
struct DeletionCountedRecord : SendParam
{
    explicit DeletionCountedRecord(int& deleted) : m_deleted(deleted) {}
    ~DeletionCountedRecord() override { ++m_deleted; }
    EnumSendParam GetType() const override { return SP_SC_FILE; }
    bool LoadFromRegistry() override { return true; }
    bool SaveToRegistry(unsigned int) override { return true; }
    bool IsDisplayFlagOn() const override { return false; }
    int& m_deleted;
};
} // namespace

TEST(PageRecordsTest, DeleteSendParamDeletesOnlyCaptureRecordTypes)
{
    const struct
    {
        int type;
        int deleted;
    } cases[] = {{6, 0}, {7, 1}, {25, 1}, {26, 0}};
    for (const auto& c : cases)
    {
        int deleted = 0;
        DeletionCountedRecord* record = new DeletionCountedRecord(deleted);
        DeleteSendParam(record, c.type);
        EXPECT_EQ(c.deleted, deleted) << c.type;
        // A record that DeleteSendParam left alone is still owned by the test, which frees it
        // here.
        if (deleted == 0)
            delete record;
    }
    // A null record of a capture type must pass without a crash.
    DeleteSendParam(nullptr, 7);
}
