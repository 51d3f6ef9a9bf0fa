/*
 * Builds the grid at start: old cells go, the sizes are set, the cells are made from the template,
 * and dataRecive is posted once they exist.
 */
#include "lobby/popups/RangeScript.h"

#include "platform/ui/Button.h"

REGISTER_COMPONENT(RangeScript)

namespace {
constexpr int kGridWidth = 1200;
constexpr int kRanges = 5;
}  // namespace

void RangeScript::OnStart() {
    if (!list.empty()) PurchageListlist.clear();
    for (const auto& cell : std::exchange(list, {})) cell->Destroy();

    ContentWidth = kGridWidth;
    itemCount = kRanges;
    if (Content) Content->setSize(QSize(ContentWidth, ContentHeight));

    for (int position = 0; position < itemCount; ++position) {
        list.push_back(Object()->Instantiate(CellTemplate));
        // Position is captured by value, so each cell logs its own index, 0 to 4.
        list.back()->GetComponentInChildren<Button>()->OnClick.Add(
            this, [position] { Log::Debug("Clicked Button: " + QString::number(position)); });
    }
    Post("dataRecive");
}

void RangeScript::OnItemClikResponse(int position) {
    Log::Debug("Click position= " + QString::number(position));
}
