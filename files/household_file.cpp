// The household file as JSON (RFC 8259), read by a small strict parser of our own: the whole
// file at most 1 MiB, nesting at most 8 deep, every string valid UTF-8, every member of a
// known name and kind. Money and rates are decimal text ("12000.00", "3.4"), never binary
// floating point, so that what is read is what was typed to the cent.
#include "files/household_file.h"

#include <optional>
#include <variant>

#include "payroll/pascal_strings.h"

namespace {

// The depth of the innermost value allowed, the root being 0. A path in a household lies at 4:
// root, years, one year, its list of files, the path. The limit also bounds how far Value, Array
// and Object recurse, and so the stack they use.
constexpr int kMaxDepth = 8;

// --- A JSON value ---------------------------------------------------------------------------

struct Json;
using JsonObject = std::vector<std::pair<std::string, Json>>;
using JsonArray = std::vector<Json>;
// One parsed value, null until set, and the line it starts on, which Reader puts in its messages.
// Objects are plain vectors in file order, searched from the front. The vectors can name Json
// before it is complete because they keep their elements outside themselves.
struct Json {
    std::variant<std::nullptr_t, bool, int64_t, std::string, JsonArray, JsonObject> value;
    int line = 1;
};

// Recursive descent over the text with one cursor, `at_`. Each method that reads a value expects
// the cursor on its first character and leaves it just past the last; on false the problem is set
// and the cursor means nothing more. The text is only viewed, so the caller's bytes must outlive
// the parser.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Value does not skip white space itself, so it is skipped here before and after. Anything
    // left then, such as a second object, fails the whole file.
    bool Parse(Json& out)
    {
        Space();
        if (!Value(out, 0))
            return false;
        Space();
        if (at_ != text_.size())
            return Fail("something follows the end of the household");
        return true;
    }

    const std::string& Problem() const { return problem_; }

private:
    // Only the first problem is kept, so the precise one found deep inside is not replaced by a
    // vaguer one on the way out. It returns false so that callers can report and give up in one
    // statement.
    bool Fail(const std::string& what)
    {
        if (problem_.empty())
            problem_ = "line " + std::to_string(line_) + ": " + what;
        return false;
    }

