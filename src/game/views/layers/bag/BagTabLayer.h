#pragma once

#include "game/data/bag/BagItem.h"
#include "game/views/layers/bag/BagPanel.h"

namespace qm {

/// The panel of one tab of the bag: the selected stack, its price, an action of the tab's own and the sale.
class BagTabLayer : public BagPanel {
public:
    /// Adds the panel of a tab.
    static BagTabLayer& create(Node& parent, BagKind tab);

    /// Shows the bag logic's selection, whose picture flies in from its cell. Without one, the panel is cleared.
    void update_Layer();
    /// Only writes its texts anew.
    void updateDetails();

protected:
    struct Picture {
        Vec2 home;
        double scale = 1;
        double startScale = 0.5;
    };

    BagTabLayer(std::string_view actionKey, std::function<void()> action, Picture picture);

    virtual Node& addPicture(const BagItem& item) = 0;
    /// `item` is null on an empty tab.
    virtual void addDetails(Node& details, const BagItem* item) = 0;
    virtual bool allowsAction(const BagItem&) const { return true; }

private:
    void flyIn(Node& picture) const;

    Picture layout_;
    bool hasShownPicture_ = false;
    Handle<Node> picture_;
    Handle<Node> details_;
    Handle<Button> actionButton_;
    Handle<Button> sellButton_;
};

} // namespace qm
