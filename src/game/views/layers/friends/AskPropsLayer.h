#pragma once

#include "platform/engine/Node.h"

#include <functional>

namespace qm {

class ButtonLayer;
class Label;
class Sprite;
class TableScrollLayer;
struct AskGiftInfo;
struct PropsRow;

/// The player's own wish in the friend screen's bar: the gift's icon, whose hold tells about it, and its name under a
/// caption.
class AskBox : public Node {
public:
    static constexpr Size kSize{250, 92};

    /// 0 while the box is empty.
    int id = 0;

    AskBox();

    void Init(const PropsRow& props);
    /// Empties the box, its caption too.
    void Init();

private:
    Handle<ButtonLayer> icon_;
    Handle<Label> caption_;
    Handle<Label> name_;
};

/// One gift of the picker, whose hold tells about it and whose release marks it.
class AskPropsItem : public Node {
public:
    const AskGiftInfo& mData;

    AskPropsItem(const AskGiftInfo& choice, Node& picker, std::function<void(AskPropsItem&)> onMark);

    void setMarked(bool marked);

private:
    Handle<Sprite> frame_;
};

/// The modal picker of the player's wish: every gift that may be wished, the current wish marked. Confirming shows the
/// marked gift in the wish box and sends it as the new wish.
class AskPropsLayer : public Node {
public:
    /// Hears the marked gift and its unlock level on confirmation.
    explicit AskPropsLayer(std::function<void(const AskGiftInfo&)> onConfirm);

    /// Fills the grid anew from the friend state, marking the current wish.
    void init(int level);

private:
    void mark(AskPropsItem& item);
    void confirm();

    std::function<void(const AskGiftInfo&)> onConfirm_;
    Handle<TableScrollLayer> grid_;
    Handle<AskPropsItem> selectedGiftItem_;
};

} // namespace qm
