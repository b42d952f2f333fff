// Looking up the kinds of file by type code and by name.
#include "platform/file_kinds.h"

#include <cstring>

// Both lookups walk kFileKinds in order and return the first match as a pointer into static data,
// so callers free nothing.
const FileKind* FileKindOfType(OSType fileType)
{
    for (const FileKind* kind : kFileKinds)
        if (kind->fileType == fileType)
            return kind;
    return nullptr;
}

bool HasFileKindSuffix(const std::string& name, const FileKind& kind)
{
    const size_t length = std::strlen(kind.suffix);
    // The length test must come first: for a shorter name the unsigned subtraction would wrap and
    // compare would throw.
    return name.size() >= length && name.compare(name.size() - length, length, kind.suffix) == 0;
}

const FileKind* FileKindOfName(const std::string& name)
{
    for (const FileKind* kind : kFileKinds)
        if (HasFileKindSuffix(name, *kind))
            return kind;
    return nullptr;
}

std::string NameWithoutSuffix(const std::string& name, const FileKind& kind)
{
    // A name of the suffix's length either is the suffix or lacks it, so both stay whole: ".pdf"
    // stays, "a.pdf" gives "a".
    if (name.size() == std::strlen(kind.suffix) || !HasFileKindSuffix(name, kind))
        return name;
    return name.substr(0, name.size() - std::strlen(kind.suffix));
}
