// The target that makes the tests' precompiled headers; it has no code of its own.