    // The one place that counts lines. That is enough, because a raw line break inside a text is
    // refused by String as a control character.
    void Space()
    {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '\n')
                line_++;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            at_++;
        }
    }

    // Compares just the word's length: "trueish" passes here, and the "ish" left over is refused
    // by whoever looks for a comma, a bracket or the end.
    bool Literal(std::string_view word)
    {
        if (text_.substr(at_, word.size()) != word)
            return Fail("not a JSON value");
        at_ += word.size();
        return true;
    }

    bool Value(Json& out, int depth)
    {
        if (depth > kMaxDepth)
            return Fail("nested deeper than a household file is");
        // Noted before the value is read, so an object over many lines is reported by the line it
        // opens on.
        out.line = line_;
        if (at_ >= text_.size())
            return Fail("the file ends where a value should be");
        const char c = text_[at_];
        if (c == '{')
            return Object(out, depth);
        if (c == '[')
            return Array(out, depth);
        if (c == '"') {
            std::string s;
            if (!String(s))
                return false;
            out.value = std::move(s);
            return true;
        }
        if (c == 't') {
            out.value = true;
            return Literal("true");
        }
        if (c == 'f') {
            out.value = false;
            return Literal("false");
        }
        if (c == 'n') {
            out.value = nullptr;
            return Literal("null");
        }
        if (c == '-' || (c >= '0' && c <= '9'))
            return Integer(out);
        return Fail("not a JSON value");
    }

    // Only whole numbers appear in a household file (the version, a year).
    bool Integer(Json& out)
    {
        // Value has already seen a minus sign or a digit here, so the cursor is inside the text.
        const bool negative = text_[at_] == '-';
        if (negative)
            at_++;
        int64_t n = 0;
        size_t digits = 0;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            // Fifteen digits stay far below what int64_t holds, so neither the sum nor the change
            // of sign can overflow.
            if (++digits > 15)
                return Fail("a number too long for a household file");
            n = n * 10 + (text_[at_++] - '0');
        }
        // Catches a lone "-", and also "1.5" and "1e3", whose rest would otherwise be reported as
        // a missing comma.
        if (digits == 0 || (at_ < text_.size() && (text_[at_] == '.' || text_[at_] == 'e' || text_[at_] == 'E')))
            return Fail("a number that is not a whole number");
        out.value = negative ? -n : n;
        return true;
    }

    bool Hex4(uint32_t& code)
    {
        if (at_ + 4 > text_.size())
            return Fail("a \\u escape cut short");
        code = 0;
        for (int i = 0; i < 4; i++) {
            const char c = text_[at_++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= c - '0';
            else if (c >= 'a' && c <= 'f')
                code |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                code |= c - 'A' + 10;
            else
                return Fail("a \\u escape that is not four hexadecimal digits");
        }
        return true;
    }

    // One UTF-8 character of the text as it stands, checked: no overlong form, no surrogate.
    bool Utf8(std::string& s)
    {
        const unsigned char lead = static_cast<unsigned char>(text_[at_]);
        const int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
        if (length == 0 || at_ + length > text_.size())
            return Fail("text that is not UTF-8");
        // Keeps the lead byte's data bits: 0x1F for two bytes, 0x0F for three, 0x07 for four. The
        // bytes C3 A9 give 3, then 3 * 64 + 0x29 = 0xE9.
        uint32_t code = lead & (0xFF >> (length + 1));
        for (int i = 1; i < length; i++) {
            const unsigned char c = static_cast<unsigned char>(text_[at_ + i]);
            if ((c & 0xC0) != 0x80)
                return Fail("text that is not UTF-8");
            code = (code << 6) | (c & 0x3F);
        }
        // The smallest code that needs each length, indexed by that length. The bytes E0 80 AF
        // decode to 0x2F, below 0x800, so this longer way of writing a slash is refused.
        const uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return Fail("text that is not UTF-8");
        s.append(text_.substr(at_, length));
        at_ += length;
        return true;
    }

    // Appends to `s`, which callers pass empty, from the opening quote until past the closing one.
    // Escapes are resolved here, so the rest of the code sees the text itself.
    bool String(std::string& s)
    {
        at_++; // the opening quote
        while (true) {
            if (at_ >= text_.size())
                return Fail("a text that does not end");
            const unsigned char c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                at_++;
                return true;
            }
            if (c < 0x20)
                return Fail("a control character inside a text");
            // Utf8 moves the cursor over the whole character, so the single step below must not be
            // made as well.
            if (c >= 0x80) {
                if (!Utf8(s))
                    return false;
                continue;
            }
            at_++;
            if (c != '\\') {
                s += static_cast<char>(c);
                continue;
            }
            if (at_ >= text_.size())
                return Fail("a text that does not end");
            const char e = text_[at_++];
            switch (e) {
            case '"': s += '"'; break;
            case '\\': s += '\\'; break;
            case '/': s += '/'; break;
            case 'b': s += '\b'; break;
            case 'f': s += '\f'; break;
            case 'n': s += '\n'; break;
            case 'r': s += '\r'; break;
            case 't': s += '\t'; break;
            case 'u': {
                uint32_t code = 0;
                if (!Hex4(code))
                    return false;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    uint32_t low = 0;
                    if (text_.substr(at_, 2) != "\\u" || (at_ += 2, !Hex4(low)) || low < 0xDC00 || low > 0xDFFF)
                        return Fail("a \\u escape of half a character");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    // A second half with no first half before it.
                    return Fail("a \\u escape of half a character");
                }
                AppendUtf8(s, code);
                break;
            }
            default:
                return Fail("an escape JSON does not have");
            }
        }
    }

    // An empty list is settled before the loop; from then on each comma must be followed by a
    // value, so "[1,]" fails in Value at the bracket.
    bool Array(Json& out, int depth)
    {
        at_++;
        JsonArray items;
        Space();
        if (at_ < text_.size() && text_[at_] == ']') {
            at_++;
            out.value = std::move(items);
            return true;
        }
        while (true) {
            Space();
            // The item is added first and read in place. The reference stays good meanwhile, since
            // nested calls fill vectors of their own and never this one.
            items.emplace_back();
            if (!Value(items.back(), depth + 1))
                return false;
            Space();
            if (at_ < text_.size() && text_[at_] == ',') {
                at_++;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == ']') {
                at_++;
                out.value = std::move(items);
                return true;
            }
            return Fail("a list without its , or ]");
        }
    }

    // Works as Array does, with a quoted name and a colon before each value. After a comma a name
    // must follow, so a trailing comma is refused.
    bool Object(Json& out, int depth)
    {
        at_++;
        JsonObject members;
        Space();
        if (at_ < text_.size() && text_[at_] == '}') {
            at_++;
            out.value = std::move(members);
            return true;
        }
        while (true) {
            Space();
            if (at_ >= text_.size() || text_[at_] != '"')
                return Fail("a member without its name in quotes");
            std::string name;
            if (!String(name))
                return false;
            // Member returns the first match, so a repeated name would otherwise have its second
            // value silently passed over.
            for (const auto& m : members)
                if (m.first == name)
                    return Fail("\"" + name + "\" given twice");
            Space();
            if (at_ >= text_.size() || text_[at_] != ':')
                return Fail("a member without its :");
            at_++;
            Space();
            members.emplace_back(std::move(name), Json{});
            if (!Value(members.back().second, depth + 1))
                return false;
            Space();
            if (at_ < text_.size() && text_[at_] == ',') {
                at_++;
                continue;
            }
            if (at_ < text_.size() && text_[at_] == '}') {
                at_++;
                out.value = std::move(members);
                return true;
            }
            return Fail("an object without its , or }");
        }
    }

    std::string_view text_;
    // The next character to read; it never goes past the end of `text_`, which keeps the substr
    // calls from throwing.
    size_t at_ = 0;
    int line_ = 1;
    // Empty until the first failure.
    std::string problem_;
};

