/*
 * Plays one clip at a time by writing interpolated values into the properties of its targets. Play
 * picks a clip by name and applies its start at once if the animator is enabled; OnFrame then
 * moves the time on, applies the tracks and fires the events passed. A clip that ends starts over
 * if it loops, and otherwise leaves its last values standing.
 */
#include "platform/engine/ClipAnimator.h"

#include "platform/engine/Tween.h"

REGISTER_COMPONENT(Track)
REGISTER_COMPONENT(ClipEvent)
REGISTER_COMPONENT(Clip)
REGISTER_COMPONENT(ClipAnimator)

namespace {

struct Key {
    explicit Key(const QVariant& pair) : time(pair.toList().value(0).toDouble()), value(pair.toList().value(1)) {
        if (value.typeId() == QMetaType::QString) value = QColor(value.toString());
    }

    double time;
    QVariant value;
};

}  // namespace

void Track::Apply(double time) const {
    if (!target_ || keys_.isEmpty()) return;
    // Needs keys in order of time. Before the first key and after the last both ends are the same
    // key, so progress is 1 and its value holds.
    const auto next = std::ranges::find_if(keys_, [time](const QVariant& key) { return Key(key).time > time; });
    const Key from(next == keys_.begin() ? *next : *(next - 1));
    const Key to(next == keys_.end() ? keys_.last() : *next);
    const double progress = to.time > from.time ? (time - from.time) / (to.time - from.time) : 1;
    const double eased = QEasingCurve(static_cast<QEasingCurve::Type>(easing_)).valueForProgress(progress);
    target_->setProperty(property_, Interpolate(from.value, to.value, eased));
}

void Clip::Apply(double time) const {
    for (QObject* part : parts) {
        if (const auto* track = qobject_cast<Track*>(part)) track->Apply(time);
    }
}

void ClipAnimator::Play(const QString& name) {
    const auto found = std::ranges::find(clips, name, [](const Ref<Clip>& clip) { return clip->name; });
    if (found == clips.end()) return Log::Error("No clip named " + name);
    playing_ = lastPlayed_ = *found;
    time_ = 0;
    if (running_) playing_->Apply(0);
}

void ClipAnimator::Stop() {
    // lastPlayed_ outlives the end of a clip, so a finished one is rewound too.
    if (rewindOnStop_ && lastPlayed_) lastPlayed_->Apply(0);
    playing_ = lastPlayed_ = nullptr;
}

void ClipAnimator::OnEnable() {
    if (!autoplay_.isEmpty()) Play(autoplay_);
}

void ClipAnimator::OnFrame() {
    if (!running_ || !playing_) return;
    const Ref<Clip> clip = playing_;
    const double from = time_;
    const bool ended = from + Time().DeltaTime() + Clock::kTolerance >= clip->duration;
    const double to = ended ? clip->duration : from + Time().DeltaTime();

    // Settled before the events fire, because their handlers may stop this clip or play another.
    time_ = ended ? 0 : to;
    if (ended && !clip->loop) playing_ = nullptr;
    clip->Apply(to);
    for (QObject* part : clip->parts) {
        auto* event = qobject_cast<ClipEvent*>(part);
        // Takes from but not to, so an event on the border of two frames fires once; the last
        // frame takes the rest, even one at the very end.
        if (event && event->at >= from && (event->at < to || ended)) emit event->reached();
    }
}
