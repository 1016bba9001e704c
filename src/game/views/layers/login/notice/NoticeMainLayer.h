#pragma once

#include "game/nethandle/AccountReplies.h"
#include "platform/engine/Node.h"
#include "platform/zq/ResDownloadHandle.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qm {

class LoadingSprite;

/// The notice board, around its origin, from the stored notices. It downloads the pictures that it lacks; one that
/// fails keeps its placeholder, and a toast tells when it could not be saved. Under maintenance, or with an update not
/// taken, it can't be closed.
class NoticeMainLayer : public Node {
public:
    /// `close` is the host's way on, which removes the board.
    explicit NoticeMainLayer(std::function<void()> close);

private:
    void addNotices(const NetModule::account::NoticeBoard& board);
    void downloadMissingPictures(const NetModule::account::NoticeBoard& board);

    /// By file name; of two notices with one picture, the later.
    std::map<std::string, Handle<LoadingSprite>> ImgNotices;
    std::unique_ptr<zq::ResDownloadHandle> download_;
};

} // namespace qm