// --- Writing --------------------------------------------------------------------------------

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // The quote and the backslash would end or alter the text when read back.
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20 || c == 0x7F) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            // Bytes from 0x80 up go out as they are, so the text must already be UTF-8 for the
            // file to be read again.
            out += ch;
        }
    }
    return out + "\"";
}

// "3.4" from 34,000 millionths: the percentage with at most four decimals.
std::string PercentText(int64_t millionths)
{
    const int64_t whole = millionths / 10'000;
    // Adding 10,000 keeps the leading zeros of the decimals: 10,500 is 1 whole and 500 over,
    // "10500" loses its first digit to give "0500", and without the closing zeros the result is
    // "1.05". The amount must not be negative.
    std::string decimals = std::to_string(10'000 + millionths % 10'000).substr(1);
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    return std::to_string(whole) + (decimals.empty() ? "" : "." + decimals);
}

std::string MoneyText(Cents cents)
{
    // The same trick with 100 for two places: 5 cents give "0" and "105" without its first digit,
    // so "0.05". Cents must not be negative here either.
    return std::to_string(cents / 100) + "." + std::to_string(100 + cents % 100).substr(1);
}

// Decimal text with at most `decimals` places, not negative, as a whole number of units of
// the last place: "12000.5" with 2 is 1200050.
std::optional<int64_t> DecimalText(std::string_view text, int decimals, int64_t most)
{
    int64_t value = 0;
    size_t i = 0;
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Twelve digits and the at most four places callers ask for make 16, which int64_t holds,
        // so the limit can be checked at the end without fear of overflow.
        if (++digits > 12)
            return std::nullopt;
        value = value * 10 + (text[i++] - '0');
    }
    // A digit must come before the point, so ".5" is refused, and so is an empty text; callers
    // that allow one test for it first.
    if (digits == 0)
        return std::nullopt;
    int places = 0;
    if (i < text.size() && text[i] == '.') {
        i++;
        // Stops at the last place allowed, leaving a further digit for the check of the end to
        // refuse: nothing is rounded. With four places "3.45678" fails.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && places < decimals) {
            value = value * 10 + (text[i++] - '0');
            places++;
        }
        if (places == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // Fills up the places not typed: "3.4" with four places is 34 after the loop and 34,000 after
    // three more zeros.
    for (; places < decimals; places++)
        value *= 10;
    if (value > most)
        return std::nullopt;
    return value;
}

