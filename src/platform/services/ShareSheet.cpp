/*
 * Puts the shared text on the system clipboard, replacing what was there, and confirms it with a
 * toast.
 */
#include "platform/services/ShareSheet.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/services/Toast.h"

void ClipboardShareSheet::Share(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    Toast::Show("Copied to the clipboard. Paste it wherever you want to share it.");
}
