// The settings file as QSettings writes it, read over POSIX. The reading follows QSettings' own
// INI rules, so that a file reads here as it reads there: a line ends at a line break outside
// quotes or at a ";" that begins a comment, a key's "\" is a "/" and "%XX" a character, and a
// value is text with C escapes (\n, \x1a, \0), in quotes where it has a "," or spaces at its
// ends, a list when it has commas outside quotes, and @ByteArray(...), @Variant(...) (a value
// in Qt's stream form, as a list of one is written), @Invalid() and @@ for a leading "@".
#include "platform/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "payroll/input_checks.h"
#include "payroll/pascal_strings.h"

namespace {

// The bounds of a settings file: far above anything the program writes, far below what could
// hold it up. A file past them was not written by the program, and is not read.
constexpr off_t kLargestSettingsFile = 1024 * 1024;
constexpr size_t kLongestSettingsText = 4096;

// A value's characters as QSettings holds them while it reads: code points from the file's
// UTF-8, and the 16-bit units its escapes give.
using Units = std::u32string;

// The code point of the UTF-8 character at bytes[i], advancing i; U+FFFD for a byte that does
// not begin one (an overlong form, a surrogate, beyond U+10FFFF).
char32_t NextCodePoint(std::string_view bytes, size_t& i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        i++;
        return lead;
    }
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    }
    if (length == 0 || i + length > bytes.size() || byte(i + 1) < low || byte(i + 1) > high) {
        i++;
        return 0xFFFD;
    }
    for (size_t k = 1; k < length; k++) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            i++;
            return 0xFFFD;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return c;
}

// Units as UTF-8: a pair of surrogate halves is its one character.
std::string Utf8OfUnits(const Units& units)
{
    std::string out;
    for (size_t i = 0; i < units.size(); i++) {
        const char32_t c = units[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            i++;
        } else {
            AppendUtf8(out, c > 0x10FFFF ? 0xFFFD : c);
        }
    }
    return out;
}

// Units as Latin-1 bytes, as @ByteArray's are read: anything beyond is "?" for each unit.
std::string Latin1OfUnits(const Units& units)
{
    std::string out;
    for (const char32_t c : units) {
        if (c <= 0xFF)
            out += static_cast<char>(c);
        else
            out += c > 0xFFFF ? "??" : "?";
    }
    return out;
}

std::string ValidUtf8(std::string_view bytes)
{
    std::string out;
    for (size_t i = 0; i < bytes.size();)
        AppendUtf8(out, NextCodePoint(bytes, i));
    return out;
}

bool StartsWith(const Units& units, std::string_view prefix)
{
    if (units.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); i++)
        if (units[i] != static_cast<unsigned char>(prefix[i]))
            return false;
    return true;
}

bool IsIniSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsIniSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsIniSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

int HexDigit(char32_t c)
{
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A' + 10);
    return -1;
}

// The next line of `data` from `pos`: its start and length, and where its first "=" outside
// quotes is (npos when none). False when no line is left.
bool ReadIniLine(std::string_view data, size_t& pos, size_t& start, size_t& length, size_t& equals)
{
    const auto special = [](char c) { return c == '=' || c == '\n' || c == '\r' || c == '\\' || c == '"' || c == ';'; };
    bool inQuotes = false;
    equals = std::string_view::npos;
    start = pos;
    while (start < data.size() && IsIniSpace(data[start]))
        start++;
    size_t i = start;
    while (i < data.size()) {
        char c = data[i];
        while (!special(c)) {
            if (++i == data.size())
                goto done;
            c = data[i];
        }
        i++;
        if (c == '=') {
            if (!inQuotes && equals == std::string_view::npos)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                start++;
            } else if (!inQuotes) {
                i--;
                goto done;
            }
        } else if (c == '\\') {
            if (i < data.size()) {
                const char escaped = data[i++];
                if (i < data.size()) {
                    const char next = data[i];
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        i++;
                }
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == start + 1) {
                while (i < data.size() && data[i] != '\n' && data[i] != '\r')
                    i++;
                while (i < data.size() && IsIniSpace(data[i]))
                    i++;
                start = i;
            } else if (!inQuotes) {
                i--;
                goto done;
            }
        }
    }
