/*
 * Builds the store's pages from their layouts and steers the view to a product. RefreshUI replaces
 * the cells and fills items, the list that price updates and product lookups work from. OpenStore
 * picks a page, rewinds the bars and may start ScrollToItem, which moves in small steps and can
 * press the buy button at the end. A bar's value is 1 at the top and falls towards the end of the
 * page.
 */
#include "store/pages/NewPremiumStoreController.h"

#include "core/remote/RemoteConfigKeys.h"
#include "core/remote/SkyconfInitializer.h"
#include "engine/Display.h"
#include "engine/Popup.h"
#include "store/front/NewIAPInitializer.h"
#include "store/pages/PremiumStoreItem.h"
#include "store/sales/SaleController.h"
#include "ui/ScrollBar.h"

namespace {

// The place in this array is the page number, so the order must match StoreTabs and the
// tabsContent and scrollbars lists.
constexpr std::array kPageTabs{ShopTab::EQIPMENT, ShopTab::RESOURCES, ShopTab::EMERALDS};
constexpr int kColorSchemes = 3;

constexpr double kPauseBeforeScroll = 0.1;
constexpr double kPauseAfterScroll = 0.7;
constexpr double kScrollStep = 0.01;
constexpr double kScrollStepTime = 0.01;
// A cell whose centre is less than this far below the middle of the screen is in view already.
constexpr double kInViewBelowCentre = 500;

QString TemplateOf(PageLayout::Shape shape) {
    switch (shape) {
    case PageLayout::Shape::Big:
        return "BigStoreCell";
    case PageLayout::Shape::ArcheryChest:
        return "ArcheryChestCell";
    case PageLayout::Shape::Pair:
        break;
    }
    return "StoreCellPair";
}

} // namespace

int NewPremiumStoreController::PageOf(ShopTab tab) {
    if (tab == ShopTab::EMERALDS)
        return static_cast<int>(StoreTabs::EMERALDS);
    return static_cast<int>(tab == ShopTab::RESOURCES ? StoreTabs::MATERAILS : StoreTabs::EQUIPMENT);
}

int NewPremiumStoreController::ColorScheme() {
    const int scheme = SkyconfInitializer::GetIntValue(RemoteConfigKeys::IAP_EMERALD_COLOR);
    // A configured value outside 0 to 2 falls back to 0.
    return scheme >= 0 && scheme < kColorSchemes ? scheme : 0;
}

void NewPremiumStoreController::RefreshUI() {
    // Emptied first, because its entries point at the cells destroyed below.
    items.clear();
    for (int page = 0; page < std::ssize(kPageTabs); ++page) {
        for (QQuickItem* line : Scene::Children(tabsContent[page]))
            Scene::Destroy(line);
        for (const PageLayout::Line& line : PageLayout::Of(kPageTabs[page]))
            AddLine(line, tabsContent[page]);
    }
    UpdateItems();
}

void NewPremiumStoreController::AddLine(const PageLayout::Line& line, QQuickItem* container) {
    const auto cells = Scene::FindAll<PremiumStoreItem>(Scene::Instantiate(TemplateOf(line.shape), container));
    for (PremiumStoreItem* cell : cells) {
        // The first cell of a template takes line.first and any other takes line.second. A pair
        // without a second product leaves that cell hidden and out of items, whose users read the
        // preset unchecked.
        if (const PremiumStorePreset* preset = cell == cells.first() ? line.first : line.second) {
            _iapInitializer->AddItem(cell, preset);
            items.append(cell);
        } else {
            cell->Object()->setVisible(false);
        }
    }
}

void NewPremiumStoreController::UpdateItems() {
    for (PremiumStoreItem* cell : items) {
        cell->UpdatePrice();
        // Cells are constructed switched off, and are turned on here once they have a product and
        // a price.
        cell->SetEnabled(true);
    }
}

void NewPremiumStoreController::OpenStore(int page, const QString& item, bool scrollTo, bool openBuy) {
    SwitchTab(page);
    Scene::FindAbove<Popup>(Object())->Show();
    for (ScrollBar* bar : scrollbars)
        bar->SetValue(1);
    if (scrollTo)
        StartRoutine(ScrollToItem(page, item, openBuy));
    SaleController::Instance()->OnPSLocalizationChanged();
}

void NewPremiumStoreController::Close() {
    Scene::FindAbove<Popup>(Object())->Hide();
}

PremiumStoreItem* NewPremiumStoreController::FindCell(const QString& id) const {
    const auto found =
        std::ranges::find_if(items, [&](const PremiumStoreItem* cell) { return cell->Preset()->id == id; });
    return found != items.end() ? *found : nullptr;
}

// The cell is looked up afresh after each wait, since the pages may be rebuilt meanwhile.
Routine NewPremiumStoreController::ScrollToItem(int page, QString item, bool openBuy) {
    SetScrollingInProgress(true);
    co_await Seconds(kPauseBeforeScroll);
    co_await EndOfFrame();

    if (const PremiumStoreItem* cell = FindCell(item)) {
        const double target = ScrollTarget(*cell, page);
        // A target of 0.6 takes about 40 steps of 0.01, and std::max keeps the last one from
        // overshooting. A target of 1 skips the loop.
        for (double position = 1; position > target;) {
            position -= kScrollStep;
            scrollbars[page]->SetValue(std::max(position, target));
            co_await Seconds(kScrollStepTime);
        }
        co_await Seconds(kPauseAfterScroll);
    }
    // Cleared before the click, since OnBuyClick does nothing while the store reports scrolling.
    SetScrollingInProgress(false);
    if (PremiumStoreItem* cell = FindCell(item); cell && openBuy)
        cell->OnBuyClick();
}

double NewPremiumStoreController::ScrollTarget(const PremiumStoreItem& cell, int page) const {
    Scene::Layout();
    const QRectF rect = Scene::RectIn(cell.Object(), Object());
    const double belowCentre = rect.center().y() - Display::Height() / 2;
    if (belowCentre < kInViewBelowCentre)
        return 1;
    const bool big = cell.Preset()->premiumStoreStampformSize == PremiumStoreStampformSize::Big;
    const double cellsAhead = Display::IsNarrow() ? (big ? 1.5 : 2) : (big ? 2 : 3);
    // For a normal cell on a wide screen, 700 below the centre and 400 high, a page 5000 high
    // gives 1 - (700 + 1200) / 5000 = 0.62.
    const double target = 1 - (belowCentre + rect.height() * cellsAhead) / tabsContent[page]->height();

    // Never further than brings the cell to the middle of the page, nor past the page's end.
    ScrollBar* bar = scrollbars[page];
    // Reveal moves the bar just to learn the value; the bar is then put back to 1, where the
    // animation starts.
    bar->Reveal(cell.Object());
    const double centred = bar->Value();
    bar->SetValue(1);
    return std::clamp(target, centred, 1.0);
}

void NewPremiumStoreController::SetScrollingInProgress(bool scrolling) {
    Publish(_scrollingInProgress, scrolling);
    for (ScrollBar* bar : scrollbars)
        bar->SetInteractable(!scrolling);
}
