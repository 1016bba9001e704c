#pragma once

#include "frame/managers/NewerManager.h"
#include "platform/engine/nodes/Sprite.h"
#include "util/Numbered.h"

namespace qm {

/// The wheel of the home screen, around its origin: six sectors, numbered clockwise, that each open a feature. It
/// reads no touches; the home screen turns it, and says which sector to select or open.
class MenuCircleLayer : public Node {
public:
    static constexpr int kSectors = 6;

    /// Throws when the static data lacks the row of a sector's system.
    MenuCircleLayer();

    int selectedSector() const { return mSelectIndex; }
    /// The tutorial's current step if it is one of the wheel's, else none.
    static NewerManager::Steps getMenuNewId();

    /// Sets the wheel to an angle, at once or over a time. Its hub turns the other way.
    void Ref_Rotation(double degrees);
    void Ref_RotationByAction(double degrees, double seconds);

    void SelectIndex(int sector, double seconds);
    /// Opens the sector's screen, unless it is locked.
    void fun_MenuClick(int sector);
    /// Takes the locks off the sectors that the player's level has opened since.
    void update_Lock();

private:
    struct Sector {
        Handle<Sprite> picture;
        /// Empty for an open sector.
        Handle<Sprite> lock;
    };

    void addSector(int sector);
    void restyle(int sector, double scale, Color tint, double seconds);

    Handle<Sprite> mSmallCircleSprite;
    Numbered<Sector, kSectors> menuSprite;
    int mSelectIndex = 1;
};

} // namespace qm
