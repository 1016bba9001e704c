/*
 * Polls one transfer and appends what arrives to a draft file, judging the byte count before
 * anything is written.
 */
#include "platform/zq/FileDownload.h"

#include <algorithm>

namespace qm::zq {

FileDownload::FileDownload(const std::string& url, std::filesystem::path target, std::optional<std::int64_t> size)
    : file_(std::move(target)), size_(size) {
    if (!isWebAddress(url))
        throw DownloadFailure{DownloadError::Refused};
    transfer_ = Network::fun_Instance().fetch(url);
}

bool FileDownload::poll() {
    using enum Transfer::Step::State;
    const Transfer::Step step = transfer_->poll();
    if (!size_ && step.total > 0)
        size_ = step.total;
    const std::int64_t arrived = file_.size() + std::ssize(step.bytes);
    // While no size is known, arrived is compared with itself, so the end of such a transfer never
    // counts as cut short.
    const bool cutShort = step.state == Done && arrived < size_.value_or(arrived);
    // With 100 bytes expected and 90 stored, 20 more throw before they are written.
    if (step.state == Failed || cutShort || arrived > std::min(size_.value_or(kMaxSize), kMaxSize))
        throw DownloadFailure{DownloadError::Network};
    file_.append(step.bytes);
    return step.state == Done;
}

} // namespace qm::zq
