/*
 * Turns the table rules of the common data into rows with a button each, and passes the tapped
 * boot to the virtual Choose, where a subclass can send it elsewhere.
 */
#include "lobby/tables/BootAmountView.h"

#include "foundation/saved/PlayerConfig.h"
#include "lobby/ChooseGameSceneScript.h"

REGISTER_COMPONENT(BootAmountView)

// The rows are made once, at the first opening that finds the common data.
void BootAmountView::OnEnable() {
    if (!container->Children().empty()) return;
    const auto data = PlayerConfig::GetCommonData();
    // A refusal leaves the container empty, so the next opening tries again.
    if (!data || data->tablerules.empty()) return ChooseGameSceneScript::Instance->RefuseForMissingData();
    for (const JsonUtils::TableInfo& table : data->tablerules) AddRow(table.BootAmount);
}

void BootAmountView::AddRow(const QString& bootAmount) {
    const Ref<SceneObject> row = container->Instantiate(RowTemplate);
    row->GetComponentInChildren<Label>()->SetText(bootAmount);
    // Captures the text by value, since the reference need not outlive OnEnable.
    row->GetComponentInChildren<Button>()->OnClick.Add(this, [this, bootAmount] {
        bool readable = false;
        const int boot = bootAmount.toInt(&readable);
        readable ? Choose(boot) : ChooseGameSceneScript::Instance->RefuseForMissingData();
    });
}

void BootAmountView::Choose(int bootAmount) {
    ChooseGameSceneScript::Instance->TeenpattiPlaynow(bootAmount);
}
