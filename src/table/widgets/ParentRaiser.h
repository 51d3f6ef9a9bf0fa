#pragma once

#include "platform/engine/SceneComponent.h"

// Lifts its object's parent over the rest of the table for as long as something flies from it.
class ParentRaiser : public SceneComponent {
    Q_OBJECT

public:
    int SiblingIndex = 0;

    Q_INVOKABLE void SetPositionOnTop();
    // Puts the parent back where it was drawn at the start.
    Q_INVOKABLE void Reset();

protected:
    void OnStart() override;

private:
    std::optional<int> parentIndex_;
};

class HammerIndex : public ParentRaiser {
    Q_OBJECT
};

class ShowViewIndex : public ParentRaiser {
    Q_OBJECT
};
