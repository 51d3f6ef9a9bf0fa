/*
 * Keeps at most one toast on screen: Show destroys the one before it, and OnStart fades the new
 * one in, holds it and has it destroy itself after 0.2 + 3 + 0.2 = 3.4 seconds.
 */
#include "platform/services/Toast.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"

REGISTER_COMPONENT(Toast)

void Toast::Show(const QString& text) {
    if (showing_) showing_->Object()->Destroy();
    showing_ = Engine::Get().LongLivedLayer().Instantiate("toast")->GetComponent<Toast>();
    showing_->Message->SetText(text);
}

void Toast::OnStart() {
    constexpr double kFadeSeconds = 0.2;
    constexpr double kStaySeconds = 3;
    Tween::Sequence()
        .Append(Tween::Property(Object(), "opacity", 1.0, kFadeSeconds))
        .AppendInterval(kStaySeconds)
        .Append(Tween::Property(Object(), "opacity", 0.0, kFadeSeconds))
        .OnComplete(this, [this] { Object()->Destroy(); });
}
