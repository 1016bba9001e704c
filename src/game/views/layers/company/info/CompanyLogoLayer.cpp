/*
 * Lays the company logos out as a grid of buttons in a window and reports the number of the one
 * tapped through `onChosen`. Each item keeps its own copy of that callback. A choice does not
 * close the layer from here, as only the veil's callback removes it.
 */
#include "game/views/layers/company/info/CompanyLogoLayer.h"

#include "frame/managers/AudioManager.h"
#include "frame/ui/Factories.h"
#include "game/data/company/CompanyMainInfo.h"
#include "game/views/public/layer/DialogParts.h"

namespace qm {
namespace {

constexpr Size kWindow{640, 500};
constexpr int kColumns = 4;
constexpr double kAcross = 140;
constexpr double kDown = 130;
constexpr Vec2 kFirst{-210, 120};

} // namespace

CompanyLogoItem::CompanyLogoItem(int logo, const std::function<void(int)>& onChosen, int current) {
    ui::createSprite({.pic = "company_ui/c_logo_bg.png", .parent = this});
    ui::createButton({.norPic = companyLogoPath(logo), .tag = logo, .parent = this}, onRelease([onChosen, logo] {
                         playEffect(Effect::NormalCommit);
                         onChosen(logo);
                     }));
    if (logo == current)
        ui::createSprite({.pic = "company_ui/logo/logomark.png", .pos = {36, -36}, .parent = this});
}

CompanyLogoLayer::CompanyLogoLayer(std::function<void(int)> onChosen, int current) {
    ui::addClosingVeil(
        *this, {}, [this] { removeFromParent(); }, ui::CloseSound::Silent);
    ui::addWindow(*this, ui::kWideWindowPicture, kWindow);
    ui::createLabel({.language = "company.summary.logo", .color = COLOR::FONT1, .pos = {0, 214}, .parent = this});
    for (int logo = 1; logo <= kCompanyLogos; ++logo) {
        const int k = logo - 1;
        // `k` counts from 0 and fills the rows from left to right, then downwards. Logo 6 has `k`
        // = 5, so column 1 and row 1, which puts it at (-210 + 140, 120 - 130) = (-70, -10).
        addAt<CompanyLogoItem>(kFirst + Vec2{kAcross * (k % kColumns), -kDown * (k / kColumns)}, logo, onChosen,
                               current);
    }
}

} // namespace qm
