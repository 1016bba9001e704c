#pragma once

#include "frame/base/BaseLogic.h"

#include <string>

namespace qm {

/// What the entries of the settings screen do. No entry leads to the forum, `bbs`.
enum class SettingAction { Illustrations, raiders, notice, sign, msgsetting, website, protocol, logoff, bbs };

/// Makes the settings screen, and carries out its entries.
class SettingLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::SETTING;

    SettingLogic();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    /// The screen must have been opened. It opens the catalogue by itself.
    void fun_CreateUiLayer(SettingAction action);
    /// Closes the notice board, if it is open.
    void fun_NoticeClose();

private:
    static void fun_GetSite();
    void showPage(const std::string& address);
    template <class Popup>
    Popup& addAboveContainers();

    Handle<Node> mParentNode;
    Handle<Node> noticeBoard_;
};

} // namespace qm
