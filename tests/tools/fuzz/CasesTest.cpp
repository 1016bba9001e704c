/*
 * Feeds the stored case files to the parser whose name their folder bears, and fails on a file
 * that makes it throw.
 */
#include "platform/core/Files.h"
#include "tools/fuzz/Parsers.h"

#include <gtest/gtest.h>

namespace qm::fuzz {
namespace {

TEST(FuzzCases, NoSeedAndNoFindingHarmsItsParser) {
    for (const auto& [name, parse] : parsers()) {
        for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(QM_FUZZ_CASES) / name))
            EXPECT_NO_THROW(parse(readFile(file).value())) << file;
    }
}

} // namespace
} // namespace qm::fuzz
