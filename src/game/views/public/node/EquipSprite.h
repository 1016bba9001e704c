#pragma once

#include "game/views/public/node/IconNode.h"

namespace qm {

enum class EquipSlotStatus;

/// A piece of equipment in the frame of its rank. The id 0 is an empty frame.
class EquipSprite : public IconNode {
public:
    Handle<Sprite> bg;
    Handle<Sprite> img;

    /// Takes the picture and the rank from the static row.
    void init(int equipId, Callback onClick = {});
    void init(int equipId, int pic, int rank, Callback onClick = {});

    /// Shows a hero's slot: a worn piece in colour, any other in grey under the picture of its status.
    void fun_Refresh(int equipId, int pic, int rank, EquipSlotStatus status);
    /// Shows a node of the source tree, with or without the fragment mark and the arrow below. Does nothing when it
    /// shows this id already.
    void fun_Refresh1(int equipId, int pic, int rank, bool showPiece, bool showArrow);

private:
    void show(int equipId, int pic, int rank);

    Handle<Sprite> imgStatus;
    Handle<Sprite> imgPiece;
    Handle<Sprite> imgJiantou;
};

} // namespace qm