done:
    pos = i;
    length = i - start;
    return length > 0;
}

// A key or a section's name: "\" is "/", "%XX" and "%UXXXX" the character of that number.
std::string UnescapedKey(std::string_view key)
{
    if (key.find_first_of("\\%") == std::string_view::npos)
        return ValidUtf8(key);
    Units decoded;
    for (size_t i = 0; i < key.size();)
        decoded += NextCodePoint(key, i);
    Units result;
    for (size_t i = 0; i < decoded.size();) {
        const char32_t c = decoded[i];
        if (c == '\\') {
            result += U'/';
            i++;
            continue;
        }
        if (c != '%' || i + 1 == decoded.size()) {
            result += c;
            i++;
            continue;
        }
        size_t first = i + 1, digits = 2;
        if (decoded[first] == 'U') {
            first++;
            digits = 4;
        }
        char32_t value = 0;
        bool ok = first + digits <= decoded.size();
        for (size_t k = 0; ok && k < digits; k++) {
            const int d = HexDigit(decoded[first + k]);
            ok = d >= 0;
            value = value * 16 + static_cast<char32_t>(d < 0 ? 0 : d);
        }
        if (!ok) {
            result += U'%';
            i++;
            continue;
        }
        result += value;
        i = first + digits;
    }
    return Utf8OfUnits(result);
}

// A value's text with its escapes undone, as one text or (when it has a comma outside quotes)
// as a list of texts. True for a list.
bool UnescapedValue(std::string_view text, Units& single, std::vector<Units>& list)
{
    static const char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                                       {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    bool isList = false, inQuotes = false, quoted = false;
    Units current;
    size_t i = 0;
    size_t chopLimit = 0;
    // Spaces and tabs at the end of a part not in quotes go, but none before an escape.
    const auto chop = [&]() {
        while (current.size() > chopLimit && (current.back() == ' ' || current.back() == '\t'))
            current.pop_back();
    };
    const auto skipSpaces = [&]() {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            i++;
    };
    skipSpaces();
    chopLimit = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\\') {
            if (++i >= text.size())
                break;
            const char e = text[i++];
            bool named = false;
            for (const auto& pair : kEscapes)
                if (e == pair[0]) {
                    current += static_cast<char32_t>(static_cast<unsigned char>(pair[1]));
                    named = true;
                    break;
                }
            if (!named) {
                if (e == 'x' && i < text.size() && HexDigit(static_cast<unsigned char>(text[i])) >= 0) {
                    unsigned value = 0;
                    while (i < text.size() && HexDigit(static_cast<unsigned char>(text[i])) >= 0)
                        value = (value << 4) + static_cast<unsigned>(HexDigit(static_cast<unsigned char>(text[i++])));
                    current += static_cast<char32_t>(value & 0xFFFF);
                } else if (e >= '0' && e <= '7') {
                    unsigned value = static_cast<unsigned>(e - '0');
                    while (i < text.size() && text[i] >= '0' && text[i] <= '7')
                        value = (value << 3) + static_cast<unsigned>(text[i++] - '0');
                    current += static_cast<char32_t>(value & 0xFFFF);
                } else if (e == '\n' || e == '\r') {
                    // A line that goes on in the next.
                    if (i < text.size() && (text[i] == '\n' || text[i] == '\r') && text[i] != e)
                        i++;
                }
                // Any other escaped character is left out.
            }
            chopLimit = current.size();
        } else if (c == '"') {
            i++;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                skipSpaces();
                chopLimit = current.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                chop();
            isList = true;
            list.push_back(std::move(current));
            current.clear();
            quoted = false;
            i++;
            skipSpaces();
            chopLimit = 0;
        } else {
            size_t j = i + 1;
            while (j < text.size() && text[j] != '\\' && text[j] != '"' && text[j] != ',')
                j++;
            const std::string_view run = text.substr(i, j - i);
            for (size_t k = 0; k < run.size();)
                current += NextCodePoint(run, k);
            i = j;
        }
    }
    if (!quoted)
        chop();
    if (isList)
        list.push_back(std::move(current));
    else
        single = std::move(current);
    return isList;
}

