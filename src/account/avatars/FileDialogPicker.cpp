/*
 * Lets the player pick a picture in a gallery dialog, one at a time, and answers with a path or a
 * reason. A chosen picture is scaled down where needed and saved as a PNG in the cache folder, so
 * the path is usually that of the copy.
 */
#include "account/avatars/FileDialogPicker.h"

#include <QDir>
#include <QImageReader>
#include <QStandardPaths>

#include "account/avatars/GalleryDialog.h"
#include "platform/engine/Service.h"
#include "platform/services/Device.h"
#include "platform/services/ServicePoint.h"

REGISTER_COMPONENT(GalleryDialog)

void FileDialogPicker::Pick(const QString& title, int maxSize, Callback done) {
    // Even a refusal is answered through AtServicePoint, like the other results, and not from
    // within this call.
    if (dialog_) return AtServicePoint([done] { done({.reason = "The gallery is already open"}); });

    dialog_ = Engine::Get().LongLivedLayer().Instantiate("gallery");
    const auto dialog = dialog_->GetComponent<GalleryDialog>();
    dialog->OnClosed.Add(dialog.get(), [dialog, maxSize, done](const QString& path) {
        const Result result = path.isEmpty() ? Result{.reason = "Cancelled"} : Result{.path = Fitted(path, maxSize)};
        AtServicePoint([done, result] { done(result); });
        dialog->Object()->Destroy();
    });
    dialog->Open(title, QUrl::fromLocalFile(folder_));
}

QString FileDialogPicker::PicturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

QString FileDialogPicker::Fitted(const QString& path, int maxSize) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize limit(maxSize, maxSize);
    // With a limit of 1024, a picture of 4000 by 3000 is read as 1024 by 768, and one of 500 by
    // 300 stays as it is. One of 5000 by 2 would come to a height of 0, which is raised to 1.
    if (const QSize size = reader.size(); size.boundedTo(limit) != size) {
        reader.setScaledSize(size.scaled(limit, Qt::KeepAspectRatio).expandedTo({1, 1}));
    }
    const QString copy = Service<Device>().CacheFolder() + "/picked.png";
    // A picture that cannot be read or saved gives the original path, so the receiver has to cope
    // with a file that is no picture.
    return reader.read().save(copy) ? copy : path;
}
