/*
 * Works through a list of files as a state machine that a repeating timer drives. Each tick of
 * `update` advances the current download, advances the unpacking of its archive, or ends the run
 * after the last entry. `fetch` hands a complete archive to the unpacker and finishes other files
 * at once; `finishEntry` then clears both, so the next tick starts the next entry. Failures arrive
 * as thrown `DownloadFailure`s, which stop the run and are reported once.
 */
#include "platform/zq/ResDownloadHandle.h"

#include "platform/core/Mailbox.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <span>

namespace qm::zq {
namespace {

std::string addressOf(const ResData& entry) {
    std::string url = entry.baseUrl.ends_with('/') ? entry.baseUrl : entry.baseUrl + '/';
    // The byte is unsigned because `isalnum` is undefined for negative values. A space becomes
    // "%20", while a slash stays, so names may contain folders.
    for (const unsigned char byte : entry.name) {
        const bool plain = std::isalnum(byte) || std::string_view("-._~/").find(byte) != std::string_view::npos;
        url += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return url;
}

std::int64_t sizeOf(std::span<const ResData> entries) {
    std::int64_t sum = 0;
    for (const ResData& entry : entries)
        sum += std::clamp<std::int64_t>(entry.size, 0, FileDownload::kMaxSize);
    return sum;
}

int percentOf(double done, double total) {
    // The product is taken in floating point, so large sizes do not overflow: 50 of 200 gives 25.
    // An unknown total of 0 counts as complete.
    return total > 0 ? static_cast<int>(done * 100 / total) : 100;
}

} // namespace

std::unique_ptr<ResDownloadHandle> ResDownloadHandle::create(std::filesystem::path root) {
    return std::make_unique<ResDownloadHandle>(std::move(root));
}

void ResDownloadHandle::resDownload(bool uncompress) {
    // A repeated call drops what is under way and starts again from the first entry.
    stop();
    next_ = 0;
    uncompress_ = uncompress;
    timer_ = Timers::fun_Instance().every(
        *this, 0, [this](double) { update(); }, Pace::Real);
}

template <class Fn, class... Args>
void ResDownloadHandle::report(const Fn& fn, Args... args) {
    if (fn)
        Mailbox::fun_Instance().post(*this, [fn, args...] { fn(args...); });
}

void ResDownloadHandle::update() {
    if (next_ == entries_.size()) {
        stop();
        return report(onSuccess_);
    }
    try {
        unpacker_ ? unpack() : fetch(entries_[next_]);
    } catch (const DownloadFailure& failure) {
        stop();
        report(onError_, failure.error);
    }
}

void ResDownloadHandle::fetch(const ResData& entry) {
    const bool isArchive = uncompress_ && entry.name.ends_with(".zip");
    if (!download_) {
        // An archive may name "appassets" in its entries instead of its folder, so it waits in a place of its own.
        const auto target = isArchive ? root_ / "appassets/update.zip" : downloadTarget(root_, entry.path, entry.name);
        download_.emplace(addressOf(entry), target, entry.size);
    }
    const bool whole = download_->poll();

    const std::int64_t done = download_->file().size();
    // Earlier entries count with their declared sizes, the current one with its bytes so far. With
    // sizes 100 and 300 and 60 bytes of the second, this is 160 of 400, or 40 percent.
    const std::int64_t allDone = sizeOf(std::span(entries_).first(next_)) + done;
    const std::int64_t all = sizeOf(entries_);
    report(onFileProgress_, done, entry.size, percentOf(done, entry.size), entry.name);
    report(onProgress_, allDone, all, percentOf(allDone, all));

    if (whole && isArchive) {
        report(onUncompress_, UncompressStatus::Unpacking);
        unpacker_.emplace(download_->file().close(), root_, entry.path);
    } else if (whole) {
        download_->file().finish();
        finishEntry();
    }
}

void ResDownloadHandle::unpack() {
    if (!unpacker_->poll())
        return;
    report(onUncompress_, UncompressStatus::Unpacked);
    finishEntry();
}

void ResDownloadHandle::finishEntry() {
    unpacker_.reset();
    download_.reset();
    report(onFileSuccess_, entries_[next_++].name);
}

void ResDownloadHandle::stop() {
    Timers::fun_Instance().cancel(timer_);
    unpacker_.reset();
    download_.reset();
}

} // namespace qm::zq
