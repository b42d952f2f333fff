// The EFW2 wage file, written and checked. The layout is the one that the secondary copies of
// SSA Publication 42-007 agree on for tax years 2013 to 2026 (efw2-records.md: a vendor's
// record pages, an open-source generator and a transcription of the 2026 edition); the official
// publication was not at hand. Where the copies disagree or say nothing, the comment says so.
// The SSA's rejection rules are the official text of the General Instructions for Forms W-2
// and W-3 (2025), "Rejected wage reports from the Social Security Administration (SSA)".
#include "reports/efw2.h"

#include <cstdint>
#include <optional>

namespace {

constexpr size_t kRecordLength = 512;
// The copies disagree on what follows a record: nothing, or a carriage return and a line
// feed. This file always writes the pair, and its checker asks for it.
constexpr std::string_view kRecordEnd = "\r\n";

// A field by its positions as the layout counts them, from 1.
struct Field {
    int from, to;
    const char* name;
    int length() const { return to - from + 1; }
};

// RW's money fields and, beside each, the RT total of it (efw2-records.md, RW and RT).
struct MoneyField {
    Field rw;
    Field rt;
};
constexpr MoneyField kMoney[] = {
    {{188, 198, "Wages, tips and other compensation"}, {10, 24, "Total wages, tips and other compensation"}},
    {{199, 209, "Federal income tax withheld"}, {25, 39, "Total federal income tax withheld"}},
    {{210, 220, "Social security wages"}, {40, 54, "Total social security wages"}},
    {{221, 231, "Social security tax withheld"}, {55, 69, "Total social security tax withheld"}},
    {{232, 242, "Medicare wages and tips"}, {70, 84, "Total Medicare wages and tips"}},
    {{243, 253, "Medicare tax withheld"}, {85, 99, "Total Medicare tax withheld"}},
    {{254, 264, "Social security tips"}, {100, 114, "Total social security tips"}},
    {{276, 286, "Dependent care benefits"}, {130, 144, "Total dependent care benefits"}},
    {{287, 297, "Deferred compensation, 401(k)"}, {145, 159, "Total 401(k)"}},
    {{298, 308, "403(b)"}, {160, 174, "Total 403(b)"}},
    {{309, 319, "408(k)(6)"}, {175, 189, "Total 408(k)(6)"}},
    {{320, 330, "457(b)"}, {190, 204, "Total 457(b)"}},
    {{331, 341, "501(c)(18)(D)"}, {205, 219, "Total 501(c)(18)(D)"}},
    {{353, 363, "Nonqualified plan, section 457"}, {235, 249, "Total nonqualified plan, section 457"}},
    {{364, 374, "Employer contributions to a health savings account"},
     {250, 264, "Total employer contributions to a health savings account"}},
    {{375, 385, "Nonqualified plan, not section 457"}, {265, 279, "Total nonqualified plan, not section 457"}},
    {{386, 396, "Nontaxable combat pay"}, {280, 294, "Total nontaxable combat pay"}},
    {{463, 473, "Cost of employer-sponsored health coverage"},
     {295, 309, "Total cost of employer-sponsored health coverage"}},
    {{408, 418, "Group-term life insurance over $50,000"}, {310, 324, "Total group-term life insurance over $50,000"}},
    {{419, 429, "Nonstatutory stock options"}, {340, 354, "Total nonstatutory stock options"}},
    {{430, 440, "409A deferrals"}, {355, 369, "Total 409A deferrals"}},
    {{441, 451, "Roth 401(k)"}, {370, 384, "Total Roth 401(k)"}},
    {{452, 462, "Roth 403(b)"}, {385, 399, "Total Roth 403(b)"}},
    // The one RT position that a copy marks as recalled and not verified.
    {{474, 484, "Permitted benefits under a QSEHRA"}, {400, 414, "Total QSEHRA benefits"}},
};
constexpr int kBox3 = 2, kBox4 = 3, kBox5 = 4, kBox6 = 5, kBox7 = 6;
// RT's total of income tax withheld by a third-party payer has no RW field of its own.
constexpr Field kRtThirdPartyTax = {325, 339, "Total income tax withheld by a third-party payer"};

constexpr Field kRaEin = {3, 11, "Submitter's EIN"};
constexpr Field kReTaxYear = {3, 6, "Tax year"};
constexpr Field kReEin = {8, 16, "Employer EIN"};
constexpr Field kReKindOfEmployer = {174, 174, "Kind of employer"};
constexpr Field kReEmploymentCode = {219, 219, "Employment code"};
constexpr Field kRwSsn = {3, 11, "Social security number"};
constexpr Field kRtCount = {3, 9, "Number of RW records"};
constexpr Field kRfCount = {8, 16, "Number of RW records"};
constexpr Field kIdentifier = {1, 2, "Record identifier"};
constexpr Field kWholeRecord = {1, 512, "Record"};

// The rules, as a refusal names them.
constexpr const char* kRuleLength = "every record is 512 characters, followed by a carriage return and a line feed";
constexpr const char* kRuleOrder =
    "the records come as RA, then for each employer RE, its RW records and RT, then RF last";
constexpr const char* kRuleDigits = "a numeric field holds digits only";
constexpr const char* kRuleTotal = "each RT total is the sum of that field over the RW records since the RE record";
constexpr const char* kRuleRtCount = "RT holds the number of RW records since the RE record";
constexpr const char* kRuleRfCount = "RF holds the number of RW records in the whole file";
constexpr const char* kRuleCode = "the code is one of those the format defines";
constexpr const char* kRuleMedicareBelowSocialSecurity =
    "Medicare wages and tips are not less than social security wages and tips";
constexpr const char* kRuleSocialSecurityTaxWithoutWages =
    "social security tax is withheld only on social security wages or tips";
constexpr const char* kRuleMedicareTaxWithoutWages = "Medicare tax is withheld only on Medicare wages and tips";
constexpr const char* kRuleHouseholdMinimum =
    "a household employee's social security or Medicare wages reach the minimum yearly earnings, or boxes 3 to 6 are "
    "empty";
constexpr const char* kRuleCharacters =
    "a record holds printable ASCII characters only, one byte for each position";
constexpr const char* kRuleFits = "a figure fits its field, and a money figure is not negative";

std::string FieldText(const Field& field)
{
    if (field.from == field.to)
        return "position " + std::to_string(field.from) + ", " + field.name;
    return "positions " + std::to_string(field.from) + "-" + std::to_string(field.to) + ", " + field.name;
}

Efw2Problem Problem(int record, std::string_view id, const Field& field, const char* rule)
{
    Efw2Problem p;
    p.record = record;
    p.recordId = std::string(id);
    p.field = FieldText(field);
    p.rule = rule;
    p.message = "Record " + std::to_string(record) + (p.recordId.empty() ? "" : " (" + p.recordId + ")") + ", " +
                p.field + ": " + rule + ".";
    return p;
}

// --- Writing -------------------------------------------------------------------------------

class RecordWriter {
public:
    explicit RecordWriter(const char* id) : record_(kRecordLength, ' ') { Text({1, 2, ""}, id); }

