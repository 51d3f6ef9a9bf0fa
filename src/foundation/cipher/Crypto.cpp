#include "foundation/cipher/Crypto.h"

#include <QLibrary>
#include <filesystem>
#include <stdexcept>

const OpenSsl& OpenSsl::Get() {
    // Once for all threads; a module that could not be loaded is tried again at the next call.
    static const OpenSsl& library = []() -> const OpenSsl& {
        // From the program's own folder, never from the library path. It stays loaded for the program's life.
        const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        QLibrary module(QString::fromStdString((folder / kModule).string()));
        const auto open = reinterpret_cast<const OpenSsl* (*)()>(module.resolve(kOpen));
        if (!open) throw std::runtime_error("OpenSSL cannot be loaded: " + module.errorString().toStdString());
        return *open();
    }();
    return library;
}
