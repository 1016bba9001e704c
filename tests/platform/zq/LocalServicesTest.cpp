/*
 * Checks the local helpers for texts, file digests and lengths, and encryption with a key kept in
 * the state folder, each against small files that the test writes itself.
 */
#include "platform/zq/GameUtil.h"
#include "platform/zq/LanguageProperties.h"
#include "platform/zq/Md5.h"
#include "platform/zq/Rc4.h"
#include "tests/support/EngineTest.h"

namespace qm::zq {
namespace {

namespace fs = std::filesystem;
using LocalServicesTest = EngineTest;

TEST_F(LocalServicesTest, AMissingTextStandsForItselfAndIsReportedOnce) {
    assets.write("language.json", R"({"ok": {"content": "确定", "size": 24}})");
    EXPECT_EQ(LanguageProperties::get("ok").size, 24);
    EXPECT_EQ(text("ok") + text("gone") + text("gone"), "确定gonegone");
    EXPECT_EQ(takeProblems().size(), 1);
}

TEST_F(LocalServicesTest, DigestsAndLengthsOfFiles) {
    const fs::path file = state.write("appassets/res/a.txt", "abc");
    EXPECT_EQ(md5::getFile(file), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5::getFile(state / "none"), "");
    EXPECT_EQ(GameUtil::getFileLength(file), 3);
    // A bare name is found in appassets/res, where the file was written; a missing file or a
    // folder counts as 0.
    EXPECT_EQ(GameUtil::getFileLength("a.txt"), 3);
    EXPECT_EQ(GameUtil::getFileLength("none"), 0);
    EXPECT_EQ(GameUtil::getFileLength(state.path()), 0);
}

TEST_F(LocalServicesTest, TheCipherGivesOneLineThatOnlyItsOwnKeyReads) {
    const std::string secret = "{\"Password\":\"密\n\"}";
    std::string line = rc4::encrypt(secret);
    EXPECT_THAT(line, testing::MatchesRegex("[0-9a-f]+"));
    EXPECT_EQ(rc4::decrypt(line), secret);
    // Both texts begin alike, so if they shared a key stream, these 16 digits, which stand for
    // eight bytes, would be equal.
    EXPECT_NE(rc4::encrypt(secret + ' ').substr(32, 16), line.substr(32, 16)) << "two texts share a key stream";
    EXPECT_EQ(fs::status(state / "cipher.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // In turn: a byte short, an odd number of digits, digits that are not hexadecimal, and
    // nothing.
    for (const std::string& damaged : {line.substr(0, line.size() - 2), line + "0", "zz" + line, std::string()})
        EXPECT_FALSE(rc4::decrypt(damaged));
    fs::remove(state / "cipher.key");
    EXPECT_FALSE(rc4::decrypt(line));
}

} // namespace
} // namespace qm::zq