// --- Reading the household from the JSON ----------------------------------------------------

class Reader {
public:
    // Keeps the first problem, as the parser does, but gives the line of the value at fault, since
    // the whole text has been parsed by now.
    bool Fail(const Json& at, const std::string& what)
    {
        if (problem.empty())
            problem = "line " + std::to_string(at.line) + ": " + what;
        return false;
    }

    // Each member of `object` must be one of `known`.
    bool OnlyKnown(const Json& object, std::initializer_list<const char*> known, const char* where)
    {
        // std::get throws when the value is not an object, so callers must have tested that; the
        // same goes for Member.
        for (const auto& [name, value] : std::get<JsonObject>(object.value)) {
            bool found = false;
            for (const char* k : known)
                found = found || name == k;
            // A misspelt member is thus reported instead of being dropped, which would lose what
            // the user typed.
            if (!found)
                return Fail(value, "\"" + name + "\" is not a member of " + where);
        }
        return true;
    }

    // Null when the object has no such member. The pointer leads into the parsed tree and is good
    // as long as that is.
    static const Json* Member(const Json& object, const char* name)
    {
        for (const auto& [n, value] : std::get<JsonObject>(object.value))
            if (n == name)
                return &value;
        return nullptr;
    }

    // A missing member succeeds and leaves `out` alone, so every text is optional here and callers
    // treat an empty one as not given. A member that is there must be a text; null will not do.
    // The limit counts bytes, not characters.
    bool Text(const Json& object, const char* name, std::string& out, size_t most = 200)
    {
        const Json* v = Member(object, name);
        if (!v)
            return true;
        if (!std::holds_alternative<std::string>(v->value))
            return Fail(*v, "\"" + std::string(name) + "\" is not a text");
        out = std::get<std::string>(v->value);
        if (out.size() > most)
            return Fail(*v, "\"" + std::string(name) + "\" is longer than " + std::to_string(most) + " bytes");
        return true;
    }

    // Fills `e` as it goes and may leave it half filled on failure; DecodeHouseholdFile then
    // throws the whole household away.
    bool Employer(const Json& j, HouseholdEmployer& e)
    {
        if (!std::holds_alternative<JsonObject>(j.value))
            return Fail(j, "\"employer\" is not an object");
        if (!OnlyKnown(j, {"name", "address", "ein", "state", "stateAccount", "bsoUserId", "phone", "email"},
                       "the employer"))
            return false;
        if (!Text(j, "name", e.name) || !Text(j, "ein", e.ein) || !Text(j, "state", e.state) ||
            !Text(j, "stateAccount", e.stateAccount) || !Text(j, "bsoUserId", e.bsoUserId) ||
            !Text(j, "phone", e.phone) || !Text(j, "email", e.email))
            return false;
        // An empty number counts as not given. As `e` starts empty, a filled one came from the
        // member, so Member cannot return null here.
        if (!e.ein.empty() && !IsEmployerIdentificationNumber(e.ein))
            return Fail(*Member(j, "ein"), "the employer identification number is not two digits, a hyphen and seven "
                                           "digits (NN-NNNNNNN)");
        if (!e.state.empty() && !IsStateCode(e.state))
            return Fail(*Member(j, "state"), "the state is not two capital letters");
        if (const Json* a = Member(j, "address")) {
            if (!std::holds_alternative<JsonObject>(a->value))
                return Fail(*a, "\"address\" is not an object");
            if (!OnlyKnown(*a, {"street", "secondLine", "city", "state", "zip"}, "the address"))
                return false;
            if (!Text(*a, "street", e.address.street) || !Text(*a, "secondLine", e.address.secondLine) ||
                !Text(*a, "city", e.address.city) || !Text(*a, "state", e.address.state) ||
                !Text(*a, "zip", e.address.zip))
                return false;
        }
        return true;
    }