// Reads Qt's stream form of a value (its version 4.0, as QSettings writes it): the kinds this
// program writes, a list of values or of texts, a text and bytes.
struct StreamReader {
    std::string_view bytes;
    size_t pos = 0;
    bool ok = true;

    uint32_t Number()
    {
        if (pos + 4 > bytes.size()) {
            ok = false;
            return 0;
        }
        uint32_t n = 0;
        for (int k = 0; k < 4; k++)
            n = (n << 8) | static_cast<unsigned char>(bytes[pos++]);
        return n;
    }
    std::string Bytes()
    {
        const uint32_t n = Number();
        if (!ok || n == 0xFFFFFFFF)
            return std::string();
        if (n > bytes.size() - pos) {
            ok = false;
            return std::string();
        }
        std::string out(bytes.substr(pos, n));
        pos += n;
        return out;
    }
    std::string Text()
    {
        const std::string utf16 = Bytes();
        Units units;
        for (size_t k = 0; k + 1 < utf16.size(); k += 2)
            units += static_cast<char32_t>((static_cast<unsigned char>(utf16[k]) << 8) |
                                           static_cast<unsigned char>(utf16[k + 1]));
        return Utf8OfUnits(units);
    }
    SettingsValue Value(int depth)
    {
        SettingsValue v;
        // Version 4.0 has no mark of a null value after the kind.
        const uint32_t type = Number();
        if (!ok)
            return v;
        switch (type) {
        case 9: // a list of values
        case 11: { // a list of texts
            const uint32_t count = Number();
            v.kind = SettingsValue::Kind::list;
            for (uint32_t k = 0; ok && k < count && depth < 8; k++) {
                if (type == 9) {
                    v.items.push_back(Value(depth + 1));
                } else {
                    SettingsValue item;
                    item.kind = SettingsValue::Kind::text;
                    item.data = Text();
                    v.items.push_back(std::move(item));
                }
            }
            if (!ok || depth >= 8)
                ok = false;
            break;
        }
        case 10:
            v.kind = SettingsValue::Kind::text;
            v.data = Text();
            break;
        case 12:
            v.kind = SettingsValue::Kind::bytes;
            v.data = Bytes();
            break;
        default:
            v.kind = SettingsValue::Kind::other;
            break;
        }
        return v;
    }
};

// One text of the file as the value QSettings makes of it.
SettingsValue ValueOfText(const Units& text)
{
    SettingsValue v;
    v.kind = SettingsValue::Kind::text;
    if (!text.empty() && text[0] == '@') {
        if (text.back() == ')') {
            const auto inside = [&](size_t prefix) { return Units(text.begin() + static_cast<long>(prefix), text.end() - 1); };
            if (StartsWith(text, "@ByteArray(")) {
                v.kind = SettingsValue::Kind::bytes;
                v.data = Latin1OfUnits(inside(11));
                return v;
            }
            if (StartsWith(text, "@String(")) {
                v.data = Utf8OfUnits(inside(8));
                return v;
            }
            if (StartsWith(text, "@Variant(")) {
                const std::string stream = Latin1OfUnits(inside(9));
                StreamReader reader{stream};
                SettingsValue decoded = reader.Value(0);
                if (!reader.ok)
                    return SettingsValue{};
                return decoded;
            }
            if (StartsWith(text, "@DateTime(") || StartsWith(text, "@Rect(") || StartsWith(text, "@Size(") ||
                StartsWith(text, "@Point(")) {
                v.kind = SettingsValue::Kind::other;
                return v;
            }
            if (text == U"@Invalid()")
                return SettingsValue{};
        }
        if (text.size() >= 2 && text[1] == '@') {
            v.data = Utf8OfUnits(Units(text.begin() + 1, text.end()));
            return v;
        }
    }
    v.data = Utf8OfUnits(text);
    return v;
}

