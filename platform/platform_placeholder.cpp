namespace pelu_platform_placeholder { int unused; }
