// Emscripten's C library declares the extended-attribute calls but has none:
// its file systems (memory, or Node.js's through NODERAWFS) carry no
// attributes. Here they answer as on such a file system, so that saving
// treats every file as one without attributes.

#include <cerrno>
#include <sys/types.h>
#include <sys/xattr.h>

namespace {

int unsupported() noexcept
{
    errno = ENOTSUP;
    return -1;
}

} // namespace

extern "C" {

ssize_t listxattr(const char*, char*, size_t)
{
    return unsupported();
}

ssize_t getxattr(const char*, const char*, void*, size_t)
{
    return unsupported();
}

int setxattr(const char*, const char*, const void*, size_t, int)
{
    return unsupported();
}

int fsetxattr(int, const char*, const void*, size_t, int)
{
    return unsupported();
}

int fremovexattr(int, const char*)
{
    return unsupported();
}

} // extern "C"