SettingsValue ValueOfLine(std::string_view text)
{
    // Most values are one text with nothing to undo: as it is, without the spaces around it.
    size_t first = 0, last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t'))
        first++;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t'))
        last--;
    const std::string_view plain = text.substr(first, last - first);
    if (plain.find_first_of("\\\",") == std::string_view::npos && (plain.empty() || plain[0] != '@')) {
        SettingsValue v;
        v.kind = SettingsValue::Kind::text;
        v.data = ValidUtf8(plain);
        return v;
    }
    Units single;
    std::vector<Units> parts;
    if (!UnescapedValue(text, single, parts))
        return ValueOfText(single);
    SettingsValue list;
    list.kind = SettingsValue::Kind::list;
    // A list is of texts unless one of them is a value of another kind (begins with one "@").
    bool ofValues = false;
    for (const Units& part : parts)
        if (!part.empty() && part[0] == '@' && !(part.size() >= 2 && part[1] == '@'))
            ofValues = true;
    for (const Units& part : parts) {
        if (ofValues) {
            list.items.push_back(ValueOfText(part));
        } else {
            SettingsValue item;
            item.kind = SettingsValue::Kind::text;
            item.data = part.size() >= 2 && part[0] == '@' ? Utf8OfUnits(Units(part.begin() + 1, part.end()))
                                                           : Utf8OfUnits(part);
            list.items.push_back(std::move(item));
        }
    }
    return list;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); i++) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

SettingsFile ParseSettingsFile(std::string_view bytes)
{
    SettingsFile file;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    std::string section; // with its "/", or empty for [General]
    size_t pos = 0, start = 0, length = 0, equals = 0;
    while (ReadIniLine(bytes, pos, start, length, equals)) {
        const std::string_view line = bytes.substr(start, length);
        if (line[0] == '[') {
            const size_t close = line.find(']');
            if (close == std::string_view::npos)
                file.wellFormed = false;
            const std::string_view name =
                Trimmed(close == std::string_view::npos ? line.substr(1) : line.substr(1, close - 1));
            if (EqualsIgnoringCase(name, "general"))
                section.clear();
            else if (EqualsIgnoringCase(name, "%general"))
                section = std::string(name.substr(1)) + "/";
            else
                section = UnescapedKey(name) + "/";
            continue;
        }
        if (equals == std::string_view::npos)
            continue;
        const std::string key = section + UnescapedKey(Trimmed(bytes.substr(start, equals - start)));
        file.values[key] = ValueOfLine(bytes.substr(equals + 1, start + length - equals - 1));
    }
    return file;
}

const SettingsValue* FindSetting(const SettingsFile& file, const std::string& key)
{
    const auto found = file.values.find(key);
    return found == file.values.end() ? nullptr : &found->second;
}

std::string SettingsText(const SettingsValue* value)
{
    if (!value)
        return std::string();
    switch (value->kind) {
    case SettingsValue::Kind::text: return value->data;
    case SettingsValue::Kind::bytes: return ValidUtf8(value->data);
    default: return std::string(); // a list too, even of one
    }
}

std::vector<std::string> SettingsTextList(const SettingsValue* value)
{
    if (!value)
        return {};
    switch (value->kind) {
    case SettingsValue::Kind::text: return {value->data};
    case SettingsValue::Kind::list: {
        std::vector<std::string> texts;
        for (const SettingsValue& item : value->items)
            texts.push_back(SettingsText(&item));
        return texts;
    }
    default: return {};
    }
}

std::string SettingsBytes(const SettingsValue* value)
{
    if (!value || (value->kind != SettingsValue::Kind::text && value->kind != SettingsValue::Kind::bytes))
        return std::string();
    return value->data;
}

std::vector<SettingsValue> SettingsList(const SettingsValue* value)
{
    if (!value || value->kind != SettingsValue::Kind::list)
        return {};
    return value->items;
}

std::string UserSettingsFilePath()
{
    // As QSettings finds the user's configuration folder: XDG_CONFIG_HOME as it is given, else
    // .config in the home folder (the root when HOME is empty).
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (config && *config) {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home && *home ? home : "/") + "/.config";
    }
    return folder + "/kestova-payroll/kestova-payroll.conf";
}

