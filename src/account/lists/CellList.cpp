#include "account/lists/CellList.h"

namespace {
constexpr int kGridRowHeight = 450;
constexpr int kGridMargin = 50;
constexpr int kShortGridHeight = 810;
}  // namespace

void CellList::ClearCells() {
    PurchageListlist.clear();
    for (const auto& cell : std::exchange(list, {})) {
        // Hidden at once, so that the new cells take the first places in this very frame.
        cell->SetActive(false);
        cell->Destroy();
    }
}

void CellList::SizeAsGrid(int count) {
    itemCount = count;
    rowCount = std::max(1, (count + columCount - 1) / columCount);
    SetContentHeight(count < columCount ? kShortGridHeight : rowCount * kGridRowHeight + kGridMargin);
}

void CellList::SetContentHeight(int height) {
    ContentHeight = height;
    Content->setHeight(height);
}

Ref<SceneObject> CellList::AddCell() {
    return list.emplace_back(Object()->Instantiate(CellTemplate));
}
