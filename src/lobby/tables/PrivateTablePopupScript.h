/*
 * Keeps the slider, label and code field of the private-table form together with the step between
 * boots. OnCreate publishes the object through Instance, OnStart wires the buttons and sets up the
 * slider, and OnEnable and OnDisable begin and end the wait for the invalid-code notice. A message
 * needs its label switched on as well as filled, and the ShowMessage that takes a text does both.
 */
#pragma once

#include <QQmlComponent>

#include "lobby/popups/ClosablePopup.h"
#include "platform/decimal/Decimal.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "server/Screens.h"

// Creates a private table at a chosen boot, or joins one by its code.
class PrivateTablePopupScript : public ClosablePopup, public IPrivateTablePopup {
    Q_OBJECT

public:
    static inline const QString PRIVATE_TABLE_CODE_INVALID = "PrivateTablePopupScript.CodeInvalid";
    static inline Ref<PrivateTablePopupScript> Instance;

    SCENE_REF(InputField, EnterCodeText)
    SCENE_REF(Button, EnterButton)
    SCENE_REF(Button, CreateButton)
    SCENE_REF(Label, MessageText)
    SCENE_REF(Label, Text_BootAmount)
    SCENE_REF(Slider, SelectionSlider)
    SCENE_REF(SceneObject, SliderHandle)
    SCENE_REF(QQmlComponent, MeasurementTape)
    SCENE_REF(SceneObject, ScalBarParent)
    Decimal BootDiffrence;

    void ShowPrivateTablePopup() { SetActive(true); }
    void HidePrivateTablePopup() { Close(); }
    void ShowMessage() { MessageText->SetActive(true); }
    void ShowMessage(const QString& text) override;
    void HideMessage() { MessageText->SetActive(false); }
    // Sets BootDiffrence, so it must run before SliderButtonUp, which divides by it and would
    // throw on zero.
    void SetupSliderRange();
    // Snaps the slider to a multiple of the step.
    Q_INVOKABLE void SliderButtonUp();
    void CreaterTable();
    bool Validate();
    void EnterinTable();
    void CodeInvalid();

protected:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { StopObserving(); }

private:
    Decimal SliderBoot() const;
    void ShowBoot(const Decimal& boot);
};
