/*
 * Puts the text of one chat line into the row's label; DefaultMessage calls it for each row it
 * creates.
 */
#pragma once

#include "foundation/records/CommonDataRecords.h"
#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// A row of the ready-made chat lines.
class DefaultMessageText : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, MessageText)

    void SetMessageText(const JsonUtils::ChattingMessage& line, [[maybe_unused]] int index) {
        MessageText->SetText(line.Message);
    }
};
