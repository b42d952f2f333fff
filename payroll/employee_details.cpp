/*
 * Decides whether an employee file's extension holds anything, compares withholding setups field
 * by field, and lays out a home address as printable lines.
 */
#include "payroll/employee_details.h"

// Slots whose details are all blank still count as empty, however many there are, and versionRead
// has no say.
bool EmployeeExtension::IsEmpty() const
{
    if (!employee.IsEmpty() || !laterPayments.empty() || !unknown.empty())
        return false;
    for (const PaymentDetails& payment : payments)
        if (!payment.IsEmpty())
            return false;
    return true;
}

bool operator==(const FormW4& a, const FormW4& b)
{
    // A field added to the struct must be added here too, or two forms differing only in it
    // compare equal.
    return a.filingStatus == b.filingStatus && a.step2Checked == b.step2Checked && a.step3Credits == b.step3Credits &&
           a.step4aOtherIncome == b.step4aOtherIncome && a.step4bDeductions == b.step4bDeductions &&
           a.step4cExtra == b.step4cExtra;
}

bool operator==(const FormW4Before2020& a, const FormW4Before2020& b)
{
    return a.maritalStatus == b.maritalStatus && a.allowances == b.allowances && a.extraWithholding == b.extraWithholding;
}

bool operator==(const WithholdingSetup& a, const WithholdingSetup& b)
{
    return a.method == b.method && a.frequency == b.frequency && a.w4 == b.w4 && a.w4Before2020 == b.w4Before2020;
}

// "12 Elm Street", "Apt 2", "Springfield, IL 62704": the lines of an address that are given.
std::vector<std::string> AddressLines(const HomeAddress& address)
{
    std::vector<std::string> lines;
    for (const std::string* line : {&address.street, &address.secondLine})
        if (!line->empty())
            lines.push_back(*line);
    std::string last = address.city;
    // The space goes in only between two given parts: "IL" and "62704" make "IL 62704", "IL" alone
    // stays "IL".
    const std::string stateZip = address.state + (address.state.empty() || address.zip.empty() ? "" : " ") + address.zip;
    if (!stateZip.empty())
        last += (last.empty() ? "" : ", ") + stateZip;
    if (!last.empty())
        lines.push_back(last);
    return lines;
}
