/*
 * Runs the resource and package downloads against a scripted network, where a test stores the
 * steps of a transfer under the address it expects to be asked for. The fixture registers
 * callbacks, starts the handle, steps the engine and returns the callbacks as one ordered list of
 * strings. Tests compare that list with the files on disk, so both the reports and what is left
 * behind are pinned.
 */
#include "platform/zq/ApkDownloadHandle.h"
#include "platform/zq/ResDownloadHandle.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedNetwork.h"

#include <fmt/format.h>
#include <zip.h>

#include <sys/stat.h>

namespace qm::zq {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using enum Transfer::Step::State;

// For a link, the bytes are the path it points to.
struct Packed {
    std::string name;
    std::string bytes = "x";
    bool isLink = false;
};

std::string zipOf(const std::vector<Packed>& entries) {
    const TempDir folder;
    zip_t* archive = zip_open((folder / "a.zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes, isLink] : entries) {
        // The last 0 given to zip_source_buffer leaves the bytes with the caller, and libzip reads
        // them as late as zip_close, so the entries must outlive that call.
        const auto index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
        // Stored without compression, the content stands in the archive letter for letter, which
        // lets a test find it and alter one byte.
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        // The Unix mode belongs in the upper 16 bits, hence the factor; it is unsigned because
        // 0x8000 * 0x10000 would overflow an int.
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (isLink ? S_IFLNK : S_IFREG) * 0x10000u);
    }
    zip_close(archive);
    return readFile(folder / "a.zip").value();
}

class DownloadTest : public EngineTest {
protected:
    /// Gives the reports, but for those of progress.
    std::vector<std::string> download(const std::vector<ResData>& entries) {
        std::vector<std::string> reports;
        ResDownloadHandle handle(root);
        for (const ResData& entry : entries)
            handle.addResData(entry);
        handle.errorCallback([&](DownloadError error) { reports.push_back(fmt::format("error {}", int(error))); });
        handle.singleSuccessCallback([&](const std::string& name) { reports.push_back(name); });
        handle.uncompressCallback([&](auto status) { reports.push_back(fmt::format("unpack {}", int(status))); });
        handle.successCallback([&] { reports.push_back("done"); });
        // percents belongs to the fixture and gathers over several downloads, so it must be
        // checked before the next one starts.
        handle.progressCallback([&](auto, auto, int percent) { percents.push_back(percent); });
        handle.resDownload(true);
        step(20);
        return reports;
    }

    std::vector<std::string> downloadArchive(const std::string& bytes, const std::string& folder) {
        network.downloads["http://h/a.zip"] = {{Done, bytes}};
        // The announced size is that of the bytes given, so the size check passes and a failure
        // can come from the unpacking.
        return download({{"http://h", "a.zip", folder, std::ssize(bytes)}});
    }

    /// From the folder above the root, so that an escape shows.
    std::vector<std::string> storedFiles() const {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(state.path())) {
            if (!entry.is_directory())
                names.insert(entry.path().lexically_relative(root));
        }
        return {names.begin(), names.end()};
    }

    fs::path root = state / "root";
    std::vector<int> percents;
    ScriptedNetwork& network = run.emplace<Network, ScriptedNetwork>();
};

TEST_F(DownloadTest, FetchesFilesInTurnAndUnpacksArchives) {
    // The UTF-8 bytes and the blank of the name are percent-encoded. The second base address below
    // has no slash at its end and gets one.
    network.downloads["https://h/%E5%9B%BE%201.png"] = {{Running, "a"}, {Done, "bc"}};
    network.downloads["https://h/7.mp3"] = {{Done, "d"}};
    EXPECT_THAT(
        download({{"https://h/", "图 1.png", "appassets/res/notice/", 3}, {"https://h", "7.mp3", "appassets/mp3", 1}}),
        ElementsAre("图 1.png", "7.mp3", "done"));
    // Of the 4 bytes in both files together, 1, 3 and 4 have come: 25, 75 and 100 percent.
    EXPECT_THAT(percents, ElementsAre(25, 75, 100));
    EXPECT_EQ(readFile(root / "appassets/res/notice/图 1.png"), "abc");

    EXPECT_THAT(downloadArchive(zipOf({{"ui/a.png", "new"}, {"b.png"}}), "appassets/res"),
                ElementsAre("unpack 0", "unpack 1", "a.zip", "done"));
    EXPECT_THAT(storedFiles(), ElementsAre("appassets/mp3/7.mp3", "appassets/res/b.png",
                                           "appassets/res/notice/图 1.png", "appassets/res/ui/a.png"));
}

