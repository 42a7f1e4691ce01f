// Compiled once to make the shared precompiled header.