namespace {

// The whole of the file at `path`, or nothing when it cannot be read.
std::optional<std::string> ReadWhole(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kLargestSettingsFile) {
        close(fd);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[16384];
    while (true) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
        if (bytes.size() > static_cast<size_t>(kLargestSettingsFile)) {
            close(fd); // grown past the bound while it was read
            return std::nullopt;
        }
    }
    close(fd);
    return bytes;
}

// A whole number as QString::toLongLong reads one (spaces around it allowed), else 0.
long long WholeNumber(const std::string& text)
{
    const std::string_view t = Trimmed(text);
    if (t.empty())
        return 0;
    size_t i = t[0] == '+' || t[0] == '-' ? 1 : 0;
    if (i == t.size())
        return 0;
    for (size_t k = i; k < t.size(); k++)
        if (t[k] < '0' || t[k] > '9')
            return 0;
    errno = 0;
    const long long n = std::strtoll(std::string(t).c_str(), nullptr, 10);
    return errno == ERANGE ? 0 : n;
}

bool IsTooLong(const SettingsValue& value)
{
    if (value.kind == SettingsValue::Kind::list) {
        if (value.items.size() > static_cast<size_t>(kMostListEntries))
            return true;
        for (const SettingsValue& item : value.items)
            if (SettingsBytes(&item).size() > kLongestSettingsText)
                return true;
        return false;
    }
    return SettingsBytes(&value).size() > kLongestSettingsText;
}

// Why the settings file at `path` is not to be trusted, or empty when it may be read: it is not
// a regular file (a named pipe would hold the program up before any window), or it is out of
// bounds (a list of two billion entries would take all the memory there is).
std::string WhySettingsAreNotTrusted(const std::string& path, const struct stat& st, SettingsFile* parsed)
{
    if (!S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
    if (st.st_size > kLargestSettingsFile)
        return "it is larger than any settings file the program writes";
    const std::optional<std::string> bytes = ReadWhole(path);
    if (!bytes)
        return "it cannot be read as settings";
    SettingsFile file = ParseSettingsFile(*bytes);
    if (!file.wellFormed)
        return "it cannot be read as settings";
    for (const auto& [key, value] : file.values) {
        const long long size = key.size() >= 5 && key.ends_with("/size") ? WholeNumber(SettingsText(&value)) : 0;
        if (size > kMostListEntries)
            return "it gives a list " + std::to_string(size) + " entries long";
        if (IsTooLong(value))
            return "it holds a text or a list longer than any the program writes";
    }
    *parsed = std::move(file);
    return std::string();
}

// What the settings file's check knows this run: the file as it was when it was last found
// sound (its path and status), so that it is checked again only once it has changed; the file
// as read then, while it stays that file unchanged; whether a file not to be trusted could not
// be set aside, so that nothing is read from it or written to it; and the file last set aside,
// until the window takes it.
struct SettingsCheck {
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};
    SettingsFile read;         // the file as last read
    bool readIsCurrent = false; // whether that is the file as it still is, unread
    bool unusable = false;
    std::optional<SetAsideSettings> setAside;
};

SettingsCheck& TheSettingsCheck()
{
    static SettingsCheck check;
    return check;
}

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether the file at `path` with status `st` is the one last checked, unchanged: any write to
// it, by this program or another, gives it a new change time (one the file's owner cannot set
// back), and a replacement is another file.
bool IsFileLastChecked(const SettingsCheck& check, const std::string& path, const struct stat& st)
{
    return S_ISREG(st.st_mode) && st.st_dev == check.device && st.st_ino == check.inode &&
           st.st_size == check.size && SameTime(st.st_mtim, check.modified) && SameTime(st.st_ctim, check.changed) &&
           path == check.path;
}

bool SettledBefore(const SettingsCheck& check, const timespec& readAt);

timespec Now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

