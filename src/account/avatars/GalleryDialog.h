#pragma once

#include <QUrl>

#include "platform/engine/SceneComponent.h"

// Carries the file dialog's answer out of its template.
class GalleryDialog : public SceneComponent {
    Q_OBJECT

public:
    // With an empty path when the player cancels.
    Event<const QString&> OnClosed;

    void Open(const QString& title, const QUrl& folder) { emit openRequested(title, folder); }
    Q_INVOKABLE void Accept(const QUrl& file) { OnClosed(file.toLocalFile()); }
    Q_INVOKABLE void Reject() { OnClosed({}); }

signals:
    void openRequested(const QString& title, const QUrl& folder);
};
