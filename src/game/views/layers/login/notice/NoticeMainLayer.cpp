/*
 * Fills the board from the notices in the settings and fetches the pictures whose file does not
 * have the expected size. The list is built first, because it enters the picture sprites in
 * ImgNotices, and the download reports to them by file name. The way out goes through mayClose,
 * which reads the version status that CheckUpdateLayer sets.
 */
#include "game/views/layers/login/notice/NoticeMainLayer.h"

#include "frame/managers/GameManager.h"
#include "frame/managers/SchedulerManager.h"
#include "frame/managers/VemoraAnalyse.h"
#include "game/views/layers/login/LoginBoard.h"
#include "game/views/layers/login/notice/NoticeNode.h"
#include "game/views/public/node/LoadingSprite.h"
#include "platform/engine/widgets/ListView.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/GameUtil.h"
#include "platform/zq/LanguageProperties.h"

#include <set>
#include <utility>

namespace qm {
namespace {

constexpr char kPictureFolder[] = "appassets/res/notice/";
// 760 wide around x = 0, so from -380 to 380; it reaches from -234 up to 186.
constexpr Rect kListArea{-NoticeNode::kWidth / 2, -234, NoticeNode::kWidth, 420};

/// Whether the player may go on. If not, a toast says why.
bool mayClose() {
    // Read at the tap, so the board can be closed once an update has set the status to Current.
    const auto status = gameManager().Status;
    if (status == VersionStatus::Maintenance)
        ui::pop::show(zq::text("char_wei_hu_tips"));
    else if (status == VersionStatus::NewPackage || status == VersionStatus::NewResources)
        ui::pop::show(zq::text("char_zui_xin_zhong"));
    else
        return true;
    return false;
}

} // namespace

NoticeMainLayer::NoticeMainLayer(std::function<void()> close) {
    addLoginBoard(*this, "login/msg_bg.png", "char_gong_gao_empty", [close = std::move(close)] {
        if (mayClose())
            close();
    });
    // Until a board has been stored, there is none to show.
    const Value& stored = settings().NoticeData;
    const NetModule::account::NoticeBoard board = NetModule::account::NoticeBoard::isIn(stored)
                                                      ? NetModule::account::NoticeBoard::read(stored)
                                                      : NetModule::account::NoticeBoard{};
    addNotices(board);
    downloadMissingPictures(board);
    scheduler::performWithDelayGlobal(
        *this, [] { VemoraAnalyse::fun_Instance().initAccount(); }, 0.2);
}

void NoticeMainLayer::addNotices(const NetModule::account::NoticeBoard& board) {
    auto& list = addAt<ListView>(kListArea.origin(), kListArea.size());
    // The item hands its sprite to the map, which the download callbacks search by name; a name
    // without an entry would make `at` throw.
    for (const NetModule::account::NoticeBoard::Picture& notice : board.top)
        ImgNotices[notice.name] = list.pushItem<NoticeNode>(kPictureFolder + notice.name).picture;
    for (const NetModule::account::NoticeBoard::Article& article : board.notices)
        list.pushItem<NoticeNode>(article);
    list.showScrollBar();
}

void NoticeMainLayer::downloadMissingPictures(const NetModule::account::NoticeBoard& board) {
    const std::filesystem::path& root = gameManager().StaticConfig.AppPath;
    download_ = zq::ResDownloadHandle::create(root);
    std::set<std::string> chosen;
    for (const auto& [baseUrl, name, size] : board.top) {
        // The size decides, so a file cut short is fetched again too. The set is asked second: a
        // name given twice is queued once.
        if (zq::GameUtil::getFileLength(root / kPictureFolder / name) != size && chosen.insert(name).second)
            download_->addResData({baseUrl, name, kPictureFolder, size});
    }
    // With nothing to fetch, no callback is set and no download starts.
    if (chosen.empty())
        return;

    download_->singleProgressCallback(
        whileAlive([this](std::int64_t, std::int64_t, int percent, const std::string& name) {
            ImgNotices.at(name)->updatePercent(percent);
        }));
    download_->singleSuccessCallback(
        whileAlive([this](const std::string& name) { ImgNotices.at(name)->displayImage(); }));
    download_->errorCallback(whileAlive([](zq::DownloadError error) {
        if (error == zq::DownloadError::CreateFile)
            ui::pop::show(zq::text("notice.picture.unsaved"));
    }));
    download_->successCallback(whileAlive([this] {
        // At the end, checkImage goes to the pictures that were already there as well as to the
        // new ones.
        for (const auto& [name, picture] : ImgNotices)
            picture->checkImage();
    }));
    download_->resDownload(false);
}

} // namespace qm