// Puts a settings file that is not to be trusted out of the way, beside itself under a name of
// its own, and says so on standard error: the program starts afresh, and the user can look at
// what was there. A file checked now and found sound is kept as read (check.read), so that it
// is not read twice; *fresh says whether it was, *present whether a sound file is there.
// `readAt` is taken before the file's status.
void SetAsideUntrustedSettings(const timespec& readAt, bool* present = nullptr, bool* fresh = nullptr)
{
    SettingsCheck& check = TheSettingsCheck();
    const std::string path = UserSettingsFilePath();
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        struct stat link;
        if (lstat(path.c_str(), &link) != 0) {
            check.readIsCurrent = false;
            return; // none yet
        }
        st = link;  // a link to nothing, or a loop of links
    } else if (IsFileLastChecked(check, path, st)) {
        if (present)
            *present = true;
        return;
    }
    check.readIsCurrent = false;
    SettingsFile file;
    const std::string why =
        S_ISLNK(st.st_mode) ? "it is a link that leads to no file" : WhySettingsAreNotTrusted(path, st, &file);
    if (why.empty()) {
        if (present)
            *present = true;
        if (fresh)
            *fresh = true;
        check.path = path;
        check.device = st.st_dev;
        check.inode = st.st_ino;
        check.size = st.st_size;
        check.modified = st.st_mtim;
        check.changed = st.st_ctim;
        // Read after its status was taken: had it changed in between, its status would no
        // longer match and it would be read again; had it changed within a step, it is not kept.
        check.read = std::move(file);
        check.readIsCurrent = SettledBefore(check, readAt);
        return;
    }
    const std::string aside =
        path + ".set-aside-" + std::to_string(static_cast<long long>(time(nullptr))) + "-" + std::to_string(getpid());
    const bool moved = rename(path.c_str(), aside.c_str()) == 0;
    std::fprintf(stderr, "kestova-payroll: warning: the settings file %s is not used: %s; %s\n", path.c_str(),
                 why.c_str(),
                 moved ? ("it was set aside as " + aside + " and the settings start afresh").c_str()
                       : "it could not be set aside, and the settings are not read");
    if (!moved)
        check.unusable = true;
    check.setAside = SetAsideSettings{path, moved ? aside : std::string()};
}


// Whether the text is nothing but white space, as Qt tells it.
bool IsBlank(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        const bool space = (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
                           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
                           c == 0x205F || c == 0x3000;
        if (!space)
            return false;
    }
    return true;
}

// A text of the settings longer than the employer's dialog lets anyone type (counted as the
// dialog counts, in UTF-16 units) is cut to that, with a warning: a hand-edited file would
// otherwise print a name pages long. A character that would be cut in two goes whole.
std::string CutToTypedLength(const std::string& text, const char* what)
{
    size_t units = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        const char32_t c = NextCodePoint(text, i);
        units += c > 0xFFFF ? 2 : 1;
        if (units > kMaxEmployerLineCharacters) {
            std::fprintf(stderr, "kestova-payroll: warning: the %s in the settings is longer than %zu characters, "
                                 "the most that can be typed; it is cut to that\n",
                         what, kMaxEmployerLineCharacters);
            return text.substr(0, at);
        }
    }
    return text;
}

} // namespace

