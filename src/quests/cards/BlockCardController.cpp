#include "quests/cards/BlockCardController.h"

#include "engine/Format.h"
#include "field/ladder/MergeController.h"
#include "field/ladder/NewBlockPreview.h"

namespace {

constexpr int kFirstCardLevel = 5;
constexpr int kLastCardLevel = 89;

} // namespace

void BlockCardController::Start() {
    const MergeController* ladder = MergeController::Instance();
    if (ladder->MaxOpenLevel() < ladder->MaxPossibleBlock())
        NewBlockPreview::OnBricksMerge.Add(this, &BlockCardController::ShowCard);
}

void BlockCardController::ShowCard(int level) {
    const MergeController* ladder = MergeController::Instance();
    const MergePreset* preset = ladder->GetPresset(level);
    if (!preset || preset->Card.isEmpty())
        return;

    const auto cardNumber = [](int of) { return ToText(of - kFirstCardLevel + 1); };
    if (CardView* view = CardView::Get(cardPopupName))
        view->Show(preset->Card, true, cardNumber(level), '/' + cardNumber(kLastCardLevel), level);
    if (level >= ladder->MaxPossibleBlock())
        NewBlockPreview::OnBricksMerge.Remove(this);
}
