#pragma once

#include "frame/base/BaseLogic.h"

#include <functional>
#include <string>
#include <vector>

namespace qm {

class CardFragmentUILayer;
class CardInfo;
class TrainSystemUILayer;

/// Makes the training and recruit screens, and sends their requests. It applies each reply to the card and the bag at
/// once, and only then hands it on: the screens show results, and nothing is lost when one goes before its animation
/// or dialog has ended.
class TrainLogic : public BaseLogic {
public:
    static constexpr LOGIC kId = LOGIC::TRAIN;
    using SynthesisCallback = std::function<void(const NetModule::equipment::SynthesisReply&)>;

    /// The collection's own list of cards; null before the login.
    const std::vector<const CardInfo*>* m_tabPlayerCards = nullptr;
    Handle<TrainSystemUILayer> m_TrainLayer;
    Handle<CardFragmentUILayer> m_FragmentLayer;

    TrainLogic();

    BaseLayer* fun_CreateView(const ViewRequest& view) override;
    void fun_ReloadPlayerCard();
    /// Turns the training screen, if there is one, to its skills.
    void fun_jumpToSkill() const;

    static void fun_EquipmentChange(int playerCardId, int slot);
    /// Enchants a worn piece with the materials that `chosenMaterials` lists.
    static void fun_trainPay(int playerCardId, int slot, const std::string& materials);
    /// Advances the training screen's selected card.
    void fun_cardBroken();
    static void fun_Cardstarbroken(const CardInfo& card);
    static void fun_MergeCard(int cardId);
    static void fun_CardSkillBuy();
    // Each callback hears the answer to its own request, unless a later one of its kind takes its place. Bind it with
    // `whileAlive`.
    void fun_SkillChange(int playerCardId, int position, std::function<void()> onDone);
    void fun_SynthesisEquipment(int equipmentId, SynthesisCallback onDone);

private:
    void EquipChangeBack(const NetModule::equipment::EquipChangeReply& worn);
    void TrainPayBack(const NetModule::card::CardTrainReply& enchanted);
    void CardbrokenBack(const NetModule::card::CardBrokenReply& advanced);
    void CardstarbrokenBack(const NetModule::card::CardTrainReply& raised);
    void MergeCardBack(const NetModule::fragment::MergeReply& recruit);
};

} // namespace qm
