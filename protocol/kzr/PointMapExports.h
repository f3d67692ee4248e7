#pragma once

#include "platform/Export.h"

// The exports only KzrProtocol offers for the relay's DNP 3.0 point-map file (command 3-1-6). Both show a
// modal progress window with Cancel (its position kept in the library's own profile, "Norvale Quorel" /
// "KzrProtocol", section "Settings", entries "X" and "Y") and tell failures in message boxes of their own.
// path: the file's path, zero-terminated; a null path gives 0 without I/O. No password travels.

// Uploads the point map from the relay into the file at path. Returns 1 when the file was received whole,
// its checksum agreed and it was written; 0 otherwise, with the file at path left as it was. Messages:
// "Error in uploading DNP Point Map File Properties" (no properties), "Error in uploading DNP Point Map File"
// (a chunk failed, or the relay announces more than 18432 bytes), "File checksum mismatch, Try again", and the
// file's own error when it cannot be written. An empty map and Cancel (or Esc) give 0 without a message.
QUOREL_EXPORT_C int GetDNP_PointMap(const char* path);

// Downloads the file at path (its first 18432 bytes) to the relay, then its properties record. Returns 1 when
// every chunk and the properties record were acknowledged, 0 otherwise. Shows the file's error when it cannot
// be read; failed exchanges, an empty file and Cancel (or Esc) give 0 without a message. unused: not read.
QUOREL_EXPORT_C int SendDNP_PointMap(const char* path, const char* unused);
