namespace pelu_shell_placeholder { int unused; }