    // Tests the form alone: "ZZ" passes, "oh" does not.
    static bool IsStateCode(std::string_view s)
    {
        return s.size() == 2 && s[0] >= 'A' && s[0] <= 'Z' && s[1] >= 'A' && s[1] <= 'Z';
    }

    // Reads one entry of "years" into `y`, which comes in fresh. Only "year" is required; the
    // other members keep the values `y` was built with when they are absent.
    bool Year(const Json& j, HouseholdPayrollYear& y)
    {
        if (!std::holds_alternative<JsonObject>(j.value))
            return Fail(j, "a payroll year is not an object");
        if (!OnlyKnown(j, {"year", "stateUnemploymentRate", "stateTaxableWageBase", "futaTestMetLastYear",
                           "employeeFiles"},
                       "a payroll year"))
            return false;
        const Json* year = Member(j, "year");
        // Each test relies on the one before: the pointer is known to be set, then the kind, and
        // only then is the number taken out. The range also makes the cast to int below harmless.
        if (!year || !std::holds_alternative<int64_t>(year->value) || std::get<int64_t>(year->value) < 1900 ||
            std::get<int64_t>(year->value) > 9999)
            return Fail(year ? *year : j, "a payroll year without its \"year\" of four digits");
        y.year = static_cast<int>(std::get<int64_t>(year->value));
        std::string rate, base;
        if (!Text(j, "stateUnemploymentRate", rate) || !Text(j, "stateTaxableWageBase", base))
            return false;
        // An empty text counts as not given, unlike "0", which is read as a rate of zero.
        if (!rate.empty()) {
            // A percentage of at most 100, with at most four decimals.
            const std::optional<int64_t> r = HouseholdRateFromText(rate);
            if (!r)
                return Fail(*Member(j, "stateUnemploymentRate"),
                            "the state unemployment rate is not a percentage such as \"3.4\"");
            y.stateRateMillionths = *r;
        }
        if (!base.empty()) {
            const std::optional<int64_t> b = HouseholdAmountFromText(base);
            if (!b)
                return Fail(*Member(j, "stateTaxableWageBase"),
                            "the state taxable wage base is not an amount such as \"12000.00\"");
            y.stateWageBase = *b;
        }
        // Three answers are possible: true and false are recorded, while null, like a missing
        // member, leaves the field as it was built.
        if (const Json* f = Member(j, "futaTestMetLastYear")) {
            if (std::holds_alternative<bool>(f->value))
                y.futaLastYear = std::get<bool>(f->value) ? FutaLastYear::yes : FutaLastYear::no;
            else if (!std::holds_alternative<std::nullptr_t>(f->value))
                return Fail(*f, "\"futaTestMetLastYear\" is not true, false or null");
        }
        if (const Json* files = Member(j, "employeeFiles")) {
            if (!std::holds_alternative<JsonArray>(files->value))
                return Fail(*files, "\"employeeFiles\" is not a list");
            const JsonArray& list = std::get<JsonArray>(files->value);
            // Checked before the loop, so an overlong list is refused before any path is copied.
            if (list.size() > kMaxHouseholdEmployees)
                return Fail(*files, "more employee files than a household file holds (" +
                                        std::to_string(kMaxHouseholdEmployees) + ")");
            for (const Json& f : list) {
                if (!std::holds_alternative<std::string>(f.value) || std::get<std::string>(f.value).empty() ||
                    std::get<std::string>(f.value).size() > 4096)
                    return Fail(f, "an employee file is not a path");
                const std::string& path = std::get<std::string>(f.value);
                if (path.find('\0') != std::string::npos)
                    return Fail(f, "an employee file is not a path");
                y.employeeFiles.push_back(path);
            }
        }
        return true;
    }

