// Federal withholding by Worksheet 1A of Publication 15-T and the year's Annual Percentage
// Method tables (pub15t-percentage-method.md): every row boundary of every table, the
// worksheet's lines on figures worked by hand, the form from 2019 or earlier, and the methods
// that need no table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "payroll/withholding.h"

namespace {

constexpr FilingStatus kSingle = FilingStatus::SingleOrMarriedSeparately;
constexpr FilingStatus kJointly = FilingStatus::MarriedJointly;
constexpr FilingStatus kHead = FilingStatus::HeadOfHousehold;

// "1,192.4990" in hundredths of a cent: the digits without the comma and the point. The
// decimals are four for an amount of line 2g, two for any other amount.
int64_t Digits(const std::string& text)
{
    int64_t value = 0;
    for (char c : text)
        if (c >= '0' && c <= '9')
            value = value * 10 + (c - '0');
    return value;
}

const WithholdingTables& Tables(int year)
{
    const WithholdingTables* tables = WithholdingTablesFor(year);
    EXPECT_NE(tables, nullptr) << year;
    static const WithholdingTables none{};
    return tables != nullptr ? *tables : none;
}

// A Form W-4 whose adjusted annual wage (line 1i) is exactly `adjusted` cents, paid monthly:
// the wages are a twelfth of it and Step 4(a) carries the rest and line 1g.
struct Annualised {
    Cents wages;
    FormW4 w4;
};
Annualised FormWithAdjustedWage(Cents adjusted, FilingStatus status, bool step2, const WithholdingTables& tables)
{
    Annualised a;
    a.w4.filingStatus = status;
    a.w4.step2Checked = step2;
    a.wages = adjusted / 12 > 0 ? adjusted / 12 : 1;
    const Cents line1g = step2 ? 0 : status == kJointly ? tables.line1gMarriedJointly : tables.line1gOther;
    a.w4.step4aOtherIncome = adjusted - a.wages * 12 + line1g;
    return a;
}

// Each boundary of each table: the adjusted annual wage a cent under column A of a row, on it
// and a cent over it. Under, the row before applies, its column C plus its percentage of what
// the wage exceeds its own column A; on and over, the row itself. Line 2g is exact here, in
// dollars to four decimals. Under and on differ by less than a cent except where the
// publication rounds a column A to the whole dollar (the single Step 2 checkbox tables).
struct Boundary {
    int year;
    FilingStatus status;
    bool step2;
    const char* atLeast; // column A of the row
    const char* under;   // line 2g at column A less a cent
    const char* on;      // line 2g at column A: the row's column C
    const char* over;    // line 2g at column A plus a cent
};

const Boundary kBoundaries[] = {
    // 2024, STANDARD, single
    // under: 0.00 + 0 % of 5,999.99; over: 0.00 + 10 % of 0.01
    {2024, kSingle, false, "6,000.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 11,599.99; over: 1,160.00 + 12 % of 0.01
    {2024, kSingle, false, "17,600.00", "1,159.9990", "1,160.0000", "1,160.0012"},
    // under: 1,160.00 + 12 % of 35,549.99; over: 5,426.00 + 22 % of 0.01
    {2024, kSingle, false, "53,150.00", "5,425.9988", "5,426.0000", "5,426.0022"},
    // under: 5,426.00 + 22 % of 53,374.99; over: 17,168.50 + 24 % of 0.01
    {2024, kSingle, false, "106,525.00", "17,168.4978", "17,168.5000", "17,168.5024"},
    // under: 17,168.50 + 24 % of 91,424.99; over: 39,110.50 + 32 % of 0.01
    {2024, kSingle, false, "197,950.00", "39,110.4976", "39,110.5000", "39,110.5032"},
    // under: 39,110.50 + 32 % of 51,774.99; over: 55,678.50 + 35 % of 0.01
    {2024, kSingle, false, "249,725.00", "55,678.4968", "55,678.5000", "55,678.5035"},
    // under: 55,678.50 + 35 % of 365,624.99; over: 183,647.25 + 37 % of 0.01
    {2024, kSingle, false, "615,350.00", "183,647.2465", "183,647.2500", "183,647.2537"},
    // 2024, STANDARD, jointly
    // under: 0.00 + 0 % of 16,299.99; over: 0.00 + 10 % of 0.01
    {2024, kJointly, false, "16,300.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 23,199.99; over: 2,320.00 + 12 % of 0.01
    {2024, kJointly, false, "39,500.00", "2,319.9990", "2,320.0000", "2,320.0012"},
    // under: 2,320.00 + 12 % of 71,099.99; over: 10,852.00 + 22 % of 0.01
    {2024, kJointly, false, "110,600.00", "10,851.9988", "10,852.0000", "10,852.0022"},
    // under: 10,852.00 + 22 % of 106,749.99; over: 34,337.00 + 24 % of 0.01
    {2024, kJointly, false, "217,350.00", "34,336.9978", "34,337.0000", "34,337.0024"},
    // under: 34,337.00 + 24 % of 182,849.99; over: 78,221.00 + 32 % of 0.01
    {2024, kJointly, false, "400,200.00", "78,220.9976", "78,221.0000", "78,221.0032"},
    // under: 78,221.00 + 32 % of 103,549.99; over: 111,357.00 + 35 % of 0.01
    {2024, kJointly, false, "503,750.00", "111,356.9968", "111,357.0000", "111,357.0035"},
    // under: 111,357.00 + 35 % of 243,749.99; over: 196,669.50 + 37 % of 0.01
    {2024, kJointly, false, "747,500.00", "196,669.4965", "196,669.5000", "196,669.5037"},
    // 2024, STANDARD, head
    // under: 0.00 + 0 % of 13,299.99; over: 0.00 + 10 % of 0.01
    {2024, kHead, false, "13,300.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 16,549.99; over: 1,655.00 + 12 % of 0.01
    {2024, kHead, false, "29,850.00", "1,654.9990", "1,655.0000", "1,655.0012"},
    // under: 1,655.00 + 12 % of 46,549.99; over: 7,241.00 + 22 % of 0.01
    {2024, kHead, false, "76,400.00", "7,240.9988", "7,241.0000", "7,241.0022"},
    // under: 7,241.00 + 22 % of 37,399.99; over: 15,469.00 + 24 % of 0.01
    {2024, kHead, false, "113,800.00", "15,468.9978", "15,469.0000", "15,469.0024"},
    // under: 15,469.00 + 24 % of 91,449.99; over: 37,417.00 + 32 % of 0.01
    {2024, kHead, false, "205,250.00", "37,416.9976", "37,417.0000", "37,417.0032"},
    // under: 37,417.00 + 32 % of 51,749.99; over: 53,977.00 + 35 % of 0.01
    {2024, kHead, false, "257,000.00", "53,976.9968", "53,977.0000", "53,977.0035"},
    // under: 53,977.00 + 35 % of 365,649.99; over: 181,954.50 + 37 % of 0.01
    {2024, kHead, false, "622,650.00", "181,954.4965", "181,954.5000", "181,954.5037"},
    // 2024, Step 2 checkbox, single
    // under: 0.00 + 0 % of 7,299.99; over: 0.00 + 10 % of 0.01
    {2024, kSingle, true, "7,300.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 5,799.99; over: 580.00 + 12 % of 0.01
    {2024, kSingle, true, "13,100.00", "579.9990", "580.0000", "580.0012"},
    // under: 580.00 + 12 % of 17,774.99; over: 2,713.00 + 22 % of 0.01
    {2024, kSingle, true, "30,875.00", "2,712.9988", "2,713.0000", "2,713.0022"},
    // under: 2,713.00 + 22 % of 26,687.99; over: 8,584.25 + 24 % of 0.01
    {2024, kSingle, true, "57,563.00", "8,584.3578", "8,584.2500", "8,584.2524"},
    // under: 8,584.25 + 24 % of 45,711.99; over: 19,555.25 + 32 % of 0.01
    {2024, kSingle, true, "103,275.00", "19,555.1276", "19,555.2500", "19,555.2532"},
    // under: 19,555.25 + 32 % of 25,887.99; over: 27,839.25 + 35 % of 0.01
    {2024, kSingle, true, "129,163.00", "27,839.4068", "27,839.2500", "27,839.2535"},
    // under: 27,839.25 + 35 % of 182,811.99; over: 91,823.63 + 37 % of 0.01
    {2024, kSingle, true, "311,975.00", "91,823.4465", "91,823.6300", "91,823.6337"},
    // 2024, Step 2 checkbox, jointly
    // under: 0.00 + 0 % of 14,599.99; over: 0.00 + 10 % of 0.01
    {2024, kJointly, true, "14,600.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 11,599.99; over: 1,160.00 + 12 % of 0.01
    {2024, kJointly, true, "26,200.00", "1,159.9990", "1,160.0000", "1,160.0012"},
    // under: 1,160.00 + 12 % of 35,549.99; over: 5,426.00 + 22 % of 0.01
    {2024, kJointly, true, "61,750.00", "5,425.9988", "5,426.0000", "5,426.0022"},
    // under: 5,426.00 + 22 % of 53,374.99; over: 17,168.50 + 24 % of 0.01
    {2024, kJointly, true, "115,125.00", "17,168.4978", "17,168.5000", "17,168.5024"},
    // under: 17,168.50 + 24 % of 91,424.99; over: 39,110.50 + 32 % of 0.01
    {2024, kJointly, true, "206,550.00", "39,110.4976", "39,110.5000", "39,110.5032"},
    // under: 39,110.50 + 32 % of 51,774.99; over: 55,678.50 + 35 % of 0.01
    {2024, kJointly, true, "258,325.00", "55,678.4968", "55,678.5000", "55,678.5035"},
    // under: 55,678.50 + 35 % of 121,874.99; over: 98,334.75 + 37 % of 0.01
    {2024, kJointly, true, "380,200.00", "98,334.7465", "98,334.7500", "98,334.7537"},
    // 2024, Step 2 checkbox, head
    // under: 0.00 + 0 % of 10,949.99; over: 0.00 + 10 % of 0.01
    {2024, kHead, true, "10,950.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 8,274.99; over: 827.50 + 12 % of 0.01
    {2024, kHead, true, "19,225.00", "827.4990", "827.5000", "827.5012"},
    // under: 827.50 + 12 % of 23,274.99; over: 3,620.50 + 22 % of 0.01
    {2024, kHead, true, "42,500.00", "3,620.4988", "3,620.5000", "3,620.5022"},
    // under: 3,620.50 + 22 % of 18,699.99; over: 7,734.50 + 24 % of 0.01
    {2024, kHead, true, "61,200.00", "7,734.4978", "7,734.5000", "7,734.5024"},
    // under: 7,734.50 + 24 % of 45,724.99; over: 18,708.50 + 32 % of 0.01
    {2024, kHead, true, "106,925.00", "18,708.4976", "18,708.5000", "18,708.5032"},
    // under: 18,708.50 + 32 % of 25,874.99; over: 26,988.50 + 35 % of 0.01
    {2024, kHead, true, "132,800.00", "26,988.4968", "26,988.5000", "26,988.5035"},
    // under: 26,988.50 + 35 % of 182,824.99; over: 90,977.25 + 37 % of 0.01
    {2024, kHead, true, "315,625.00", "90,977.2465", "90,977.2500", "90,977.2537"},
    // 2025, STANDARD, single
    // under: 0.00 + 0 % of 6,399.99; over: 0.00 + 10 % of 0.01
    {2025, kSingle, false, "6,400.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 11,924.99; over: 1,192.50 + 12 % of 0.01
    {2025, kSingle, false, "18,325.00", "1,192.4990", "1,192.5000", "1,192.5012"},
    // under: 1,192.50 + 12 % of 36,549.99; over: 5,578.50 + 22 % of 0.01
    {2025, kSingle, false, "54,875.00", "5,578.4988", "5,578.5000", "5,578.5022"},
    // under: 5,578.50 + 22 % of 54,874.99; over: 17,651.00 + 24 % of 0.01
    {2025, kSingle, false, "109,750.00", "17,650.9978", "17,651.0000", "17,651.0024"},
    // under: 17,651.00 + 24 % of 93,949.99; over: 40,199.00 + 32 % of 0.01
    {2025, kSingle, false, "203,700.00", "40,198.9976", "40,199.0000", "40,199.0032"},
    // under: 40,199.00 + 32 % of 53,224.99; over: 57,231.00 + 35 % of 0.01
    {2025, kSingle, false, "256,925.00", "57,230.9968", "57,231.0000", "57,231.0035"},
    // under: 57,231.00 + 35 % of 375,824.99; over: 188,769.75 + 37 % of 0.01
    {2025, kSingle, false, "632,750.00", "188,769.7465", "188,769.7500", "188,769.7537"},
    // 2025, STANDARD, jointly
    // under: 0.00 + 0 % of 17,099.99; over: 0.00 + 10 % of 0.01
    {2025, kJointly, false, "17,100.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 23,849.99; over: 2,385.00 + 12 % of 0.01
    {2025, kJointly, false, "40,950.00", "2,384.9990", "2,385.0000", "2,385.0012"},
    // under: 2,385.00 + 12 % of 73,099.99; over: 11,157.00 + 22 % of 0.01
    {2025, kJointly, false, "114,050.00", "11,156.9988", "11,157.0000", "11,157.0022"},
    // under: 11,157.00 + 22 % of 109,749.99; over: 35,302.00 + 24 % of 0.01
    {2025, kJointly, false, "223,800.00", "35,301.9978", "35,302.0000", "35,302.0024"},
    // under: 35,302.00 + 24 % of 187,899.99; over: 80,398.00 + 32 % of 0.01
    {2025, kJointly, false, "411,700.00", "80,397.9976", "80,398.0000", "80,398.0032"},
    // under: 80,398.00 + 32 % of 106,449.99; over: 114,462.00 + 35 % of 0.01
    {2025, kJointly, false, "518,150.00", "114,461.9968", "114,462.0000", "114,462.0035"},
    // under: 114,462.00 + 35 % of 250,549.99; over: 202,154.50 + 37 % of 0.01
    {2025, kJointly, false, "768,700.00", "202,154.4965", "202,154.5000", "202,154.5037"},
    // 2025, STANDARD, head
    // under: 0.00 + 0 % of 13,899.99; over: 0.00 + 10 % of 0.01
    {2025, kHead, false, "13,900.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 16,999.99; over: 1,700.00 + 12 % of 0.01
    {2025, kHead, false, "30,900.00", "1,699.9990", "1,700.0000", "1,700.0012"},
    // under: 1,700.00 + 12 % of 47,849.99; over: 7,442.00 + 22 % of 0.01
    {2025, kHead, false, "78,750.00", "7,441.9988", "7,442.0000", "7,442.0022"},
    // under: 7,442.00 + 22 % of 38,499.99; over: 15,912.00 + 24 % of 0.01
    {2025, kHead, false, "117,250.00", "15,911.9978", "15,912.0000", "15,912.0024"},
    // under: 15,912.00 + 24 % of 93,949.99; over: 38,460.00 + 32 % of 0.01
    {2025, kHead, false, "211,200.00", "38,459.9976", "38,460.0000", "38,460.0032"},
    // under: 38,460.00 + 32 % of 53,199.99; over: 55,484.00 + 35 % of 0.01
    {2025, kHead, false, "264,400.00", "55,483.9968", "55,484.0000", "55,484.0035"},
    // under: 55,484.00 + 35 % of 375,849.99; over: 187,031.50 + 37 % of 0.01
    {2025, kHead, false, "640,250.00", "187,031.4965", "187,031.5000", "187,031.5037"},
    // 2025, Step 2 checkbox, single
    // under: 0.00 + 0 % of 7,499.99; over: 0.00 + 10 % of 0.01
    {2025, kSingle, true, "7,500.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 5,962.99; over: 596.25 + 12 % of 0.01
    {2025, kSingle, true, "13,463.00", "596.2990", "596.2500", "596.2512"},
    // under: 596.25 + 12 % of 18,274.99; over: 2,789.25 + 22 % of 0.01
    {2025, kSingle, true, "31,738.00", "2,789.2488", "2,789.2500", "2,789.2522"},
    // under: 2,789.25 + 22 % of 27,436.99; over: 8,825.50 + 24 % of 0.01
    {2025, kSingle, true, "59,175.00", "8,825.3878", "8,825.5000", "8,825.5024"},
    // under: 8,825.50 + 24 % of 46,974.99; over: 20,099.50 + 32 % of 0.01
    {2025, kSingle, true, "106,150.00", "20,099.4976", "20,099.5000", "20,099.5032"},
    // under: 20,099.50 + 32 % of 26,612.99; over: 28,615.50 + 35 % of 0.01
    {2025, kSingle, true, "132,763.00", "28,615.6568", "28,615.5000", "28,615.5035"},
    // under: 28,615.50 + 35 % of 187,911.99; over: 94,384.88 + 37 % of 0.01
    {2025, kSingle, true, "320,675.00", "94,384.6965", "94,384.8800", "94,384.8837"},
    // 2025, Step 2 checkbox, jointly
    // under: 0.00 + 0 % of 14,999.99; over: 0.00 + 10 % of 0.01
    {2025, kJointly, true, "15,000.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 11,924.99; over: 1,192.50 + 12 % of 0.01
    {2025, kJointly, true, "26,925.00", "1,192.4990", "1,192.5000", "1,192.5012"},
    // under: 1,192.50 + 12 % of 36,549.99; over: 5,578.50 + 22 % of 0.01
    {2025, kJointly, true, "63,475.00", "5,578.4988", "5,578.5000", "5,578.5022"},
    // under: 5,578.50 + 22 % of 54,874.99; over: 17,651.00 + 24 % of 0.01
    {2025, kJointly, true, "118,350.00", "17,650.9978", "17,651.0000", "17,651.0024"},
    // under: 17,651.00 + 24 % of 93,949.99; over: 40,199.00 + 32 % of 0.01
    {2025, kJointly, true, "212,300.00", "40,198.9976", "40,199.0000", "40,199.0032"},
    // under: 40,199.00 + 32 % of 53,224.99; over: 57,231.00 + 35 % of 0.01
    {2025, kJointly, true, "265,525.00", "57,230.9968", "57,231.0000", "57,231.0035"},
    // under: 57,231.00 + 35 % of 125,274.99; over: 101,077.25 + 37 % of 0.01
    {2025, kJointly, true, "390,800.00", "101,077.2465", "101,077.2500", "101,077.2537"},
    // 2025, Step 2 checkbox, head
    // under: 0.00 + 0 % of 11,249.99; over: 0.00 + 10 % of 0.01
    {2025, kHead, true, "11,250.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 8,499.99; over: 850.00 + 12 % of 0.01
    {2025, kHead, true, "19,750.00", "849.9990", "850.0000", "850.0012"},
    // under: 850.00 + 12 % of 23,924.99; over: 3,721.00 + 22 % of 0.01
    {2025, kHead, true, "43,675.00", "3,720.9988", "3,721.0000", "3,721.0022"},
    // under: 3,721.00 + 22 % of 19,249.99; over: 7,956.00 + 24 % of 0.01
    {2025, kHead, true, "62,925.00", "7,955.9978", "7,956.0000", "7,956.0024"},
    // under: 7,956.00 + 24 % of 46,974.99; over: 19,230.00 + 32 % of 0.01
    {2025, kHead, true, "109,900.00", "19,229.9976", "19,230.0000", "19,230.0032"},
    // under: 19,230.00 + 32 % of 26,599.99; over: 27,742.00 + 35 % of 0.01
    {2025, kHead, true, "136,500.00", "27,741.9968", "27,742.0000", "27,742.0035"},
    // under: 27,742.00 + 35 % of 187,924.99; over: 93,515.75 + 37 % of 0.01
    {2025, kHead, true, "324,425.00", "93,515.7465", "93,515.7500", "93,515.7537"},
    // 2026, STANDARD, single
    // under: 0.00 + 0 % of 7,499.99; over: 0.00 + 10 % of 0.01
    {2026, kSingle, false, "7,500.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 12,399.99; over: 1,240.00 + 12 % of 0.01
    {2026, kSingle, false, "19,900.00", "1,239.9990", "1,240.0000", "1,240.0012"},
    // under: 1,240.00 + 12 % of 37,999.99; over: 5,800.00 + 22 % of 0.01
    {2026, kSingle, false, "57,900.00", "5,799.9988", "5,800.0000", "5,800.0022"},
    // under: 5,800.00 + 22 % of 55,299.99; over: 17,966.00 + 24 % of 0.01
    {2026, kSingle, false, "113,200.00", "17,965.9978", "17,966.0000", "17,966.0024"},
    // under: 17,966.00 + 24 % of 96,074.99; over: 41,024.00 + 32 % of 0.01
    {2026, kSingle, false, "209,275.00", "41,023.9976", "41,024.0000", "41,024.0032"},
    // under: 41,024.00 + 32 % of 54,449.99; over: 58,448.00 + 35 % of 0.01
    {2026, kSingle, false, "263,725.00", "58,447.9968", "58,448.0000", "58,448.0035"},
    // under: 58,448.00 + 35 % of 384,374.99; over: 192,979.25 + 37 % of 0.01
    {2026, kSingle, false, "648,100.00", "192,979.2465", "192,979.2500", "192,979.2537"},
    // 2026, STANDARD, jointly
    // under: 0.00 + 0 % of 19,299.99; over: 0.00 + 10 % of 0.01
    {2026, kJointly, false, "19,300.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 24,799.99; over: 2,480.00 + 12 % of 0.01
    {2026, kJointly, false, "44,100.00", "2,479.9990", "2,480.0000", "2,480.0012"},
    // under: 2,480.00 + 12 % of 75,999.99; over: 11,600.00 + 22 % of 0.01
    {2026, kJointly, false, "120,100.00", "11,599.9988", "11,600.0000", "11,600.0022"},
    // under: 11,600.00 + 22 % of 110,599.99; over: 35,932.00 + 24 % of 0.01
    {2026, kJointly, false, "230,700.00", "35,931.9978", "35,932.0000", "35,932.0024"},
    // under: 35,932.00 + 24 % of 192,149.99; over: 82,048.00 + 32 % of 0.01
    {2026, kJointly, false, "422,850.00", "82,047.9976", "82,048.0000", "82,048.0032"},
    // under: 82,048.00 + 32 % of 108,899.99; over: 116,896.00 + 35 % of 0.01
    {2026, kJointly, false, "531,750.00", "116,895.9968", "116,896.0000", "116,896.0035"},
    // under: 116,896.00 + 35 % of 256,249.99; over: 206,583.50 + 37 % of 0.01
    {2026, kJointly, false, "788,000.00", "206,583.4965", "206,583.5000", "206,583.5037"},
    // 2026, STANDARD, head
    // under: 0.00 + 0 % of 15,549.99; over: 0.00 + 10 % of 0.01
    {2026, kHead, false, "15,550.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 17,699.99; over: 1,770.00 + 12 % of 0.01
    {2026, kHead, false, "33,250.00", "1,769.9990", "1,770.0000", "1,770.0012"},
    // under: 1,770.00 + 12 % of 49,749.99; over: 7,740.00 + 22 % of 0.01
    {2026, kHead, false, "83,000.00", "7,739.9988", "7,740.0000", "7,740.0022"},
    // under: 7,740.00 + 22 % of 38,249.99; over: 16,155.00 + 24 % of 0.01
    {2026, kHead, false, "121,250.00", "16,154.9978", "16,155.0000", "16,155.0024"},
    // under: 16,155.00 + 24 % of 96,049.99; over: 39,207.00 + 32 % of 0.01
    {2026, kHead, false, "217,300.00", "39,206.9976", "39,207.0000", "39,207.0032"},
    // under: 39,207.00 + 32 % of 54,449.99; over: 56,631.00 + 35 % of 0.01
    {2026, kHead, false, "271,750.00", "56,630.9968", "56,631.0000", "56,631.0035"},
    // under: 56,631.00 + 35 % of 384,399.99; over: 191,171.00 + 37 % of 0.01
    {2026, kHead, false, "656,150.00", "191,170.9965", "191,171.0000", "191,171.0037"},
    // 2026, Step 2 checkbox, single
    // under: 0.00 + 0 % of 8,049.99; over: 0.00 + 10 % of 0.01
    {2026, kSingle, true, "8,050.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 6,199.99; over: 620.00 + 12 % of 0.01
    {2026, kSingle, true, "14,250.00", "619.9990", "620.0000", "620.0012"},
    // under: 620.00 + 12 % of 18,999.99; over: 2,900.00 + 22 % of 0.01
    {2026, kSingle, true, "33,250.00", "2,899.9988", "2,900.0000", "2,900.0022"},
    // under: 2,900.00 + 22 % of 27,649.99; over: 8,983.00 + 24 % of 0.01
    {2026, kSingle, true, "60,900.00", "8,982.9978", "8,983.0000", "8,983.0024"},
    // under: 8,983.00 + 24 % of 48,037.99; over: 20,512.00 + 32 % of 0.01
    {2026, kSingle, true, "108,938.00", "20,512.1176", "20,512.0000", "20,512.0032"},
    // under: 20,512.00 + 32 % of 27,224.99; over: 29,224.00 + 35 % of 0.01
    {2026, kSingle, true, "136,163.00", "29,223.9968", "29,224.0000", "29,224.0035"},
    // under: 29,224.00 + 35 % of 192,186.99; over: 96,489.63 + 37 % of 0.01
    {2026, kSingle, true, "328,350.00", "96,489.4465", "96,489.6300", "96,489.6337"},
    // 2026, Step 2 checkbox, jointly
    // under: 0.00 + 0 % of 16,099.99; over: 0.00 + 10 % of 0.01
    {2026, kJointly, true, "16,100.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 12,399.99; over: 1,240.00 + 12 % of 0.01
    {2026, kJointly, true, "28,500.00", "1,239.9990", "1,240.0000", "1,240.0012"},
    // under: 1,240.00 + 12 % of 37,999.99; over: 5,800.00 + 22 % of 0.01
    {2026, kJointly, true, "66,500.00", "5,799.9988", "5,800.0000", "5,800.0022"},
    // under: 5,800.00 + 22 % of 55,299.99; over: 17,966.00 + 24 % of 0.01
    {2026, kJointly, true, "121,800.00", "17,965.9978", "17,966.0000", "17,966.0024"},
    // under: 17,966.00 + 24 % of 96,074.99; over: 41,024.00 + 32 % of 0.01
    {2026, kJointly, true, "217,875.00", "41,023.9976", "41,024.0000", "41,024.0032"},
    // under: 41,024.00 + 32 % of 54,449.99; over: 58,448.00 + 35 % of 0.01
    {2026, kJointly, true, "272,325.00", "58,447.9968", "58,448.0000", "58,448.0035"},
    // under: 58,448.00 + 35 % of 128,124.99; over: 103,291.75 + 37 % of 0.01
    {2026, kJointly, true, "400,450.00", "103,291.7465", "103,291.7500", "103,291.7537"},
    // 2026, Step 2 checkbox, head
    // under: 0.00 + 0 % of 12,074.99; over: 0.00 + 10 % of 0.01
    {2026, kHead, true, "12,075.00", "0.0000", "0.0000", "0.0010"},
    // under: 0.00 + 10 % of 8,849.99; over: 885.00 + 12 % of 0.01
    {2026, kHead, true, "20,925.00", "884.9990", "885.0000", "885.0012"},
    // under: 885.00 + 12 % of 24,874.99; over: 3,870.00 + 22 % of 0.01
    {2026, kHead, true, "45,800.00", "3,869.9988", "3,870.0000", "3,870.0022"},
    // under: 3,870.00 + 22 % of 19,124.99; over: 8,077.50 + 24 % of 0.01
    {2026, kHead, true, "64,925.00", "8,077.4978", "8,077.5000", "8,077.5024"},
    // under: 8,077.50 + 24 % of 48,024.99; over: 19,603.50 + 32 % of 0.01
    {2026, kHead, true, "112,950.00", "19,603.4976", "19,603.5000", "19,603.5032"},
    // under: 19,603.50 + 32 % of 27,224.99; over: 28,315.50 + 35 % of 0.01
    {2026, kHead, true, "140,175.00", "28,315.4968", "28,315.5000", "28,315.5035"},
    // under: 28,315.50 + 35 % of 192,199.99; over: 95,585.50 + 37 % of 0.01
    {2026, kHead, true, "332,375.00", "95,585.4965", "95,585.5000", "95,585.5037"},
};

TEST(Worksheet1A, EveryRowBoundaryOfEveryTable)
{
    for (const Boundary& b : kBoundaries) {
        const WithholdingTables& tables = Tables(b.year);
        const Cents atLeast = Digits(b.atLeast);
        const struct { Cents adjusted; const char* line2g; } sides[] = {
            {atLeast - 1, b.under}, {atLeast, b.on}, {atLeast + 1, b.over}};
        int rows[3];
        for (int side = 0; side < 3; side++) {
            SCOPED_TRACE(std::to_string(b.year) + " " + std::to_string(static_cast<int>(b.status)) +
                         (b.step2 ? " Step 2 checked" : " Step 2 not checked") + " at " + b.atLeast +
                         " side " + std::to_string(side));
            const Annualised a = FormWithAdjustedWage(sides[side].adjusted, b.status, b.step2, tables);
            const Worksheet1A sheet = WorkWorksheet1A(a.wages, a.w4, PayFrequency::Monthly, tables);
            ASSERT_EQ(sheet.adjustedAnnualWage, sides[side].adjusted);
            EXPECT_EQ(sheet.line2g, Digits(sides[side].line2g));
            rows[side] = sheet.row;
        }
        EXPECT_EQ(rows[0] + 1, rows[1]) << b.year << " " << b.atLeast;
        EXPECT_EQ(rows[1], rows[2]) << b.year << " " << b.atLeast;
    }
}

// The worksheet line by line on whole payments, each figure worked by hand.
TEST(Worksheet1A, PaymentsWorkedByHand)
{
    const struct {
        const char* what;
        int year;
        PayFrequency frequency;
        Cents wages;
        FormW4 w4;
        Cents line1c, adjusted, line2h, amount;
    } cases[] = {
        // The computed examples of the reference, 1, 2, 3 and 5.
        // 1000 x 26 = 26,000; - 8,600 = 17,400; 10 % of (17,400 - 7,500) = 990.00; / 26 = 38.0769.
        {"2026 single, every two weeks", 2026, PayFrequency::EveryTwoWeeks, 1'000'00, {},
         26'000'00, 17'400'00, 38'08, 38'08},
        // 2000 x 26 = 52,000; - 12,900 = 39,100; 10 % of 19,800 = 1,980.00; / 26 = 76.15;
        // credits 4,000 / 26 = 153.85 take it all.
        {"2026 married filing jointly with credits", 2026, PayFrequency::EveryTwoWeeks, 2'000'00,
         {kJointly, false, 4'000'00, 0, 0, 0}, 52'000'00, 39'100'00, 76'15, 0},
        // 800 x 52 = 41,600, no line 1g; 885 + 12 % of (41,600 - 20,925) = 3,366.00; / 52 = 64.7308.
        {"2026 head of household, Step 2 checked, weekly", 2026, PayFrequency::Weekly, 800'00,
         {kHead, true, 0, 0, 0, 0}, 41'600'00, 41'600'00, 64'73, 64'73},
        // 3000 x 24 = 72,000; - 12,900 = 59,100; 2,385 + 12 % of 18,150 = 4,563.00; / 24 = 190.125,
        // half a cent, rounded up.
        {"2025 married filing jointly, twice a month", 2025, PayFrequency::TwiceAMonth, 3'000'00,
         {kJointly, false, 0, 0, 0, 0}, 72'000'00, 59'100'00, 190'13, 190'13},
        // 2026, weekly, the employee of the real window: 900 x 52 = 46,800; - 8,600 = 38,200;
        // 1,240 + 12 % of (38,200 - 19,900) = 3,436.00; / 52 = 66.0769 = 66.08; credits
        // 500 / 52 = 9.6154: 66.08 - 9.6154 = 56.4646 = 56.46; plus 4(c) 10.00 = 66.46.
        {"2026 single, weekly, credits and extra", 2026, PayFrequency::Weekly, 900'00,
         {kSingle, false, 500'00, 0, 0, 10'00}, 46'800'00, 38'200'00, 66'08, 66'46},
        // 4(a) and 4(b): 2,500 x 12 = 30,000; + 6,000 = 36,000; - (3,000 + 8,600) = 24,400;
        // 2025 single: 1,192.50 + 12 % of (24,400 - 18,325) = 1,921.50; / 12 = 160.125 = 160.13.
        {"2025 single, monthly, other income and deductions", 2025, PayFrequency::Monthly, 2'500'00,
         {kSingle, false, 0, 6'000'00, 3'000'00, 0}, 30'000'00, 24'400'00, 160'13, 160'13},
        // Daily, 260 a year: 150 x 260 = 39,000; - 12,900 = 26,100; 2024 jointly: 10 % of
        // (26,100 - 16,300) = 980.00; / 260 = 3.7692 = 3.77.
        {"2024 married filing jointly, daily", 2024, PayFrequency::Daily, 150'00,
         {kJointly, false, 0, 0, 0, 0}, 39'000'00, 26'100'00, 3'77, 3'77},
        // Deductions above the wages: line 1i is 0, only the extra 25.00 is withheld.
        {"deductions above the wages", 2026, PayFrequency::Weekly, 300'00,
         {kSingle, false, 0, 0, 20'000'00, 25'00}, 15'600'00, 0, 0, 25'00},
        // 20,000 x 12 = 240,000, no line 1g with the box checked; 2026 single checkbox row
        // from 136,163: 29,224 + 35 % of 103,837 = 65,566.95; / 12 = 5,463.9125 = 5,463.91.
        {"2026 single, Step 2 checked, a high monthly wage", 2026, PayFrequency::Monthly, 20'000'00,
         {kSingle, true, 0, 0, 0, 0}, 240'000'00, 240'000'00, 5'463'91, 5'463'91},
        // The extra withholding cannot take more than the wages: 40.00 paid, 50.00 extra asked.
        {"extra withholding above the wages", 2026, PayFrequency::Weekly, 40'00,
         {kSingle, false, 0, 0, 0, 50'00}, 2'080'00, 0, 0, 40'00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Worksheet1A sheet = WorkWorksheet1A(c.wages, c.w4, c.frequency, Tables(c.year));
        EXPECT_EQ(sheet.line1c, c.line1c);
        EXPECT_EQ(sheet.adjustedAnnualWage, c.adjusted);
        EXPECT_EQ(sheet.line2h, c.line2h);
        EXPECT_EQ(sheet.amount, c.amount);
    }
}

// Line 3b is not rounded on its own: 2h less 3b is rounded once, at line 4b. 2025 married
// filing jointly, 3,000 twice a month: line 2h 190.13 (as above). Credits 3,003 / 24 =
// 125.125: 190.13 - 125.125 = 65.005, rounded up to 65.01 (rounding 3b first to 125.13 would
// give 65.00).
TEST(Worksheet1A, CreditsAreRoundedOnceWithTheTentativeAmount)
{
    FormW4 w4;
    w4.filingStatus = kJointly;
    w4.step3Credits = 3'003'00;
    EXPECT_EQ(WorkWorksheet1A(3'000'00, w4, PayFrequency::TwiceAMonth, Tables(2025)).amount, 65'01);
}

// A damaged or crafted file may hold any figure: the worksheet stays within its arithmetic
// and never withholds more than the wages.
TEST(Worksheet1A, FiguresNoFieldTakes)
{
    const WithholdingTables& tables = Tables(2026);
    const Cents huge = INT64_MAX;
    FormW4 w4{static_cast<FilingStatus>(7), false, huge, huge, 0, huge};
    for (Cents wages : {Cents{1}, Cents{80'000}, huge}) {
        const Worksheet1A sheet = WorkWorksheet1A(wages, w4, static_cast<PayFrequency>(9), tables);
        EXPECT_LE(sheet.amount, wages);
        EXPECT_GE(sheet.amount, 0);
    }
    w4 = {kSingle, true, 0, 0, huge, -5'00};
    // Each amount is held at the largest a field takes, 999,999,999,999,999 cents: 1c is 260 of
    // them, 4(b) one, and no line 1g with the Step 2 box checked.
    EXPECT_EQ(WorkWorksheet1A(huge, w4, PayFrequency::Daily, tables).adjustedAnnualWage, 999'999'999'999'999 * 259);
    const FormW4Before2020 old{static_cast<MaritalStatus>(5), INT32_MAX, huge};
    EXPECT_EQ(WorkWorksheet1A(500'00, old, PayFrequency::Weekly, tables).amount, 500'00);
}

TEST(Worksheet1A, FormsFrom2019OrEarlier)
{
    const struct {
        const char* what;
        int year;
        PayFrequency frequency;
        Cents wages;
        FormW4Before2020 w4;
        Cents adjusted, line2h, amount;
    } cases[] = {
        // The reference's example 4 (the nonresident alien's wages with the Table 1 amount
        // added, 505.80): 505.80 x 52 = 26,301.60; - 1 x 4,300 = 22,001.60; 1,192.50 + 12 % of
        // (22,001.60 - 18,325) = 1,633.692; / 52 = 31.4171 = 31.42.
        {"2025 single, one allowance, weekly", 2025, PayFrequency::Weekly, 505'80,
         {MaritalStatus::Single, 1, 0}, 22'001'60, 31'42, 31'42},
        // Married uses the jointly table and no line 1g: 2,000 x 26 = 52,000; - 3 x 4,300 =
        // 39,100; 2026: 10 % of (39,100 - 19,300) = 1,980.00; / 26 = 76.15; plus line 6, 5.00.
        {"2026 married, three allowances, extra", 2026, PayFrequency::EveryTwoWeeks, 2'000'00,
         {MaritalStatus::Married, 3, 5'00}, 39'100'00, 76'15, 81'15},
        // Married at the single rate: the single table. 2,000 x 26 = 52,000; - 3 x 4,300 =
        // 39,100; 2026 single: 1,240 + 12 % of (39,100 - 19,900) = 3,544.00; / 26 = 136.3077.
        {"2026 married at the single rate", 2026, PayFrequency::EveryTwoWeeks, 2'000'00,
         {MaritalStatus::MarriedAtSingleRate, 3, 0}, 39'100'00, 136'31, 136'31},
        // More allowances than wages: nothing.
        {"allowances above the wages", 2025, PayFrequency::Monthly, 1'000'00,
         {MaritalStatus::Single, 4, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Worksheet1A sheet = WorkWorksheet1A(c.wages, c.w4, c.frequency, Tables(c.year));
        EXPECT_EQ(sheet.adjustedAnnualWage, c.adjusted);
        EXPECT_EQ(sheet.line2h, c.line2h);
        EXPECT_EQ(sheet.amount, c.amount);
    }
}

TEST(FederalWithholding, EachMethod)
{
    WithholdingSetup setup;
    setup.frequency = PayFrequency::EveryTwoWeeks;
    // A flat rate is the rate times the gross, to the cent: 10 % of 1,234.55 = 123.455 = 123.46.
    EXPECT_EQ(FederalWithholdingFor(1'234'55, 0.1, setup, 2027).amount, 123'46);
    setup.method = WithholdingMethod::None;
    EXPECT_EQ(FederalWithholdingFor(1'234'55, 0.1, setup, 2026).amount, 0);
    setup.method = WithholdingMethod::FormW4From2020;
    // The reference's example 1; the flat rate is not used.
    EXPECT_EQ(FederalWithholdingFor(1'000'00, 0.1, setup, 2026).amount, 38'08);
    // A correction (a negative gross) withholds nothing.
    EXPECT_EQ(FederalWithholdingFor(-500'00, 0.1, setup, 2026).amount, 0);
    setup.method = WithholdingMethod::FormW4Before2020;
    // Single, no allowances: 26,000 - 0; 2026: 1,240 + 12 % of 6,100 = 1,972.00; / 26 = 75.846.
    EXPECT_EQ(FederalWithholdingFor(1'000'00, 0.1, setup, 2026).amount, 75'85);
}

TEST(FederalWithholding, AYearWithoutTablesHasNoFormW4Method)
{
    for (WithholdingMethod method : {WithholdingMethod::FormW4From2020, WithholdingMethod::FormW4Before2020}) {
        WithholdingSetup setup;
        setup.method = method;
        const FederalWithholding result = FederalWithholdingFor(1'000'00, 0.1, setup, 2027);
        EXPECT_FALSE(result.amount.has_value());
        EXPECT_EQ(result.unavailable, "The 2027 withholding tables are not known to this version");
        EXPECT_EQ(WithholdingUnavailableReason(method, 2023),
                  "The 2023 withholding tables are not known to this version");
        EXPECT_FALSE(FederalWithholdingFor(1'000'00, 0.1, setup, 0).amount.has_value());
        EXPECT_FALSE(WithholdingUnavailableReason(method, 0).empty());
        EXPECT_EQ(WithholdingUnavailableReason(method, 2026), "");
    }
    EXPECT_EQ(WithholdingUnavailableReason(WithholdingMethod::FlatRate, 2027), "");
    EXPECT_EQ(WithholdingUnavailableReason(WithholdingMethod::None, 2027), "");
}

TEST(FederalWithholding, Summary)
{
    WithholdingSetup setup;
    EXPECT_EQ(WithholdingSummary(setup, 0.125), "Federal withholding: a flat rate of 12.5 %");
    setup.method = WithholdingMethod::None;
    EXPECT_EQ(WithholdingSummary(setup, 0.125), "Federal withholding: none");
    setup.method = WithholdingMethod::FormW4From2020;
    EXPECT_EQ(WithholdingSummary(setup, 0.125), "Federal withholding: Form W-4, single, Step 2 not checked");
    setup.w4 = {kJointly, true, 4'000'00, 0, 0, 10'00};
    EXPECT_EQ(WithholdingSummary(setup, 0),
              "Federal withholding: Form W-4, married filing jointly, Step 2 checked, credits $4,000.00 a "
              "year, extra $10.00 a pay period");
    setup.method = WithholdingMethod::FormW4Before2020;
    setup.w4Before2020 = {MaritalStatus::Married, 1, 0};
    EXPECT_EQ(WithholdingSummary(setup, 0), "Federal withholding: Form W-4 of 2019 or earlier, married, 1 allowance");
}

TEST(FederalWithholding, PayPeriodsOfTable3)
{
    EXPECT_EQ(PayPeriodsPerYear(PayFrequency::Weekly), 52);
    EXPECT_EQ(PayPeriodsPerYear(PayFrequency::EveryTwoWeeks), 26);
    EXPECT_EQ(PayPeriodsPerYear(PayFrequency::TwiceAMonth), 24);
    EXPECT_EQ(PayPeriodsPerYear(PayFrequency::Monthly), 12);
    EXPECT_EQ(PayPeriodsPerYear(PayFrequency::Daily), 260);
}

} // namespace
