// A recovery copy as the program wrote it before the extension was kept: layout version 1,
// the 29564 bytes and the trailer, with nothing of the extension in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/recovery_format.h"

inline std::vector<uint8_t> EncodeFirstLayoutCopy(const RecoveryCopy& copy)
{
    const auto put = [](std::vector<uint8_t>& out, uint64_t value, int bytes) {
        for (int i = bytes - 1; i >= 0; i--)
            out.push_back(static_cast<uint8_t>(value >> (8 * i)));
    };
    std::vector<uint8_t> out = copy.document;
    out.resize(kEmployeeFileSize);
    for (char c : std::string("KPRC"))
        out.push_back(static_cast<uint8_t>(c));
    put(out, 1, 2);
    put(out, copy.hasFile ? 1 : 0, 2);
    put(out, static_cast<uint64_t>(copy.writtenAt), 8);
    put(out, copy.filePath.size(), 4);
    for (char c : copy.filePath)
        out.push_back(static_cast<uint8_t>(c));
    put(out, RecoveryChecksum(out.data(), out.size()), 4);
    return out;
}