    // Checks what the file is before what is in it. Format and version come ahead of OnlyKnown, so
    // a file of a later version with members unknown here is reported as later, not as having a
    // wrong member.
    bool Household(const Json& root, HouseholdFile& file)
    {
        if (!std::holds_alternative<JsonObject>(root.value))
            return Fail(root, "the file is not a JSON object");
        const Json* format = Member(root, "format");
        if (!format || !std::holds_alternative<std::string>(format->value) ||
            std::get<std::string>(format->value) != "kestova-household")
            return Fail(format ? *format : root, "not a Kestova Payroll household file (no \"format\": "
                                                 "\"kestova-household\")");
        const Json* version = Member(root, "version");
        if (!version || !std::holds_alternative<int64_t>(version->value) || std::get<int64_t>(version->value) < 1)
            return Fail(version ? *version : root, "the household file has no version");
        if (std::get<int64_t>(version->value) > kHouseholdFileVersion)
            return Fail(*version, "the household file is of version " +
                                      std::to_string(std::get<int64_t>(version->value)) +
                                      ", made by a later Kestova Payroll; this one reads version " +
                                      std::to_string(kHouseholdFileVersion));
        if (!OnlyKnown(root, {"format", "version", "employer", "years"}, "the household"))
            return false;
        if (const Json* e = Member(root, "employer"))
            if (!Employer(*e, file.employer))
                return false;
        if (const Json* years = Member(root, "years")) {
            if (!std::holds_alternative<JsonArray>(years->value))
                return Fail(*years, "\"years\" is not a list");
            const JsonArray& list = std::get<JsonArray>(years->value);
            if (list.size() > kMaxHouseholdYears)
                return Fail(*years, "more payroll years than a household file holds");
            for (const Json& y : list) {
                HouseholdPayrollYear year;
                if (!Year(y, year))
                    return false;
                // Looks only among the years already taken, so the second of two equal years is
                // the one reported. HouseholdYearOf could return just the first of them.
                if (HouseholdYearOf(file, year.year))
                    return Fail(y, "the payroll year " + std::to_string(year.year) + " is given twice");
                file.years.push_back(std::move(year));
            }
        }
        return true;
    }

    // Empty until the first Fail; DecodeHouseholdFile reads it once Household has returned false.
    std::string problem;
};

} // namespace

std::string HouseholdRateText(int64_t millionths)
{
    return PercentText(millionths);
}

std::string HouseholdAmountText(Cents cents)
{
    return MoneyText(cents);
}

// With four places one unit is a millionth of the wage, so 1 percent is 10,000. "100" gives
// 1,000,000 and is still taken; "100.0001" gives 1,000,001 and is not.
std::optional<int64_t> HouseholdRateFromText(std::string_view text)
{
    return DecimalText(text, 4, 1'000'000);
}

// With two places the whole number is the amount in cents: "12000.00" gives 1,200,000. Empty when
// the text is malformed or the amount is above kMaxCents.
std::optional<Cents> HouseholdAmountFromText(std::string_view text)
{
    return DecimalText(text, 2, kMaxCents);
}

bool IsEmployerIdentificationNumber(std::string_view text)
{
    // The length is tested first, so reading the third character is within bounds. "12-3456789"
    // passes; the same digits without the hyphen do not.
    if (text.size() != 10 || text[2] != '-')
        return false;
    for (size_t i = 0; i < text.size(); i++)
        if (i != 2 && (text[i] < '0' || text[i] > '9'))
            return false;
    return true;
}

// Null when the household has no such year. The pointer leads into `file.years`, so adding or
// removing years can leave it dangling.
const HouseholdPayrollYear* HouseholdYearOf(const HouseholdFile& file, int year)
{
    for (const HouseholdPayrollYear& y : file.years)
        if (y.year == year)
            return &y;
    return nullptr;
}

