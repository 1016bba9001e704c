/*
 * Shows a bar that runs on its own until init brings the version, then takes the step that its
 * status asks for: leave, download a package or download resources. Questions and failures go
 * through ask, where a yes continues or starts again at actOnVersion and a no leaves. Finished
 * resources are recorded by storeVersions. The ways out meet in leaveAfter, which tells finish_
 * whether a restart is needed.
 */
#include "game/views/layers/login/upgrade/CheckUpdateLayer.h"

#include "frame/managers/GameManager.h"
#include "frame/managers/NativeDbManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/ui/Factories.h"
#include "game/views/public/layer/DialogLayer.h"
#include "platform/engine/nodes/Shapes.h"
#include "platform/native/gm/GameDynamic.h"
#include "platform/zq/Md5.h"
#include "util/Text.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace qm {
namespace {

/// The pictures of the bar draw it below their middle.
constexpr Vec2 kBarPlace{0, -130};
constexpr double kBarY = kBarPlace.y - 14;
constexpr double kSizesY = kBarY + 36;
constexpr double kStageY = kBarY - 50;
constexpr double kLightStart = -270;
constexpr double kLightTravel = 533;
constexpr int kWaitingStep = 5;

std::string_view errorKey(zq::DownloadError error) {
    switch (error) {
    case zq::DownloadError::CreateFile:
        return "char_xia_zai_error_1";
    case zq::DownloadError::Network:
        return "char_xia_zai_error_2";
    case zq::DownloadError::Uncompress:
        return "char_xia_zai_error_3";
    default:
        return "char_xia_zai_error_4";
    }
}

// For the question to the player. A negative size counts as 0 and an oversized one as kMaxSize, so
// one bad entry can't spoil the sum.
std::int64_t totalSize(const std::vector<zq::ResData>& files) {
    std::int64_t sum = 0;
    for (const zq::ResData& file : files)
        sum += std::clamp<std::int64_t>(file.size, 0, zq::FileDownload::kMaxSize);
    return sum;
}

} // namespace

CheckUpdateLayer::CheckUpdateLayer(std::function<void(bool)> finish) : finish_(std::move(finish)) {
    add<Veil>(150);
    addDisplay();
    showStage("char_ban_beng_zhong");
    chkVerSch = scheduler::scheduleGlobal(
        *this, [this](double) { cycleBar(); }, 0.05);
}

void CheckUpdateLayer::addDisplay() {
    ui::createSprite({.pic = "login/loadingbar_bg.png", .pos = kBarPlace, .parent = this});
    bar_ = ui::createLoadingBar({.pic = "login/loadingbar.png", .pos = kBarPlace - Vec2(0, 1), .parent = this});
    light_ = ui::createSprite({.pic = "login/barlight.png", .pos = {kLightStart, kBarY}, .parent = this});
    const auto addLine = [this](double size, double y) -> Label& {
        return ui::createLabel(
            {.size = size, .fontName = FONT::TE_HEI, .stroke = 2, .maxWidth = 920, .pos = {0, y}, .parent = this});
    };
    m_progress_label = addLine(18, kBarY);
    m_progress_data = addLine(20, kSizesY);
    // The stage and its counter start at the same place; showStage and showCounter then arrange
    // them around the middle.
    m_lblTag = addLine(26, kStageY);
    m_res_lbl = addLine(26, kStageY);
}

void CheckUpdateLayer::cycleBar() {
    // Runs 0, 5 and so on to 100 and back to 0, which is 21 ticks of 0.05 seconds, a little over a
    // second.
    verPrec = verPrec < 100 ? verPrec + kWaitingStep : 0;
    showBar(verPrec);
}

void CheckUpdateLayer::showBar(int percent) {
    bar_->setPercent(percent);
    // The light follows the percentage read back from the bar: 0 puts it at -270, 50 at -3.5 and
    // 100 at 263.
    light_->setPositionX(kLightStart + kLightTravel * bar_->percent() / 100);
}

