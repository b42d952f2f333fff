// The Annual Percentage Method tables of IRS Publication 15-T, one block a year, as the
// publication prints them: column A in whole dollars, column C in cents, column D in whole
// percent; column B is the next row's column A and column E equals column A in every row.
// Each block names the edition it is taken from and how far it can be trusted. A year without
// a block has no Form W-4 method.
#include "payroll/withholding.h"

namespace {

// In each schedule the statuses are in the order of FilingStatus: single or married filing
// separately, married filing jointly, head of household. After the schedules: line 1g for
// married filing jointly and for every other status, then the amount of one allowance.
constexpr WithholdingTables kTables[] = {
    // 2024. Publication 15-T (2024), 2024 Percentage Method Tables for Automated Payroll
    // Systems: the publication itself was not at hand; the rows are two secondary copies that
    // agree on every row, each rebuilt from Rev. Proc. 2023-34's brackets and standard
    // deductions (pub15t-percentage-method.md, section 2, 2024, sources S6 and S12). Line 1g
    // and the allowance amount are secondary too (S12, S14).
    {2024,
     // STANDARD Withholding Rate Schedules
     {
         // single or married filing separately
         {{0, 0, 0}, {6'000'00, 0, 10}, {17'600'00, 1'160'00, 12}, {53'150'00, 5'426'00, 22},
          {106'525'00, 17'168'50, 24}, {197'950'00, 39'110'50, 32},
          {249'725'00, 55'678'50, 35}, {615'350'00, 183'647'25, 37}},
         // married filing jointly
         {{0, 0, 0}, {16'300'00, 0, 10}, {39'500'00, 2'320'00, 12}, {110'600'00, 10'852'00, 22},
          {217'350'00, 34'337'00, 24}, {400'200'00, 78'221'00, 32},
          {503'750'00, 111'357'00, 35}, {747'500'00, 196'669'50, 37}},
         // head of household
         {{0, 0, 0}, {13'300'00, 0, 10}, {29'850'00, 1'655'00, 12}, {76'400'00, 7'241'00, 22},
          {113'800'00, 15'469'00, 24}, {205'250'00, 37'417'00, 32},
          {257'000'00, 53'977'00, 35}, {622'650'00, 181'954'50, 37}},
     },
     // Form W-4, Step 2, Checkbox, Withholding Rate Schedules
     {
         // single or married filing separately
         {{0, 0, 0}, {7'300'00, 0, 10}, {13'100'00, 580'00, 12}, {30'875'00, 2'713'00, 22},
          {57'563'00, 8'584'25, 24}, {103'275'00, 19'555'25, 32},
          {129'163'00, 27'839'25, 35}, {311'975'00, 91'823'63, 37}},
         // married filing jointly
         {{0, 0, 0}, {14'600'00, 0, 10}, {26'200'00, 1'160'00, 12}, {61'750'00, 5'426'00, 22},
          {115'125'00, 17'168'50, 24}, {206'550'00, 39'110'50, 32},
          {258'325'00, 55'678'50, 35}, {380'200'00, 98'334'75, 37}},
         // head of household
         {{0, 0, 0}, {10'950'00, 0, 10}, {19'225'00, 827'50, 12}, {42'500'00, 3'620'50, 22},
          {61'200'00, 7'734'50, 24}, {106'925'00, 18'708'50, 32},
          {132'800'00, 26'988'50, 35}, {315'625'00, 90'977'25, 37}},
     },
     12'900'00, 8'600'00, 4'300'00},
    // 2025. Publication 15-T (2025), Federal Income Tax Withholding Methods, Cat. No. 32112B,
    // dated December 9, 2024: page 11, 2025 Percentage Method Tables for Automated Payroll
    // Systems; lines 1g and 1k of Worksheet 1A, pages 9 to 11 (official text, read in a copy of
    // the publication: pub15t-percentage-method.md, sections 1 and 2, source S1).
    {2025,
     // STANDARD Withholding Rate Schedules
     {
         // single or married filing separately
         {{0, 0, 0}, {6'400'00, 0, 10}, {18'325'00, 1'192'50, 12}, {54'875'00, 5'578'50, 22},
          {109'750'00, 17'651'00, 24}, {203'700'00, 40'199'00, 32},
          {256'925'00, 57'231'00, 35}, {632'750'00, 188'769'75, 37}},
         // married filing jointly
         {{0, 0, 0}, {17'100'00, 0, 10}, {40'950'00, 2'385'00, 12}, {114'050'00, 11'157'00, 22},
          {223'800'00, 35'302'00, 24}, {411'700'00, 80'398'00, 32},
          {518'150'00, 114'462'00, 35}, {768'700'00, 202'154'50, 37}},
         // head of household
         {{0, 0, 0}, {13'900'00, 0, 10}, {30'900'00, 1'700'00, 12}, {78'750'00, 7'442'00, 22},
          {117'250'00, 15'912'00, 24}, {211'200'00, 38'460'00, 32},
          {264'400'00, 55'484'00, 35}, {640'250'00, 187'031'50, 37}},
     },
     // Form W-4, Step 2, Checkbox, Withholding Rate Schedules
     {
         // single or married filing separately
         {{0, 0, 0}, {7'500'00, 0, 10}, {13'463'00, 596'25, 12}, {31'738'00, 2'789'25, 22},
          {59'175'00, 8'825'50, 24}, {106'150'00, 20'099'50, 32},
          {132'763'00, 28'615'50, 35}, {320'675'00, 94'384'88, 37}},
         // married filing jointly
         {{0, 0, 0}, {15'000'00, 0, 10}, {26'925'00, 1'192'50, 12}, {63'475'00, 5'578'50, 22},
          {118'350'00, 17'651'00, 24}, {212'300'00, 40'199'00, 32},
          {265'525'00, 57'231'00, 35}, {390'800'00, 101'077'25, 37}},
         // head of household
         {{0, 0, 0}, {11'250'00, 0, 10}, {19'750'00, 850'00, 12}, {43'675'00, 3'721'00, 22},
          {62'925'00, 7'956'00, 24}, {109'900'00, 19'230'00, 32},
          {136'500'00, 27'742'00, 35}, {324'425'00, 93'515'75, 37}},
     },
     12'900'00, 8'600'00, 4'300'00},
    // 2026. Publication 15-T (2026), dated December 3, 2025: page 12, 2026 Percentage Method
    // Tables for Automated Payroll Systems; Worksheet 1A line 1g and Table 3 on page 10. The
    // publication itself was not at hand: four secondary transcriptions agree on every row and
    // each row was rebuilt from Rev. Proc. 2025-32 (pub15t-percentage-method.md, section 2,
    // 2026, sources S8 to S11; line 1g and the allowance amount S8, S15, S16).
    {2026,
     // STANDARD Withholding Rate Schedules
     {
         // single or married filing separately
         {{0, 0, 0}, {7'500'00, 0, 10}, {19'900'00, 1'240'00, 12}, {57'900'00, 5'800'00, 22},
          {113'200'00, 17'966'00, 24}, {209'275'00, 41'024'00, 32},
          {263'725'00, 58'448'00, 35}, {648'100'00, 192'979'25, 37}},
         // married filing jointly
         {{0, 0, 0}, {19'300'00, 0, 10}, {44'100'00, 2'480'00, 12}, {120'100'00, 11'600'00, 22},
          {230'700'00, 35'932'00, 24}, {422'850'00, 82'048'00, 32},
          {531'750'00, 116'896'00, 35}, {788'000'00, 206'583'50, 37}},
         // head of household
         {{0, 0, 0}, {15'550'00, 0, 10}, {33'250'00, 1'770'00, 12}, {83'000'00, 7'740'00, 22},
          {121'250'00, 16'155'00, 24}, {217'300'00, 39'207'00, 32},
          {271'750'00, 56'631'00, 35}, {656'150'00, 191'171'00, 37}},
     },
     // Form W-4, Step 2, Checkbox, Withholding Rate Schedules
     {
         // single or married filing separately
         {{0, 0, 0}, {8'050'00, 0, 10}, {14'250'00, 620'00, 12}, {33'250'00, 2'900'00, 22},
          {60'900'00, 8'983'00, 24}, {108'938'00, 20'512'00, 32},
          {136'163'00, 29'224'00, 35}, {328'350'00, 96'489'63, 37}},
         // married filing jointly
         {{0, 0, 0}, {16'100'00, 0, 10}, {28'500'00, 1'240'00, 12}, {66'500'00, 5'800'00, 22},
          {121'800'00, 17'966'00, 24}, {217'875'00, 41'024'00, 32},
          {272'325'00, 58'448'00, 35}, {400'450'00, 103'291'75, 37}},
         // head of household
         {{0, 0, 0}, {12'075'00, 0, 10}, {20'925'00, 885'00, 12}, {45'800'00, 3'870'00, 22},
          {64'925'00, 8'077'50, 24}, {112'950'00, 19'603'50, 32},
          {140'175'00, 28'315'50, 35}, {332'375'00, 95'585'50, 37}},
     },
     12'900'00, 8'600'00, 4'300'00},
};

} // namespace

const WithholdingTables* WithholdingTablesFor(int year)
{
    for (const WithholdingTables& tables : kTables)
        if (tables.year == year)
            return &tables;
    return nullptr;
}
