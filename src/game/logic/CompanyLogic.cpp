#include "game/logic/CompanyLogic.h"

#include "game/data/ChatMessage.h"
#include "game/data/UserInfo.h"
#include "game/data/company/CompanyMainInfo.h"
#include "game/nethandle/CompanyNetHandle.h"
#include "game/views/layers/company/CompanyUILayer.h"
#include "game/views/layers/company/info/CompanyInfoLayer.h"
#include "game/views/layers/company/member/CompanyMemberUILayer.h"
#include "game/views/layers/company/new/CompanyJoinUILayer.h"
#include "game/views/layers/container/RootContainerLayer.h"
#include "platform/native/ui/Toast.h"
#include "platform/zq/LanguageProperties.h"

namespace qm {

CompanyLogic::CompanyLogic() {
    namespace company = NetModule::company;
    fun_RegNotifyCallback(company::send_companyId_back, {this, &CompanyLogic::response_sendCompanyIdBack});
    fun_RegNotifyCallback(company::create_back, {this, &CompanyLogic::response_createBack});
    fun_RegNotifyCallback(company::list_back, {this, &CompanyLogic::response_companyListBack});
    fun_RegNotifyCallback(company::join_back, {this, &CompanyLogic::response_joinBack});
    fun_RegNotifyCallback(company::main_back, {this, &CompanyLogic::response_mainBack});
    fun_RegNotifyCallback(company::logo_back, {this, &CompanyLogic::response_LogoBack});
    fun_RegNotifyCallback(company::set_announcement_back, {this, &CompanyLogic::response_setAnnouncementBack});
    fun_RegNotifyCallback(company::get_gift_back, {this, &CompanyLogic::response_getGiftBack});
    fun_RegNotifyCallback(company::event_list_back, {this, &CompanyLogic::response_eventListBack});
    fun_RegNotifyCallback(company::contribution_back, {this, &CompanyLogic::response_contributionBack});
    fun_RegNotifyCallback(company::levelup_back, {this, &CompanyLogic::response_levelupBack});
    fun_RegNotifyCallback(company::add_player_list_back, {this, &CompanyLogic::response_addPlayerListBack});
    fun_RegNotifyCallback(company::member_list_back, {this, &CompanyLogic::response_memberListBack});
    fun_RegNotifyCallback(company::member_info_back, {this, &CompanyLogic::response_memberInfoBack});
    fun_RegNotifyCallback(company::manager_back, {this, &CompanyLogic::response_managerBack});
    fun_RegNotifyCallback(company::get_donate_back, {this, &CompanyLogic::response_getDonateBack});
    fun_RegNotifyCallback(company::add_player_back, {this, &CompanyLogic::response_addPlayerBack});
    fun_RegNotifyCallback(company::out_back);
}

BaseLayer* CompanyLogic::fun_CreateView(const ViewRequest& view) {
    if (!view.is<CompanyUILayer>())
        return nullptr;
    mParent = &view.parent;
    CompanyUILayer* opened = keep(layer, notifierCreate<CompanyUILayer>(view.parent, *this));
    if (opened)
        opened->fun_Inited();
    return opened;
}

void CompanyLogic::fun_Acceptor(LOGIC_ACTION action, const std::any&) {
    if (action != LOGIC_ACTION::CompanyMemberInfo || !mParent)
        return;
    // A new screen; the one that the chat left hidden goes as it comes.
    CompanyUILayer* opened = keep(layer, notifierCreate<CompanyUILayer>(*mParent, *this));
    if (!opened)
        return;
    opened->show_memberUI();
    const auto& members = companyInfo().PlayerCompanysIndex;
    if (!members.empty())
        request_memberInfo(members.front()->id);
}

void CompanyLogic::fun_Chat(int memberId, const std::string& name) {
    fun_Notifier(LOGIC::CHATROOM, LOGIC_ACTION::Company, ChatPartner{memberId, name});
}

SentRequest CompanyLogic::request_sendCompany() {
    return fun_Request(NetModule::company::send_companyId);
}

SentRequest CompanyLogic::request_create(const std::string& name) {
    return fun_Request(NetModule::company::create, {{"companyName", name}});
}

SentRequest CompanyLogic::reqeust_companyList() {
    return fun_Request(NetModule::company::list);
}

SentRequest CompanyLogic::reqeust_join(const std::string& ids) {
    return fun_Request(NetModule::company::join, {{"companyIds", ids}});
}

SentRequest CompanyLogic::request_Main() {
    return fun_Request(NetModule::company::main);
}

SentRequest CompanyLogic::request_Logo(int logo) {
    return fun_Request(NetModule::company::logo, {{"image", logo}});
}

SentRequest CompanyLogic::reqeust_setAnnouncement(const std::string& text) {
    return fun_Request(NetModule::company::set_announcement, {{"announcement", text}});
}

SentRequest CompanyLogic::request_getGift() {
    return fun_Request(NetModule::company::get_gift);
}

SentRequest CompanyLogic::request_eventList() {
    return fun_Request(NetModule::company::event_list);
}

SentRequest CompanyLogic::reqeust_contribution(int kind) {
    return fun_Request(NetModule::company::contribution, {{"type", kind}});
}

SentRequest CompanyLogic::request_levelup() {
    return fun_Request(NetModule::company::levelup);
}

SentRequest CompanyLogic::request_addPlayerList() {
    return fun_Request(NetModule::company::add_player_list);
}

SentRequest CompanyLogic::request_addPlayer(const std::string& ids, int type, AddPlayerCallback callback) {
    return fun_BlockRequest(
        NetModule::company::add_player, {{"memberIds", ids}, {"type", type}},
        {this, [this, callback = std::move(callback)](const NetModule::company::CompanyAddPlayerReply& reply) {
             callback(reply);
             response_addPlayerBack(reply);
         }});
}

SentRequest CompanyLogic::reqeust_memberList() {
    return fun_Request(NetModule::company::member_list);
}

SentRequest CompanyLogic::request_memberInfo(int id) {
    return fun_Request(NetModule::company::member_info, {{"playerCompanyId", id}});
}

SentRequest CompanyLogic::request_manager(int id, int type) {
    return fun_Request(NetModule::company::manager, {{"playerCompanyId", id}, {"type", type}});
}

SentRequest CompanyLogic::request_getDonate(int giftId, int index) {
    return fun_Request(NetModule::company::get_donate, {{"giftId", giftId}, {"index", index}});
}

SentRequest CompanyLogic::request_out(OutCallback callback) {
    return fun_BlockRequest(NetModule::company::out, {}, {this, std::move(callback)});
}

CompanyInfoLayer* CompanyLogic::infoPanel() const {
    return layer ? layer->infoLayer() : nullptr;
}

void CompanyLogic::response_sendCompanyIdBack(const NetModule::company::CompanyIdReply& reply) {
    if (reply.companyId > 0) {
        request_Main();
        return;
    }
    if (!layer)
        return;
    if (layer->hasMainOrMemberView())
        rootContainer().fun_Show("Main");
    else
        layer->show_creatUI();
}

void CompanyLogic::response_createBack(const NetModule::company::CompanyCreateReply& reply) {
    if (reply.type != 0)
        return ui::pop::show(zq::text("company.create.elsewhere"));
    if (layer)
        layer->show_mainUI();
}

void CompanyLogic::response_companyListBack() {
    if (layer)
        layer->show_joinUI();
}

void CompanyLogic::response_joinBack(const NetModule::company::CompanyJoinReply& reply) {
    if (reply.companyId > 0)
        return ui::pop::show(zq::text("company.join.elsewhere"));
    ui::pop::show(zq::text("company.join.sent"));
    if (layer)
        if (CompanyJoinUILayer* join = layer->joinLayer())
            join->fun_Refresh();
}

void CompanyLogic::response_mainBack() {
    if (!layer)
        return;
    if (companyInfo().CompanyInfo.name.empty())
        layer->show_creatUI();
    else
        layer->show_mainUI();
}

void CompanyLogic::response_LogoBack() {
    if (CompanyInfoLayer* info = infoPanel())
        info->update_logo();
}

void CompanyLogic::response_setAnnouncementBack() {
    ui::pop::show(zq::text("company.summary.notice_set"));
    if (CompanyInfoLayer* info = infoPanel())
        info->update_announcement();
}

void CompanyLogic::response_getGiftBack() {
    ui::pop::show(zq::text("company.summary.gift_got"));
    if (CompanyInfoLayer* info = infoPanel())
        info->update_getGift();
}

void CompanyLogic::response_eventListBack(const NetModule::company::CompanyEventListReply& reply) {
    if (CompanyInfoLayer* info = infoPanel())
        info->show_event(reply);
}

void CompanyLogic::response_contributionBack(const NetModule::company::CompanyContributionReply&) {
    if (CompanyInfoLayer* info = infoPanel())
        info->update_exp();
}

void CompanyLogic::response_levelupBack() {
    if (CompanyInfoLayer* info = infoPanel())
        info->update_levelup();
}

void CompanyLogic::response_addPlayerListBack() {
    if (CompanyInfoLayer* info = infoPanel())
        info->show_addPlayerLayer();
}

void CompanyLogic::response_memberListBack() {
    if (layer)
        layer->show_memberUI();
}

void CompanyLogic::response_memberInfoBack(const NetModule::company::CompanyMemberInfoReply& reply) {
    if (layer)
        if (CompanyMemberUILayer* members = layer->memberLayer())
            members->update_infoUI(reply.member);
}

void CompanyLogic::response_managerBack(const NetModule::company::CompanyManagerReply& reply) {
    if (layer)
        if (CompanyMemberUILayer* members = layer->memberLayer())
            members->update_managerUI(reply);
}

void CompanyLogic::response_getDonateBack(const NetModule::company::CompanyDonateReply&) {
    ui::pop::show(zq::text("company.donate.claimed"));
    if (CompanyInfoLayer* info = infoPanel())
        info->getDonateCallback();
}

void CompanyLogic::response_addPlayerBack(const NetModule::company::CompanyAddPlayerReply&) {
    // The staff count and the badge of waiting applicants follow.
    if (CompanyInfoLayer* info = infoPanel())
        info->update_purview();
}

} // namespace qm