void CheckUpdateLayer::showStage(std::string_view key) {
    m_lblTag->setText(zq::text(key));
    // The counter is emptied, so a caller that wants it must call showCounter after this.
    m_res_lbl->setText("");
    ui::adjustCenterX({m_lblTag.get()}, 0, 0);
}

void CheckUpdateLayer::showCounter() {
    m_res_lbl->setText(formatText("(%d/%d)", downedCount, version_.resData.size()));
    ui::adjustCenterX({m_lblTag.get(), m_res_lbl.get()}, 0);
}

void CheckUpdateLayer::showProgress(std::int64_t done, std::int64_t total, int percent) {
    showBar(percent);
    m_progress_label->setText(formatText("%d%%", percent));
    m_progress_data->setText(formatText("%s/%s", toNetSize(done), toNetSize(total)));
}

void CheckUpdateLayer::init(const NetModule::account::VersionEntity& version) {
    // Kept as a copy, because a retry reads it again. The waiting bar is stopped next, or its
    // following tick would overwrite the progress.
    version_ = version;
    scheduler::unscheduleGlobal(chkVerSch);
    actOnVersion();
}

void CheckUpdateLayer::actOnVersion() {
    const VersionStatus status = version_.status;
    showBar(100);
    // NoticeMainLayer reads this status: an update that is declined leaves it standing, and the
    // board can't be closed until storeVersions sets it to Current.
    gameManager().Status = status;
    if (status != VersionStatus::Maintenance)
        storeConfiguration();

    if (status == VersionStatus::Maintenance || status == VersionStatus::Current) {
        showStage("char_wei_ban_beng_zhong");
        leaveAfter(1);
    } else if (status == VersionStatus::NewPackage) {
        ask(zq::text("char_zheng_bao_geng_xin"), [this] { downloadPackage(); });
    } else if (gm::GameDynamic::fun_Instance().checkNetwork(0) == "1") {
        // With this answer from the host the download starts without a question. Otherwise the
        // player is told the total size first.
        startResourceDownload();
    } else {
        ask(zq::text("char_zi_yuan_geng_xin") + toNetSize(totalSize(version_.resData)) +
                zq::text("char_shi_fou_geng_xin"),
            [this] { startResourceDownload(); });
    }
}

void CheckUpdateLayer::storeConfiguration() const {
    GameDynamicConfig& stored = settings();
    if (stored.CfgVer == version_.cfgVer || !version_.cfgData.isObject())
        return;
    stored.CfgVer = version_.cfgVer;
    stored.CfgData = version_.cfgData;
    stored.save();
}

void CheckUpdateLayer::ask(const std::string& question, std::function<void()> agreed) {
    const auto answer = [this, agreed = std::move(agreed)](DialogLayer::Result result) {
        if (result == DialogLayer::Result::Ok)
            agreed();
        else
            leaveAfter(0.1);
    };
    // The dialog hangs on the scene, not on this layer, so whileAlive guards an answer that comes
    // after the layer is gone.
    DialogLayer::createOnScene().init(question, true, whileAlive(answer));
}

void CheckUpdateLayer::downloadPackage() {
    showStage("char_xia_zai_zhong");
    package_ = std::make_unique<zq::ApkDownloadHandle>();
    package_->progressCallback(whileAlive(std::bind_front(&CheckUpdateLayer::packageProgress, this)));
    package_->apkDownload(version_.upgradeUrl);
    gm::GameDynamic::fun_Instance().clearCacheData();
}

