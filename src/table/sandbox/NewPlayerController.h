#pragma once

#include "platform/engine/SceneComponent.h"
#include "platform/ui/Sprite.h"

// A bench for trying out seat and table animations on a five-seat layout.
class NewPlayerController : public SceneComponent {
    Q_OBJECT

public:
    // A value that one routine sets for another to see.
    template <class T>
    struct ValueWrapper {
        T Value{};

        static T Unwrap(const std::shared_ptr<ValueWrapper>& wrapper) { return wrapper ? wrapper->Value : T{}; }
    };
    using Switch = std::shared_ptr<ValueWrapper<bool>>;

    SCENE_REF(SceneObject, ParentCanvas)
    SCENE_REF(SceneObject, Wheel)
    SCENE_REF(SceneObject, NamePlate)
    SCENE_REF(QQmlComponent, RingTemplate)
    SCENE_REF(Sprite, imgUIParent)
    SCENE_REF(Sprite, ProgressTimer)
    SCENE_REF(SceneObject, StartSource)
    SCENE_REF(SceneObject, EndTarget)
    SCENE_REF(SceneObject, ChipAnimation1)
    SCENE_REF(Sprite, CardSource)
    // By seat, then by card.
    SCENE_REF(Sprite, Card11)
    SCENE_REF(Sprite, Card12)
    SCENE_REF(Sprite, Card13)
    SCENE_REF(Sprite, Card21)
    SCENE_REF(Sprite, Card22)
    SCENE_REF(Sprite, Card23)
    SCENE_REF(Sprite, Card31)
    SCENE_REF(Sprite, Card32)
    SCENE_REF(Sprite, Card33)
    SCENE_REF(Sprite, Card41)
    SCENE_REF(Sprite, Card42)
    SCENE_REF(Sprite, Card43)
    SCENE_REF(Sprite, Card51)
    SCENE_REF(Sprite, Card52)
    SCENE_REF(Sprite, Card53)
    SCENE_VALUE(double, MaxSize)
    SCENE_VALUE(double, GrowEffect)
    SCENE_REF(SceneObject, TextW)
    SCENE_REF(SceneObject, TextI)
    SCENE_REF(SceneObject, TextN1)
    SCENE_REF(SceneObject, TextN2)
    SCENE_REF(SceneObject, TextE)
    SCENE_REF(SceneObject, TextR)
    SCENE_REF(Sprite, ProgressImage)
    SCENE_REF(SceneObject, ProfileBackground)

    void Show() {}
    void Hide() {}
    void ShowWheel() { Wheel->SetActive(true); }
    void HideWheel() { Wheel->SetActive(false); }
    void ShowProgressImage() { ProgressImage->SetActive(true); }
    void HideProgressImage() { ProgressImage->SetActive(false); }

    // Turns the switch off after so many seconds.
    Routine timer(int seconds, Switch enable);

    // These two never end.
    Routine WheelAnim();
    Routine ScaleRotate();

    Routine ProgressAnim();
    Routine NamePlateMove(Ref<SceneObject> imgNamePlate, int seconds);
    Routine DaigonalRotateAnimation(Ref<SceneObject> imgDiagonal, int seconds);
    Routine DiagonalImageFill(Ref<Sprite> image, int seconds);
    Routine colorChange(Ref<Sprite> image, int seconds);
    Routine sheetAnimation(Ref<SceneObject> sheet, int seconds);

    // The sweep always uses the bench's own ring.
    Routine DiagonalYelloTranslate(Ref<QQmlComponent> ignored, Ref<SceneObject> source, Ref<SceneObject> target,
                                   int seconds);
    Routine moveBorderDiagonal(Ref<QQmlComponent> ringTemplate, Ref<SceneObject> source, Ref<SceneObject> target,
                               double alpha, double angle);

    // Deal to all five seats, and to the first alone.
    Routine Move();
    Routine MoveCard();
    // Leaves a copy of the card back on each destination.
    Routine cardDistributeAnimation(Ref<Sprite> cardBack, Ref<SceneObject> source,
                                    std::vector<Ref<SceneObject>> destinations, double seconds);

    void ShowWinnerTexztAnimation();
    Routine ScaleWinner(double WTime, Ref<SceneObject> gobj);

protected:
    void OnStart() override;

private:
    // Starts a timer, and answers whether it is still running.
    std::function<bool()> For(int seconds);
};
