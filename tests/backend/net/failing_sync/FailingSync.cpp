// Preloaded into the server program, it fails every sync once the file that BREAK_SYNC_WHEN names exists, as a dying
// disk does.

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern "C" int fdatasync(int descriptor) {
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    const char* trigger = std::getenv("BREAK_SYNC_WHEN");
    if (trigger != nullptr && access(trigger, F_OK) == 0) {
        errno = EIO;
        return -1;
    }
    return real(descriptor);
}