void CheckUpdateLayer::packageProgress(zq::ApkDownloadHandle::State state, std::int64_t done, std::int64_t total) {
    using State = zq::ApkDownloadHandle::State;
    // Both failures are turned into general download errors, so they lead to the same question and
    // retry as those of the resources.
    if (state == State::Failed || state == State::CannotSave) {
        downloadFailed(state == State::Failed ? zq::DownloadError::Network : zq::DownloadError::CreateFile);
    } else if (state == State::Saved) {
        showStage("char_jie_ya_zhong");
        m_progress_data->setText(ui::textOf("update.package.saved", zq::ApkDownloadHandle::packagePath().string()));
    } else if (total > 0) {
        // Without a known total there is no percentage to work out, and the last branch shows
        // zeros.
        showProgress(done, total, static_cast<int>(percentOf(done, total)));
    } else {
        showProgress(0, 0, 0);
    }
}

void CheckUpdateLayer::startResourceDownload() {
    // An empty list would leave front() below without an element, so it counts as a refused
    // download.
    if (version_.resData.empty())
        return downloadFailed(zq::DownloadError::Refused);
    showStage("char_geng_xin_zhong");
    // Counts the file in progress, not the finished ones: three files start at (1/3).
    downedCount = 1;
    showCounter();
    showProgress(0, version_.resData.front().size, 0);
    scheduler::performWithDelayGlobal(
        *this, [this] { downloadResources(); }, 0.1);
}

void CheckUpdateLayer::downloadResources() {
    using Unpacking = zq::ResDownloadHandle::UncompressStatus;
    resources_ = zq::ResDownloadHandle::create(gameManager().StaticConfig.AppPath);
    for (const zq::ResData& file : version_.resData)
        resources_->addResData(file);

    resources_->singleProgressCallback(whileAlive([this](std::int64_t done, std::int64_t total, int percent,
                                                         const std::string&) { showProgress(done, total, percent); }));
    resources_->singleSuccessCallback(whileAlive([this](const std::string&) {
        // With three files the successes give 2, 3 and again 3; the cap keeps the last from
        // showing (4/3).
        downedCount = std::min(downedCount + 1, static_cast<int>(version_.resData.size()));
        showCounter();
    }));
    resources_->uncompressCallback(whileAlive([this](Unpacking status) {
        m_progress_data->setText(
            zq::text(status == Unpacking::Unpacking ? "char_jie_ya_zhong" : "char_jie_ya_wan_cheng"));
    }));
    resources_->errorCallback(whileAlive([this](zq::DownloadError error) { downloadFailed(error); }));
    resources_->successCallback(whileAlive([this] { storeVersions(); }));
    resources_->resDownload(true);
}

// A yes goes back to the start of the decision with the version that init stored. The
// configuration is not written a second time, as its version matches by then.
void CheckUpdateLayer::downloadFailed(zq::DownloadError error) {
    ask(zq::text(errorKey(error)), [this] { actOnVersion(); });
}

void CheckUpdateLayer::storeVersions() {
    GameDynamicConfig& stored = settings();
    const int oldDbVer = stored.DbVer;
    const bool newData = oldDbVer != version_.dbVer;
    if (newData) {
        // Taken before a setting changes: if the file gives no digest, the stored versions stay as
        // they were and a retry meets the same state.
        const std::string digest = zq::md5::getFile(NativeDbManager::filePath(version_.dbVer));
        if (digest.empty())
            return downloadFailed(zq::DownloadError::Refused);
        stored.DbVer = version_.dbVer;
        stored.DbMd5 = digest;
    }
    // exchange stores the new version and returns the old one: 7 before and 8 now asks for a
    // restart, 8 and 8 does not. New data alone asks for none.
    needRestartGame = std::exchange(stored.ResVer, version_.resVer) != version_.resVer;
    const bool saved = (newData || needRestartGame) && stored.save();
    // Until the settings name the new data, the old is the one that the next start reads.
    if (std::error_code ignored; newData && saved)
        std::filesystem::remove(NativeDbManager::filePath(oldDbVer), ignored);

    gameManager().Status = VersionStatus::Current;
    leaveAfter(0.1);
}

void CheckUpdateLayer::leaveAfter(double delay) {
    scheduler::performWithDelayGlobal(
        *this, [this] { finish_(needRestartGame); }, delay);
}

} // namespace qm
