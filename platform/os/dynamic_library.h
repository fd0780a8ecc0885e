// Entry points of a shared library opened at run time (dlopen), for the
// libraries the first window does not need.
#pragma once

#include <dlfcn.h>

namespace platform {

// Sets `fn` to the entry point `name` of the opened `library`; false when the
// library has no such entry point.
template <typename Fn> bool Resolve_symbol(void* library, const char* name, Fn& fn) {
    fn = reinterpret_cast<Fn>(dlsym(library, name));
    return fn != nullptr;
}

} // namespace platform
