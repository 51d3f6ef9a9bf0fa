/*
 * Keeps the layout figures and the created rows of the chat list, which fills itself when the
 * component starts.
 */
#pragma once

#include "foundation/records/CommonDataRecords.h"
#include "platform/engine/SceneComponent.h"

// The list of ready-made chat lines that the server suggests.
class DefaultMessage : public SceneComponent {
    Q_OBJECT
    Q_PROPERTY(int columCount MEMBER columCount)

public:
    SCENE_REF(QQmlComponent, RowTemplate)
    SCENE_REF(SceneObject, Content)
    int rowCount = 0;
    // Divides the line count in Generatelist, so it must be at least 1.
    int columCount = 1;
    int itemCount = 0;
    int ContentHeight = 0;
    std::vector<Ref<SceneObject>> list;

    void Generatelist();
    void OnClickedButton(int index, const JsonUtils::ChattingMessage& line);

protected:
    void OnStart() override { Generatelist(); }
};
