#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Label.h"

// A stake that flies to the pot and fades there. Its object also carries an animator with the clip
// "ChalViewHide State", which ends by calling chalViewHideAnimFinished.
class ChalView : public SceneComponent {
    Q_OBJECT

public:
    SCENE_REF(Label, textChalMode)
    SCENE_REF(Label, textChalAmount)
    SCENE_REF(Graphic, chalBottomPanel)
    SCENE_REF(Graphic, chalChipIconImage)
    SCENE_VALUE(bool, isDynamicPosition)
    bool isChipCollect = false;
    SCENE_VALUE(QPointF, startPosition)
    SCENE_VALUE(QPointF, targetPosition)
    double distance_delta = 0;

    // Sets it up for a flight of one second.
    void initChalView();
    void startChipCollectAnimation();
    void stopChipCollectAnimation();
    void startChalViewHideAnimation();
    Q_INVOKABLE void chalViewHideAnimFinished();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool arrived_ = false;
};
