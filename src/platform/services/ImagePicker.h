#pragma once

#include <QString>
#include <functional>

// The handset's gallery.
class ImagePicker {
public:
    struct Result {
        QString path;  // Empty when nothing was picked, and then there is a reason.
        QString reason;
    };
    using Callback = std::function<void(const Result&)>;

    virtual ~ImagePicker() = default;

    // Answers once, at the frame's service point, with a picture of at most `maxSize` pixels a side.
    virtual void Pick(const QString& title, int maxSize, Callback done) = 0;
};