namespace {

// How long after its last change a file's status is known to change with any later write. A
// file system stamps a write with a clock that moves in steps, of a few milliseconds or (where
// no stamp has a fraction of a second) of one or two seconds: two writes within one step of
// the same length can leave the same status. A file changed more recently than that when it is
// read is read again the next time.
constexpr long long kStampStepNs = 100'000'000;
constexpr long long kWholeSecondStampStepNs = 2'000'000'000;

long long Nanoseconds(const timespec& t)
{
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

bool SettledBefore(const SettingsCheck& check, const timespec& readAt)
{
    const long long step =
        check.modified.tv_nsec == 0 && check.changed.tv_nsec == 0 ? kWholeSecondStampStepNs : kStampStepNs;
    const long long latest = std::max(Nanoseconds(check.modified), Nanoseconds(check.changed));
    return latest <= Nanoseconds(readAt) - step;
}

// The settings file as it is now, parsed: the one read last while the file has not changed
// since, else read now (and kept, once the file has been unchanged long enough for any later
// write to show in its status). Valid until the next read.
const SettingsFile& CurrentUserSettings()
{
    SettingsCheck& check = TheSettingsCheck();
    // Taken before the file's status: a write after it is stamped no earlier than a step before.
    const timespec readAt = Now();
    bool present = false, fresh = false;
    SetAsideUntrustedSettings(readAt, &present, &fresh);
    if (check.unusable || !present) {
        check.read = SettingsFile{};
        check.readIsCurrent = false;
        return check.read;
    }
    if (fresh || check.readIsCurrent)
        return check.read;
    const std::optional<std::string> bytes = ReadWhole(check.path);
    // Read after its status was taken: had it changed in between, its status would no longer
    // match and it would be read again; had it changed within a step, it is not kept.
    check.read = bytes ? ParseSettingsFile(*bytes) : SettingsFile{};
    check.readIsCurrent = bytes && SettledBefore(check, readAt);
    return check.read;
}

} // namespace

SettingsFile ReadUserSettingsFile()
{
    return CurrentUserSettings();
}

bool UserSettingsUsable()
{
    SetAsideUntrustedSettings(Now());
    return !TheSettingsCheck().unusable;
}

std::optional<SetAsideSettings> TakeSetAsideSettings()
{
    SetAsideUntrustedSettings(Now());
    return std::exchange(TheSettingsCheck().setAside, std::nullopt);
}

EmployerDetails EmployerDetailsIn(const SettingsFile& file, const std::string& employeeName)
{
    EmployerDetails details;
    // The digits of each employee, as an array of name and digits: the name is kept as the bytes
    // the employee file holds, whatever their encoding, as a value rather than a key. Bounded
    // again here: the file was checked, but it may have changed since.
    if (!employeeName.empty()) {
        const long long count =
            std::min(WholeNumber(SettingsText(FindSetting(file, "EmployeeSsnLastFour/size"))), kMostListEntries);
        for (long long i = 1; i <= count; i++) {
            const std::string entry = "EmployeeSsnLastFour/" + std::to_string(i) + "/";
            const std::string digits = SettingsText(FindSetting(file, entry + "digits"));
            if (SettingsBytes(FindSetting(file, entry + "employee")) == employeeName && IsFourDigits(digits))
                details.ssnLastFour = digits;
        }
    }
    details.name = CutToTypedLength(SettingsText(FindSetting(file, "EmployerDetails/name")), "employer's name");
    for (const std::string& line : SettingsTextList(FindSetting(file, "EmployerDetails/address")))
        details.addressLines.push_back(IsBlank(line) ? std::string() : CutToTypedLength(line, "employer's address line"));
    while (!details.addressLines.empty() && details.addressLines.back().empty())
        details.addressLines.pop_back();
    details.phone = CutToTypedLength(SettingsText(FindSetting(file, "EmployerDetails/phone")), "employer's phone");
    return details;
}

std::vector<std::string> HouseholdFilesIn(const SettingsFile& file)
{
    std::vector<std::string> paths;
    for (const SettingsValue& path : SettingsList(FindSetting(file, "Households/paths"))) {
        std::string bytes = SettingsBytes(&path);
        if (!bytes.empty() && paths.size() < kMostHouseholdFiles)
            paths.push_back(std::move(bytes));
    }
    return paths;
}

FutaLastYear FutaLastYearIn(const SettingsFile& file, int year)
{
    if (year == 0)
        return FutaLastYear::notKnown;
    const std::string answer = SettingsText(FindSetting(file, "FutaQuarterLastYear/" + std::to_string(year)));
    if (answer == "yes")
        return FutaLastYear::yes;
    if (answer == "no")
        return FutaLastYear::no;
    return FutaLastYear::notKnown; // also anything a hand edit left
}

EmployerDetails ReadEmployerDetails(const std::string& employeeName)
{
    return EmployerDetailsIn(CurrentUserSettings(), employeeName);
}

std::vector<std::string> ReadHouseholdFiles()
{
    return HouseholdFilesIn(CurrentUserSettings());
}

FutaLastYear ReadFutaLastYear(int year)
{
    return year == 0 ? FutaLastYear::notKnown : FutaLastYearIn(CurrentUserSettings(), year);
}