// Brings together what is kept in two places: the state belongs to the employer, the rate, wage
// base and FUTA answer to the year. `year` should be one of this household's; that is not checked.
HouseholdYearSetup HouseholdSetupOf(const HouseholdFile& file, const HouseholdPayrollYear& year)
{
    HouseholdYearSetup setup;
    setup.year = year.year;
    setup.state = file.employer.state;
    setup.stateRateMillionths = year.stateRateMillionths;
    setup.stateWageBase = year.stateWageBase;
    setup.futaLastYear = year.futaLastYear;
    return setup;
}

// Writes every member, empty ones too, in a fixed order, so the same household gives the same
// bytes. The member names must match the lists Reader allows, or the file could not be read again.
// Values are not checked here: an employer number of the wrong form would be written, then refused
// on reading.
std::string EncodeHouseholdFile(const HouseholdFile& file)
{
    const HouseholdEmployer& e = file.employer;
    std::string out = "{\n  \"format\": \"kestova-household\",\n  \"version\": " +
                      std::to_string(kHouseholdFileVersion) + ",\n  \"employer\": {\n";
    out += "    \"name\": " + Quoted(e.name) + ",\n";
    out += "    \"address\": {\n      \"street\": " + Quoted(e.address.street) +
           ",\n      \"secondLine\": " + Quoted(e.address.secondLine) + ",\n      \"city\": " +
           Quoted(e.address.city) + ",\n      \"state\": " + Quoted(e.address.state) + ",\n      \"zip\": " +
           Quoted(e.address.zip) + "\n    },\n";
    out += "    \"ein\": " + Quoted(e.ein) + ",\n";
    out += "    \"state\": " + Quoted(e.state) + ",\n";
    out += "    \"stateAccount\": " + Quoted(e.stateAccount) + ",\n";
    out += "    \"bsoUserId\": " + Quoted(e.bsoUserId) + ",\n";
    out += "    \"phone\": " + Quoted(e.phone) + ",\n";
    out += "    \"email\": " + Quoted(e.email) + "\n  },\n  \"years\": [";
    for (size_t i = 0; i < file.years.size(); i++) {
        const HouseholdPayrollYear& y = file.years[i];
        // The comma goes before each year but the first, since JSON allows none after the last.
        out += i == 0 ? "\n" : ",\n";
        out += "    {\n      \"year\": " + std::to_string(y.year) + ",\n";
        out += "      \"stateUnemploymentRate\": " + Quoted(PercentText(y.stateRateMillionths)) + ",\n";
        out += "      \"stateTaxableWageBase\": " + Quoted(MoneyText(y.stateWageBase)) + ",\n";
        // An answer not known is written as null, which Reader takes back as no answer. The
        // std::string is needed because two plain literals cannot be joined with +.
        out += std::string("      \"futaTestMetLastYear\": ") +
               (y.futaLastYear == FutaLastYear::yes ? "true" : y.futaLastYear == FutaLastYear::no ? "false" : "null") +
               ",\n      \"employeeFiles\": [";
        for (size_t f = 0; f < y.employeeFiles.size(); f++)
            out += (f == 0 ? "\n        " : ",\n        ") + Quoted(y.employeeFiles[f]);
        out += y.employeeFiles.empty() ? "]\n    }" : "\n      ]\n    }";
    }
    out += file.years.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

// Works in two passes: Parser turns the bytes into a tree, then Reader checks it and fills the
// household. `ok` is set only after both succeed; otherwise `problem` says what was wrong.
HouseholdDecoding DecodeHouseholdFile(std::string_view bytes)
{
    HouseholdDecoding d;
    // Before any parsing, so the size of the tree that can be built is bounded too.
    if (bytes.size() > kMaxHouseholdFileBytes) {
        d.problem = "the file is larger than a household file may be (1 MiB)";
        return d;
    }
    Parser parser(bytes);
    Json root;
    if (!parser.Parse(root)) {
        d.problem = parser.Problem();
        return d;
    }
    Reader reader;
    if (!reader.Household(root, d.file)) {
        d.problem = reader.problem;
        // Reader fills the household as it goes, so what it had taken before the failure is
        // cleared, lest a caller use half a household.
        d.file = {};
        return d;
    }
    d.ok = true;
    return d;
}
