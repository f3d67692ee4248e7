#pragma once

// Marks a symbol that a shared library of ours offers to others. Everything else stays hidden.
#define QUOREL_EXPORT __attribute__((visibility("default")))

// Plain C-linkage export of a protocol or probe library.
#define QUOREL_EXPORT_C extern "C" QUOREL_EXPORT