TEST_F(DownloadTest, AFileOfAnotherSizeOrACutDownloadLeavesTheOldFile) {
    state.write("root/appassets/a", "old");
    // Against the 4 bytes announced: cut off after 2, complete with 3, and already at 5 while
    // still running.
    const std::deque<Transfer::Step> cases[] = {{{Running, "ab"}, {Failed}}, {{Done, "abc"}}, {{Running, "abcde"}}};
    for (const auto& steps : cases) {
        network.downloads["http://h/a"] = steps;
        // The first failure ends the batch, so the second entry yields no report of its own.
        EXPECT_THAT(download({{"http://h/", "a", "appassets", 4}, {"http://h/", "never", "appassets", 1}}),
                    ElementsAre("error 1"));
        EXPECT_THAT(storedFiles(), ElementsAre("appassets/a"));
        EXPECT_EQ(readFile(root / "appassets/a"), "old");
    }
}

TEST_F(DownloadTest, HostileNamesAndAddressesAreRefused) {
    // Names that climb, absolute paths (joining one discards the folder before it), files refused
    // at the root or under user even behind a needless dot, names that denote no file, and a
    // scheme that is not of the web.
    const ResData cases[] = {
        {"http://h/", "../../a", "appassets/"},
        {"http://h/", "../setting.j", "appassets/"},
        {"http://h/", "setting.j", ""},
        {"http://h/", "cipher.key", "./"},
        {"http://h/", state / "a", "appassets/"},
        {"http://h/", "a", state / "appassets"},
        {"http://h/", "1_a.data", "appassets/./user/"},
        {"http://h/", ".", "appassets/res"},
        {"http://h/", "", "appassets/res/"},
        {"file:///etc/", "passwd", "appassets/"},
    };
    for (const ResData& entry : cases)
        EXPECT_THAT(download({entry}), ElementsAre("error 2")) << entry.path << entry.name;
    EXPECT_THAT(storedFiles(), IsEmpty());
}

TEST_F(DownloadTest, OneHostileEntryRefusesTheWholeArchive) {
    // Each is packed behind a harmless entry that must not stay on disk either, so unpacking entry
    // by entry without a check of the whole would fail at the end of the test.
    const Packed cases[] = {{"../a"},      {"appassets/../../a"}, {state / "a"},
                            {"setting.j"}, {"appassets\\..\\a"},  {"appassets/link", "..", true}};
    for (const Packed& entry : cases) {
        EXPECT_THAT(downloadArchive(zipOf({{"appassets/fine"}, entry}), ""), ElementsAre("unpack 0", "error 2"))
            << entry.name;
    }
    std::string damaged = zipOf({{"a", "the bytes"}});
    // The length stays the same, while the checksum kept in the archive no longer fits the
    // content.
    damaged[damaged.find("the bytes")] = 'T';
    EXPECT_THAT(downloadArchive(damaged, "appassets"), ElementsAre("unpack 0", "error 3"));
    EXPECT_THAT(downloadArchive("no archive", "appassets"), ElementsAre("unpack 0", "error 3"));
    EXPECT_THAT(storedFiles(), IsEmpty());
}

TEST_F(DownloadTest, AHandleDroppedInItsOwnCallbackEndsAndLeavesNothing) {
    network.downloads["http://h/a"] = {{Running, "a"}, {Running, "b"}, {Done, "c"}};
    auto handle = ResDownloadHandle::create(root);
    handle->addResData({"http://h/", "a", "appassets", 3});
    // The test gives up its handle in the middle of a report. No overall progress may follow, and
    // the part already fetched must go.
    handle->singleProgressCallback([&](auto...) { handle.reset(); });
    handle->progressCallback([](auto...) { ADD_FAILURE(); });
    handle->resDownload(false);
    step(10);
    EXPECT_FALSE(handle);
    EXPECT_THAT(storedFiles(), IsEmpty());
}

TEST_F(DownloadTest, APackageIsSavedOnlyWhenWholeAndCannotBeRun) {
    using State = ApkDownloadHandle::State;
    ApkDownloadHandle handle;
    State last{};
    handle.progressCallback([&](State reported, auto, auto) { last = reported; });
    // The third field of a step is the size announced. Three bytes arrive, so 4 must fail and 3
    // must succeed, on the same handle.
    const auto fetch = [&](std::int64_t announced) {
        network.downloads["https://h/new"] = {{Running, "ab", announced}, {Done, "c"}};
        handle.apkDownload("https://h/new");
        step(5);
        return last;
    };
    EXPECT_EQ(fetch(4), State::Failed);
    EXPECT_FALSE(fs::exists(handle.packagePath()));
    EXPECT_EQ(fetch(3), State::Saved);
    EXPECT_EQ(readFile(handle.packagePath()), "abc");
    EXPECT_EQ(fs::status(handle.packagePath()).permissions() & fs::perms::owner_exec, fs::perms::none);
}

} // namespace
} // namespace qm::zq
