// Preloaded into the server program, it fails every sync once the file that BREAK_SYNC_WHEN names exists, as a dying
// disk does, and every positioned write once the file that FILL_DISK_WHEN names exists, as a full disk does.

#include <dlfcn.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

bool Exists(const char* variable) {
    const char* trigger = std::getenv(variable);
    return trigger != nullptr && access(trigger, F_OK) == 0;
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int fdatasync(int descriptor) {
    static auto* const real = Real<int(int)>("fdatasync");
    if (Exists("BREAK_SYNC_WHEN")) {
        errno = EIO;
        return -1;
    }
    return real(descriptor);
}

extern "C" ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
    static auto* const real = Real<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
    if (Exists("FILL_DISK_WHEN")) {
        errno = ENOSPC;
        return -1;
    }
    return real(descriptor, bytes, size, offset);
}
