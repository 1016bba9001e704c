/*
 * Downloads one URL through a libcurl easy handle inside a multi handle, so the transfer advances
 * only when `poll` is called. During that call curl passes the body to `receive`, which collects
 * it in `arrived_`; `poll` then moves the bytes into the step it returns. The end comes as a
 * message of the multi handle and sets the state of the same step, so a last step may still carry
 * bytes.
 */
#include "platform/core/Diagnostics.h"
#include "platform/zq/SystemNetwork.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace qm::zq {
namespace {

constexpr long kConnectSeconds = 10;
// Together with the limit of 1 byte per second set below, a transfer fails after 20 seconds with
// practically nothing received.
constexpr long kStallSeconds = 20;
constexpr long kMaxRedirects = 5;
/// What one poll reads at most, so that a fast line does not hold up the frame.
constexpr std::size_t kSliceSize = 2 << 20;

class SystemTransfer : public Transfer {
public:
    SystemTransfer(const std::string& url, const std::filesystem::path& trusted) {
        if (!easy_ || !multi_)
            throw std::runtime_error("cannot start a download");
        const char* protocols = url.starts_with("https://") ? "https" : "http,https";
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, protocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        set(CURLOPT_WRITEFUNCTION, &SystemTransfer::receive);
        set(CURLOPT_WRITEDATA, &arrived_);
        // The sockets go straight to their servers, and so do the files: a proxy could not reach a local one.
        set(CURLOPT_PROXY, "");
        if (!trusted.empty())
            set(CURLOPT_CAINFO, trusted.c_str());
        curl_multi_add_handle(multi_.get(), easy_.get());
    }

    // curl wants the easy handle taken out before either handle is cleaned up.
    ~SystemTransfer() override { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    Step poll() override {
        int count = 0;
        std::size_t before = 0;
        // Repeats while a pass brings bytes and fewer than 2 MiB are waiting. The last pass may go
        // past that mark.
        do {
            before = arrived_.size();
            curl_multi_perform(multi_.get(), &count);
        } while (arrived_.size() > before && arrived_.size() < kSliceSize);

        curl_off_t total = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // Until the body flows, the length may be that of a redirection.
        Step step{.total = arrived_.empty() ? 0 : std::max<curl_off_t>(total, 0)};
        step.bytes = std::exchange(arrived_, {});
        // curl gives out the end message once, so only one step reports `Done` or `Failed`.
        if (const CURLMsg* end = curl_multi_info_read(multi_.get(), &count)) {
            step.state = end->data.result == CURLE_OK ? Step::State::Done : Step::State::Failed;
            if (step.state == Step::State::Failed)
                logLine(fmt::format("a download failed: {}", curl_easy_strerror(end->data.result)));
        }
        return step;
    }

private:
    // curl always passes 1 as the unnamed element size. Returning anything but `count` would abort
    // the transfer.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* arrived) {
        static_cast<std::string*>(arrived)->append(bytes, count);
        return count;
    }

    void set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    // Declared before the handles, so it outlives them: curl holds a pointer to it.
    std::string arrived_;
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
};

} // namespace

std::unique_ptr<Transfer> SystemNetwork::fetch(const std::string& url) {
    return std::make_unique<SystemTransfer>(url, trusted_);
}

} // namespace qm::zq
