#pragma once

#include "game/nethandle/AccountReplies.h"
#include "platform/core/Timers.h"
#include "platform/engine/Node.h"
#include "platform/zq/ApkDownloadHandle.h"
#include "platform/zq/ResDownloadHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace qm {

class Label;
class Progress;

/// The version check and the update, around its origin. It downloads what the account server asks for, and stores the
/// new versions only once their files are there. A failed download may be tried again or given up.
class CheckUpdateLayer : public Node {
public:
    /// `finish` learns whether the game must restart.
    explicit CheckUpdateLayer(std::function<void(bool restart)> finish);

    void init(const NetModule::account::VersionEntity& version);

private:
    void addDisplay();
    void cycleBar();
    void showBar(int percent);
    void showStage(std::string_view key);
    void showCounter();
    void showProgress(std::int64_t done, std::int64_t total, int percent);

    void actOnVersion();
    void storeConfiguration() const;
    /// Cancelling leaves the panel.
    void ask(const std::string& question, std::function<void()> agreed);
    void downloadPackage();
    void packageProgress(zq::ApkDownloadHandle::State state, std::int64_t done, std::int64_t total);
    void startResourceDownload();
    void downloadResources();
    void downloadFailed(zq::DownloadError error);
    void storeVersions();
    void leaveAfter(double delay);

    std::function<void(bool)> finish_;
    NetModule::account::VersionEntity version_;
    std::unique_ptr<zq::ResDownloadHandle> resources_;
    std::unique_ptr<zq::ApkDownloadHandle> package_;
    bool needRestartGame = false;
    /// The file being downloaded, from 1.
    int downedCount = 0;
    int verPrec = 0;
    TimerId chkVerSch = TimerId::None;

    Handle<Label> m_lblTag;
    Handle<Label> m_res_lbl;
    Handle<Label> m_progress_label;
    Handle<Label> m_progress_data;
    Handle<Progress> bar_;
    Handle<Node> light_;
};

} // namespace qm
