/*
 * Runs animations as TweenState objects: a leaf applies an eased fraction to its target, a
 * sequence passes its own time on to its steps. TweenRunner::Step advances the tweens that are in
 * no sequence; Seek divides the time into rounds, Show applies it and Finish reports the end. The
 * runner or the enclosing sequence owns the state, while a Tween handle points to it weakly. Set
 * up a step fully before appending it, because its length is read at that moment.
 */
#include "platform/engine/Tween.h"

#include "platform/engine/Engine.h"

// A leaf that applies a value, or a sequence of other tweens.
class TweenState {
public:
    struct Step {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    // An endless tween counts as one round here. A delay of 0.5 and three rounds of 2 seconds make
    // 6.5.
    double Length() const { return delay + duration * std::max(rounds, 1); }

    void Advance(double seconds) { Seek(elapsed_ + seconds); }

    void Kill() {
        if (!std::exchange(killed, true)) onKill();
    }

    // Unset for a sequence, which has no target; set but null once the target is gone, which kills
    // the tween.
    std::optional<QPointer<const QObject>> target;
    std::function<void(double fraction)> apply;
    std::vector<Step> steps;
    double duration = 0;
    double delay = 0;
    int rounds = 1;
    QEasingCurve ease{QEasingCurve::OutQuad};
    Event<> onComplete;
    Event<> onKill;
    bool nested = false;
    bool killed = false;

private:
    void Seek(double time) {
        // A step that is over may lose its target without ending the rest of its sequence.
        if (finished_) return;
        if (target && !*target) Kill();
        if (killed) return;
        elapsed_ = time;
        const double played = time - delay;
        if (played + Clock::kTolerance < 0) return;

        // Each round that has ended since the last call is shown at its end, so a long frame skips
        // no final value or late step. With a duration of 1 and three rounds, a jump to 2.5 ends
        // two rounds and then shows the third at 0.5.
        while (played + Clock::kTolerance >= (round_ + 1) * duration) {
            Show(duration);
            if (killed) return;
            if (++round_ == rounds || (duration == 0 && rounds != Tween::kForever)) return Finish();
            for (const Step& step : steps) step.tween->Rewind();
            // An endless tween of no length would never leave this loop, so it plays one round per
            // call.
            if (duration == 0) return;
        }
        Show(played - round_ * duration);
    }

    void Show(double time) {
        if (apply) apply(duration > 0 ? ease.valueForProgress(time / duration) : 1);
        // A copy, because a callback may append steps while the loop runs.
        for (const Step& step : std::vector(steps)) {
            if (killed || time + Clock::kTolerance < step.start) continue;
            step.tween->Seek(time - step.start);
            if (step.tween->killed) Kill();
        }
    }

    void Finish() {
        finished_ = true;
        onComplete();
        // A step is not killed: that would make Show end its sequence, and a further round must be
        // able to rewind it.
        if (!nested) Kill();
    }

    void Rewind() {
        finished_ = false;
        round_ = 0;
        for (const Step& step : steps) step.tween->Rewind();
    }

