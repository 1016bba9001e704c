#pragma once

#include "platform/engine/Node.h"
#include "rules/NetModule.h"

#include <vector>

namespace qm {

class BitmapLabel;
class Button;
class CompanyAddPlayerLayer;
class CompanyDonateLayer;
class CompanyEventLayer;
class CompanyLogic;
class CompanyLogoLayer;
class EditBox;
class Label;
class Progress;
class Sprite;
struct CompanyLevelRow;
struct GiftBagRow;

/// The own company at the heart of the main view: logo, name, members, level and exp, funds, announcement and the
/// day's welfare, with a button for each thing that a member does from here. The buttons that run the company show
/// only to a rank that may. It opens the logo, event, donation and applicant panels over itself; the logic calls it
/// with the answers, which the records hold by then.
class CompanyInfoLayer : public Layer {
public:
    explicit CompanyInfoLayer(CompanyLogic& logic);

    /// Shows the rights of the player's rank, and the member count.
    void update_purview();
    void update_logo();
    void update_announcement();
    void update_getGift();
    void update_exp();
    void update_levelup();
    void show_event(const NetModule::company::CompanyEventListReply& reply);
    void show_addPlayerLayer();
    /// A tier's reward was claimed.
    void getDonateCallback();

private:
    void addHeader();
    void addLevel();
    void addFunds();
    void addNotice();
    void addWelfare();
    void initGift(const GiftBagRow* gift);
    void showClaim();
    void showMembers();

    void openLogos();
    void chooseLogo(int logo);
    void levelUp();
    void afterLevelUpDialog(bool confirmed);
    void leave();
    void noticeEdited();

    CompanyLogic& logic_;
    /// The logo chosen last.
    int logoImage = 0;
    Handle<Sprite> logo_;
    Handle<Label> name_;
    Handle<Label> members_;
    Handle<Label> level_;
    Handle<Progress> exp_;
    Handle<Label> funds_;
    Handle<Label> notice_;
    Handle<Node> giftItems;
    Handle<Button> claim_;
    /// Set once today's welfare is claimed here: the greyed button then says nothing.
    bool claimedHere_ = false;
    Handle<Sprite> badge_;
    Handle<EditBox> noticeBox_;
    bool noticeChanged_ = false;
    /// What only a rank that runs the company sees.
    std::vector<Handle<Node>> managing_;

    Handle<CompanyLogoLayer> mCompanyLogoLayer;
    Handle<CompanyEventLayer> mCompanyEventLayer;
    Handle<CompanyDonateLayer> mCompanyDonateLayer;
    Handle<CompanyAddPlayerLayer> mCompanyAddPlayerLayer;
};

} // namespace qm
