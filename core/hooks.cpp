#include "core/hooks.h"

namespace {

void Nothing() {}
void Nothing_view(int) {}
void Nothing_text(const char*) {}

constexpr Shell_hooks kNoHooks = {Nothing,      Nothing, Nothing_view, Nothing,
                                  Nothing_text, Nothing, Nothing};

} // namespace

Shell_hooks Hooks = kNoHooks; // filled by the shell at start

void Clear_shell_hooks() {
    Hooks = kNoHooks;
}
