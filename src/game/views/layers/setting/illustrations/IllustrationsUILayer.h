#pragma once

#include "platform/engine/Node.h"
#include "rules/NetModule.h"

#include <map>
#include <vector>

namespace qm {

class Button;
class EquipmentGetWayLayer;
class IllEquipmentLayer;
struct CardRow;
struct EquipmentRow;

/// The catalogue: a book of all heroes and all equipment, over the settings screen. A touch beside it closes it. What
/// the player owns is looked up whenever a page is shown.
class IllustrationsUILayer : public Layer {
public:
    IllustrationsUILayer();

private:
    enum class Tab { Cards, Equipment };

    void addTab(Tab tab, std::string_view captionKey, Vec2 place);
    Button& addArrow(int pages);
    void chooseTab(Tab tab);
    int pageCount() const;
    void showPage(int page);
    void addCard(const CardRow& row, int slot);
    void addEquipment(const EquipmentRow& row, int slot);

    void showEquipment(int equipmentId);
    void closeEquipment();
    void showSynthesis(int equipmentId);
    void fun_SynthesisEquipmentCallback(const NetModule::equipment::SynthesisReply& made);

    const std::vector<const CardRow*> cards_;
    const std::vector<const EquipmentRow*> equipment_;
    const int playerLevel_;
    Tab tab_ = Tab::Cards;
    /// From 1.
    int page_ = 1;

    std::map<Tab, Handle<Button>> tabs_;
    Handle<Node> entries_;
    Handle<Button> previous_;
    Handle<Button> next_;
    Handle<Node> detailVeil_;
    Handle<IllEquipmentLayer> detail_;
    Handle<EquipmentGetWayLayer> synthesis_;
};

} // namespace qm
