#pragma once

#include <QString>

// The handset's share sheet. A handset's adds a picture of the screen to the text.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Share(const QString& text) = 0;
};

// The desktop's: the text goes to the clipboard, and a toast says so.
class ClipboardShareSheet : public ShareSheet {
public:
    void Share(const QString& text) override;
};
