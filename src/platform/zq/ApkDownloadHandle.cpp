/*
 * Runs one package download at a time from a repeating timer. Each tick polls the transfer into a
 * draft file and posts the progress to the mailbox, until the file is finished or a failure is
 * thrown; either way the timer and the download are then dropped.
 */
#include "platform/zq/ApkDownloadHandle.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Files.h"
#include "platform/core/Mailbox.h"

namespace qm::zq {

void ApkDownloadHandle::apkDownload(const std::string& url) {
    Timers& timers = Timers::fun_Instance();
    timers.cancel(timer_);
    download_.reset();
    timer_ = timers.every(
        *this, 0, [this, url](double) { update(url); }, Pace::Real);
}

std::filesystem::path ApkDownloadHandle::packagePath() {
    return Files::fun_Instance().writableRoot() / "package/quelmarch.pkg";
}

void ApkDownloadHandle::update(const std::string& url) {
    try {
        // Created on the first tick and not in apkDownload, so that a refused address or an
        // unwritable file reaches the catch below and is reported.
        if (!download_)
            download_.emplace(url, packagePath(), std::nullopt);
        const bool whole = download_->poll();
        report(State::Downloading);
        if (!whole)
            return;
        download_->file().finish();
        logLine("the new package is saved as " + packagePath().string());
        report(State::Saved);
    } catch (const DownloadFailure& failure) {
        report(failure.error == DownloadError::CreateFile ? State::CannotSave : State::Failed);
    }
    Timers::fun_Instance().cancel(timer_);
    download_.reset();
}

void ApkDownloadHandle::report(State state) {
    // If the constructor threw, there is no download to ask, and both numbers are 0.
    const std::int64_t done = download_ ? download_->file().size() : 0;
    const std::int64_t total = download_ ? download_->total() : 0;
    if (onProgress_)
        Mailbox::fun_Instance().post(*this, [fn = onProgress_, state, done, total] { fn(state, done, total); });
}

} // namespace qm::zq