    double elapsed_ = 0;
    int round_ = 0;
    bool finished_ = false;
};

QVariant Interpolate(const QVariant& from, const QVariant& to, double fraction) {
    // Not clamped: some easing curves overshoot.
    const auto mix = [fraction](auto a, auto b) { return fraction == 1 ? b : a + (b - a) * fraction; };
    if (to.typeId() == QMetaType::QPointF) return mix(from.toPointF(), to.toPointF());
    if (to.typeId() != QMetaType::QColor) return mix(from.toDouble(), to.toDouble());

    const auto a = from.value<QColor>();
    const auto b = to.value<QColor>();
    // An overshoot can leave the range of a channel: 200 to 250 at a fraction of 1.2 gives 260,
    // held at 255.
    const auto channel = [&](int x, int y) { return std::clamp(qRound(mix(double(x), double(y))), 0, 255); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()), channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}

Tween Tween::Start(const std::shared_ptr<TweenState>& state) {
    Engine::Get().Tweens().Add(state);
    return Tween(state);
}

Tween Tween::Value(const QObject* target, std::function<QVariant()> get, std::function<void(const QVariant&)> set,
                   QVariant to, double seconds) {
    const auto state = std::make_shared<TweenState>();
    state->target = target;
    state->duration = seconds;
    // The starting value is read on the first call, after any delay or earlier steps, and kept for
    // later rounds.
    state->apply = [get, set, to, from = QVariant()](double fraction) mutable {
        if (!from.isValid()) from = get();
        set(Interpolate(from, to, fraction));
    };
    return Start(state);
}

Tween Tween::Move(SceneObject* target, Vec2 position, double seconds, bool snapToUnits) {
    const auto set = [=](const QVariant& at) { target->SetPosition(snapToUnits ? at.toPoint() : at.toPointF()); };
    return Value(
        target, [=] { return target->Position(); }, set, position, seconds);
}

Tween Tween::LocalMove(SceneObject* target, Vec2 position, double seconds) {
    const auto set = [=](const QVariant& at) { target->SetLocalPosition(at.toPointF()); };
    return Value(
        target, [=] { return target->LocalPosition(); }, set, position, seconds);
}

Tween Tween::Scale(SceneObject* target, Vec2 scale, double seconds) {
    const auto set = [=](const QVariant& factors) { target->SetLocalScale(factors.toPointF()); };
    return Value(
        target, [=] { return target->LocalScale(); }, set, scale, seconds);
}

Tween Tween::Color(SceneObject* graphic, QColor color, double seconds) {
    return Property(graphic, "color", color, seconds);
}

// Keeps only the pointer to the name, so the text must outlive the tween, as a literal does.
Tween Tween::Property(QObject* target, const char* name, QVariant to, double seconds) {
    const auto set = [=](const QVariant& value) { target->setProperty(name, value); };
    return Value(
        target, [=] { return target->property(name); }, set, std::move(to), seconds);
}

Tween Tween::Sequence() {
    return Start(std::make_shared<TweenState>());
}

Tween Tween::With(const std::function<void(TweenState&)>& change) const {
    if (const auto state = state_.lock()) change(*state);
    return *this;
}

namespace {

// A step of 1.5 seconds appended to a sequence of 2 starts at 2 and ends it at 3.5. A joined step
// lengthens the sequence only when it outlasts it.
void Insert(TweenState& sequence, double start, const std::shared_ptr<TweenState>& step) {
    if (!step) return;
    step->nested = true;
    sequence.steps.push_back({start, step});
    sequence.duration = std::max(sequence.duration, start + step->Length());
}

}  // namespace

Tween Tween::Append(const Tween& step) const {
    return With([&](TweenState& sequence) { Insert(sequence, sequence.duration, step.state_.lock()); });
}

Tween Tween::Join(const Tween& step) const {
    return With([&](TweenState& sequence) {
        // A joined step takes over the same start, so several joins in a row all begin together.
        Insert(sequence, sequence.steps.empty() ? 0 : sequence.steps.back().start, step.state_.lock());
    });
}

Tween Tween::AppendInterval(double seconds) const {
    return With([&](TweenState& sequence) { sequence.duration += seconds; });
}

// An empty sequence has no length, so it completes as soon as its time is reached.
Tween Tween::AppendCallback(const QObject* owner, std::function<void()> callback) const {
    return Append(Sequence().OnComplete(owner, std::move(callback)));
}

Tween Tween::SetEase(QEasingCurve::Type ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(double seconds) const {
    return With([&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int rounds) const {
    // 0 becomes one round, and any negative number means endless.
    return With([&](TweenState& state) { state.rounds = rounds < 0 ? kForever : std::max(rounds, 1); });
}

Tween Tween::OnComplete(const QObject* owner, std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onComplete.Add(owner, callback); });
}

Tween Tween::OnKill(const QObject* owner, std::function<void()> callback) const {
    return With([&](TweenState& state) { state.onKill.Add(owner, callback); });
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && !state->killed;
}

void Tween::Kill() const {
    With(&TweenState::Kill);
}

void TweenRunner::Step(double seconds) {
    // A copy, since callbacks may start tweens; those wait for the next step.
    const auto snapshot = tweens_;
    for (const auto& tween : snapshot) {
        if (!tween->nested && !Guarded("Tween", [&] { tween->Advance(seconds); })) tween->Kill();
    }
    // Appended steps leave the list because their sequence holds and drives them.
    std::erase_if(tweens_, [](const auto& tween) { return tween->nested || tween->killed; });
}