    // Left-justified, blank-filled, upper case, cut to the field.
    void Text(const Field& field, std::string_view text, bool upperCase = true)
    {
        for (int i = 0; i < field.length() && i < static_cast<int>(text.size()); i++) {
            char c = text[i];
            if (upperCase && c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            record_[field.from - 1 + i] = c;
        }
    }

    // Right-justified, zero-filled cents; a negative amount or one too long for the field is
    // noted and leaves the field as it was.
    void Money(const Field& field, Cents cents)
    {
        const std::string digits = std::to_string(cents);
        if (cents < 0 || static_cast<int>(digits.size()) > field.length()) {
            if (!misfit_)
                misfit_ = field;
            return;
        }
        Text(field, std::string(field.length() - digits.size(), '0') + digits);
    }

    void Address(int location, const Efw2Address& a)
    {
        Text({location, location + 21, ""}, a.location);
        Text({location + 22, location + 43, ""}, a.delivery);
        Text({location + 44, location + 65, ""}, a.city);
        Text({location + 66, location + 67, ""}, a.state);
        Text({location + 68, location + 72, ""}, a.zip);
        Text({location + 73, location + 76, ""}, a.zipExtension);
    }

    const std::string& Bytes() const { return record_; }
    const std::optional<Field>& Misfit() const { return misfit_; }

private:
    std::string record_;
    std::optional<Field> misfit_;
};

std::string RaRecord(const Efw2Household& h)
{
    RecordWriter r("RA");
    r.Text(kRaEin, h.submitter.ein);
    r.Text({12, 19, ""}, h.submitter.userId);
    r.Text({29, 29, ""}, "0");  // not a resubmission
    // Software code: 98 in-house, 99 off-the-shelf, which asks for an SSA vendor code at 20-23
    // that this program does not have; the generator among the copies writes 98.
    r.Text({36, 37, ""}, "98");
    r.Text({38, 94, ""}, h.employer.name); // the company is the household employer
    r.Address(95, h.employer.address);
    r.Text({217, 273, ""}, h.submitter.name);
    r.Address(274, h.submitter.address);
    r.Text({396, 422, ""}, h.submitter.contactName);
    r.Text({423, 437, ""}, h.submitter.contactPhone);
    r.Text({446, 485, ""}, h.submitter.contactEmail, false);
    // Preparer code: the generator writes L for a file its employer prepares itself; the
    // meaning of the other letters is not known.
    r.Text({500, 500, ""}, "L");
    return r.Bytes();
}

std::string ReRecord(const Efw2Household& h)
{
    RecordWriter r("RE");
    r.Text(kReTaxYear, std::to_string(h.taxYear));
    r.Text(kReEin, h.employer.ein);
    r.Text({26, 26, ""}, "0"); // not the last year under this EIN
    r.Text({40, 96, ""}, h.employer.name);
    r.Address(97, h.employer.address);
    r.Text(kReKindOfEmployer, "N"); // none of the government and tax-exempt kinds applies
    r.Text(kReEmploymentCode, "H"); // household: the taxes are paid with Schedule H
    r.Text({221, 221, ""}, "0");    // no third-party sick pay
    return r.Bytes();
}

struct RwOutcome {
    std::string bytes;
    std::optional<Field> misfit;
};

RwOutcome RwRecord(const Efw2Employee& e)
{
    RecordWriter r("RW");
    r.Text(kRwSsn, e.ssn);
    r.Text({12, 26, ""}, e.firstName);
    r.Text({27, 41, ""}, e.middleName);
    r.Text({42, 61, ""}, e.lastName);
    r.Text({62, 65, ""}, e.suffix);
    r.Address(66, e.address);
    const Cents boxes[] = {e.box1Wages, e.box2FederalWithheld, e.box3SocialSecurityWages,
                           e.box4SocialSecurityWithheld, e.box5MedicareWages, e.box6MedicareWithheld};
    for (int i = 0; i < static_cast<int>(sizeof kMoney / sizeof kMoney[0]); i++)
        r.Money(kMoney[i].rw, i < 6 ? boxes[i] : 0);
    r.Text({486, 486, ""}, "0"); // not a statutory employee
    r.Text({488, 488, ""}, "0"); // no retirement plan
    r.Text({489, 489, ""}, "0"); // no third-party sick pay
    return {r.Bytes(), r.Misfit()};
}

// --- Reading -------------------------------------------------------------------------------

std::string_view Slice(std::string_view record, const Field& field)
{
    return record.substr(field.from - 1, field.length());
}

bool AllDigits(std::string_view text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return !text.empty();
}

// Digits as a number; the fields are at most 15 digits, well within 64 bits.
int64_t Number(std::string_view digits)
{
    int64_t value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

bool AllPrintable(std::string_view text)
{
    for (char c : text)
        if (c < ' ' || c > '~')
            return false;
    return true;
}

struct EmployerBlock {
    int rwCount = 0;
    int64_t totals[sizeof kMoney / sizeof kMoney[0]] = {};
    bool household = false;
};

Efw2Problem CheckRw(std::string_view r, int n, EmployerBlock& block, Cents householdMinimum)
{
    if (!AllDigits(Slice(r, kRwSsn)))
        return Problem(n, "RW", kRwSsn, kRuleDigits);
    int64_t amount[sizeof kMoney / sizeof kMoney[0]];
    for (size_t i = 0; i < sizeof kMoney / sizeof kMoney[0]; i++) {
        const std::string_view text = Slice(r, kMoney[i].rw);
        if (!AllDigits(text))
            return Problem(n, "RW", kMoney[i].rw, kRuleDigits);
        amount[i] = Number(text);
        block.totals[i] += amount[i];
    }
    block.rwCount++;
    const int64_t socialSecurity = amount[kBox3] + amount[kBox7];
    if (amount[kBox5] < socialSecurity)
        return Problem(n, "RW", kMoney[kBox5].rw, kRuleMedicareBelowSocialSecurity);
    if (amount[kBox4] > 0 && socialSecurity == 0)
        return Problem(n, "RW", kMoney[kBox4].rw, kRuleSocialSecurityTaxWithoutWages);
    if (amount[kBox6] > 0 && amount[kBox5] == 0)
        return Problem(n, "RW", kMoney[kBox6].rw, kRuleMedicareTaxWithoutWages);
    // Rejected, for a household employer, when both the social security wages and tips and the
    // Medicare wages stay under the minimum; boxes 3 to 6 left empty are boxes 1 and 2 only.
    const bool anyOfBoxes3To6 = amount[kBox3] + amount[kBox4] + amount[kBox5] + amount[kBox6] + amount[kBox7] > 0;
    if (block.household && anyOfBoxes3To6 && socialSecurity < householdMinimum && amount[kBox5] < householdMinimum)
        return Problem(n, "RW", kMoney[kBox3].rw, kRuleHouseholdMinimum);
    return {};
}

Efw2Problem CheckRt(std::string_view r, int n, const EmployerBlock& block)
{
    if (!AllDigits(Slice(r, kRtCount)))
        return Problem(n, "RT", kRtCount, kRuleDigits);
    if (!AllDigits(Slice(r, kRtThirdPartyTax)))
        return Problem(n, "RT", kRtThirdPartyTax, kRuleDigits);
    for (size_t i = 0; i < sizeof kMoney / sizeof kMoney[0]; i++) {
        const std::string_view text = Slice(r, kMoney[i].rt);
        if (!AllDigits(text))
            return Problem(n, "RT", kMoney[i].rt, kRuleDigits);
        if (Number(text) != block.totals[i])
            return Problem(n, "RT", kMoney[i].rt, kRuleTotal);
    }
    if (Number(Slice(r, kRtCount)) != block.rwCount)
        return Problem(n, "RT", kRtCount, kRuleRtCount);
    return {};
}

Efw2Problem CheckRe(std::string_view r, int n, EmployerBlock& block)
{
    if (!AllDigits(Slice(r, kReTaxYear)))
        return Problem(n, "RE", kReTaxYear, kRuleDigits);
    if (!AllDigits(Slice(r, kReEin)))
        return Problem(n, "RE", kReEin, kRuleDigits);
    const std::string_view kinds = "FSTYN", codes = "AHMQXFR";
    if (kinds.find(r[kReKindOfEmployer.from - 1]) == std::string_view::npos)
        return Problem(n, "RE", kReKindOfEmployer, kRuleCode);
    const char code = r[kReEmploymentCode.from - 1];
    if (codes.find(code) == std::string_view::npos)
        return Problem(n, "RE", kReEmploymentCode, kRuleCode);
    block = EmployerBlock{};
    block.household = code == 'H';
    return {};
}

} // namespace

Efw2Problem CheckEfw2(std::string_view file, Cents householdMinimum)
{
    // Where each record may come: RA first; after RA or RT an RE; after RE or RW an RW; after
    // an RW an RT; after an RT the RF, which ends the file.
    enum class After { Start, RA, RE, RW, RT, RF } after = After::Start;
    EmployerBlock block;
    int64_t allRw = 0;
    int n = 0;
    size_t offset = 0;
    while (offset < file.size()) {
        n++;
        const size_t end = file.find(kRecordEnd, offset);
        if (end == std::string_view::npos || end - offset != kRecordLength) {
            const std::string_view start = file.substr(offset, 2);
            return Problem(n, start.size() == 2 && start[0] == 'R' ? start : "", kWholeRecord, kRuleLength);
        }
        const std::string_view r = file.substr(offset, kRecordLength);
        offset = end + kRecordEnd.size();
        const std::string_view id = r.substr(0, 2);
        for (char c : r)
            if (c < ' ' || c > '~')
                return Problem(n, AllPrintable(id) ? id : "", kWholeRecord, kRuleCharacters);
        if (after == After::RF)
            return Problem(n, id, kIdentifier, kRuleOrder);
        Efw2Problem problem;
        if (id == "RA" && after == After::Start) {
            if (!AllDigits(Slice(r, kRaEin)))
                return Problem(n, id, kRaEin, kRuleDigits);
            after = After::RA;
        } else if (id == "RE" && (after == After::RA || after == After::RT)) {
            problem = CheckRe(r, n, block);
            after = After::RE;
        } else if (id == "RW" && (after == After::RE || after == After::RW)) {
            problem = CheckRw(r, n, block, householdMinimum);
            allRw++;
            after = After::RW;
        } else if (id == "RT" && after == After::RW) {
            problem = CheckRt(r, n, block);
            after = After::RT;
        } else if (id == "RF" && after == After::RT) {
            if (!AllDigits(Slice(r, kRfCount)))
                return Problem(n, id, kRfCount, kRuleDigits);
            if (Number(Slice(r, kRfCount)) != allRw)
                return Problem(n, id, kRfCount, kRuleRfCount);
            after = After::RF;
        } else {
            return Problem(n, id, kIdentifier, kRuleOrder);
        }
        if (!problem.rule.empty())
            return problem;
    }
    if (after != After::RF)
        return Problem(n + 1, "RF", kIdentifier, kRuleOrder);
    return {};
}

Efw2Result MakeEfw2(const Efw2Household& household)
{
    Efw2Result result;
    std::string file = RaRecord(household) + std::string(kRecordEnd) + ReRecord(household) + std::string(kRecordEnd);
    int n = 2;
    Cents totals[sizeof kMoney / sizeof kMoney[0]] = {};
    for (const Efw2Employee& e : household.employees) {
        n++;
        const RwOutcome rw = RwRecord(e);
        if (rw.misfit) {
            result.problem = Problem(n, "RW", *rw.misfit, kRuleFits);
            return result;
        }
        const Cents boxes[] = {e.box1Wages, e.box2FederalWithheld, e.box3SocialSecurityWages,
                               e.box4SocialSecurityWithheld, e.box5MedicareWages, e.box6MedicareWithheld};
        for (int i = 0; i < 6; i++)
            totals[i] += boxes[i];
        file += rw.bytes + std::string(kRecordEnd);
    }
    RecordWriter rt("RT");
    rt.Money(kRtCount, static_cast<Cents>(household.employees.size()));
    rt.Money(kRtThirdPartyTax, 0);
    for (size_t i = 0; i < sizeof kMoney / sizeof kMoney[0]; i++)
        rt.Money(kMoney[i].rt, totals[i]);
    if (rt.Misfit()) {
        result.problem = Problem(n + 1, "RT", *rt.Misfit(), kRuleFits);
        return result;
    }
    RecordWriter rf("RF");
    rf.Money(kRfCount, static_cast<Cents>(household.employees.size()));
    file += rt.Bytes() + std::string(kRecordEnd) + rf.Bytes() + std::string(kRecordEnd);

    result.problem = CheckEfw2(file, household.householdMinimum);
    if (!result.problem.rule.empty())
        return result;
    result.ok = true;
    result.bytes = std::move(file);
    return result;
}
