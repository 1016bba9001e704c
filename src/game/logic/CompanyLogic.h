#pragma once

#include "frame/base/BaseLogic.h"

#include <functional>
#include <string>

namespace qm {

class CompanyUILayer;

/// Makes the company screen, sends every request of the company module and tells the screen which view to show on
/// each answer. What an answer stores, the handler has stored by then, so a screen that is gone misses only its step.
class CompanyLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::COMPANY;
    using AddPlayerCallback = std::function<void(const NetModule::company::CompanyAddPlayerReply&)>;
    using OutCallback = std::function<void(const NetModule::company::CompanyOutReply&)>;

    /// The company screen last built.
    Handle<CompanyUILayer> layer;

    CompanyLogic();

    /// "Company" builds a new screen each time, which asks the server what to show.
    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    /// `CompanyMemberInfo`: back from a private chat, to the member view.
    void fun_Acceptor(LOGIC_ACTION action, const std::any& value) override;

    /// Opens a private chat with a member; its end comes back as `CompanyMemberInfo`.
    void fun_Chat(int memberId, const std::string& name);

    SentRequest request_sendCompany();
    SentRequest request_create(const std::string& name);
    SentRequest reqeust_companyList();
    SentRequest reqeust_join(const std::string& ids);
    SentRequest request_Main();
    SentRequest request_Logo(int logo);
    SentRequest reqeust_setAnnouncement(const std::string& text);
    SentRequest request_getGift();
    SentRequest request_eventList();
    SentRequest reqeust_contribution(int kind);
    SentRequest request_levelup();
    SentRequest request_addPlayerList();
    /// The callback hears the answer to this request, before the info panel shows the new staff count.
    SentRequest request_addPlayer(const std::string& ids, int type, AddPlayerCallback callback);
    SentRequest reqeust_memberList();
    SentRequest request_memberInfo(int id);
    SentRequest request_manager(int id, int type);
    SentRequest request_getDonate(int giftId, int index);
    /// The callback hears every answer that is not a refusal: a president must hand over first, or the player left.
    SentRequest request_out(OutCallback callback);

private:
    void response_sendCompanyIdBack(const NetModule::company::CompanyIdReply& reply);
    void response_createBack(const NetModule::company::CompanyCreateReply& reply);
    void response_companyListBack();
    void response_joinBack(const NetModule::company::CompanyJoinReply& reply);
    void response_mainBack();
    void response_LogoBack();
    void response_setAnnouncementBack();
    void response_getGiftBack();
    void response_eventListBack(const NetModule::company::CompanyEventListReply& reply);
    void response_contributionBack(const NetModule::company::CompanyContributionReply& reply);
    void response_levelupBack();
    void response_addPlayerListBack();
    void response_memberListBack();
    void response_memberInfoBack(const NetModule::company::CompanyMemberInfoReply& reply);
    void response_managerBack(const NetModule::company::CompanyManagerReply& reply);
    void response_getDonateBack(const NetModule::company::CompanyDonateReply& reply);
    void response_addPlayerBack(const NetModule::company::CompanyAddPlayerReply& reply);

    /// The main view's info panel, if the screen has one.
    class CompanyInfoLayer* infoPanel() const;

    /// Where the screens are built.
    Handle<Node> mParent;
};

} // namespace qm
