/*
 * Builds a clickable row for each non-empty chat line in the saved common data. Generatelist runs
 * at start and sizes the content before it adds the rows; a click on a row posts its line under
 * ChatPopup::SEND_DEFAULT_MESSAGE.
 */
#include "table/chat/DefaultMessage.h"

#include "foundation/saved/PlayerConfig.h"
#include "platform/ui/Button.h"
#include "table/chat/ChatPopup.h"
#include "table/chat/DefaultMessageText.h"

REGISTER_COMPONENT(DefaultMessage)

namespace {

constexpr int kLongListLines = 5;
constexpr int kShortListHeight = 720;
constexpr int kRowHeight = 130;

}  // namespace

void DefaultMessage::Generatelist() {
    const auto lines = PlayerConfig::GetCommonData().value_or(JsonUtils::CommonUserDataPojo{}).chatmessages;
    itemCount = static_cast<int>(lines.size());
    if (itemCount < kLongListLines) {
        ContentHeight = kShortListHeight;
    } else {
        // Rounds up, so that a part-filled last row gets its height: 7 lines in 2 columns make (7
        // + 2 - 1) / 2 = 4 rows, 520 high.
        rowCount = (itemCount + columCount - 1) / columCount;
        ContentHeight = rowCount * kRowHeight;
    }
    Content->setHeight(ContentHeight);

    for (int index = 0; index < itemCount; ++index) {
        const JsonUtils::ChattingMessage& line = lines[index];
        if (line.Message.isEmpty()) continue;
        const Ref<SceneObject> row = Object()->Instantiate(RowTemplate);
        // The handler keeps its own copy of the line, because the local list is gone by the time
        // of a click.
        row->GetComponent<Button>()->OnClick.Add(this, [this, index, line] { OnClickedButton(index, line); });
        row->GetComponent<DefaultMessageText>()->SetMessageText(line, index);
        list.push_back(row);
    }
}

void DefaultMessage::OnClickedButton(int, const JsonUtils::ChattingMessage& line) {
    Post(ChatPopup::SEND_DEFAULT_MESSAGE, line);
}
