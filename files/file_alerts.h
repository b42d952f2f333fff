// The line under a file alert: which file, and what went wrong in words a user understands,
// from the result code of the step that failed.
#pragma once

#include <cstddef>
#include <string>

#include "platform/files.h"

enum class FileUse { reading, writing };

// "You do not have permission to read this file.", "The disk is full.", ...
std::string FileFailureReason(OSErr error, FileUse use);
// A file of `length` bytes, not an employee file's length (more than that: longer).
std::string WrongLengthReason(size_t length);
// A file whose count of payments is outside what an employee file holds.
std::string PaymentCountReason(long count);
// "“Dana.empy” in /home/dana/Documents" and the reason on the next line; the folder is left
// out when the whole would not fit in an alert's 255 bytes.
std::string FileAlertExplanation(const FSSpec& location, const std::string& reason);
