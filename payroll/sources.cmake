# The payroll core: records, the calculation, the totals and the field conversions. Standard
# library only.
set(KESTOVA_PAYROLL_SOURCES
  payroll/globals.cpp
  payroll/document.cpp
  payroll/history.cpp
  payroll/calculation.cpp
  payroll/totals.cpp
  payroll/conversions.cpp
  payroll/pascal_strings.cpp
  payroll/money.cpp
  payroll/tax_years.cpp
  payroll/year_end.cpp
  payroll/pay_stub.cpp
  payroll/input_checks.cpp
  payroll/gross_from_net.cpp
  payroll/withholding.cpp
  payroll/tax_years_withholding.cpp
  payroll/dates.cpp
  payroll/payment_choices.cpp
  payroll/employee_details.cpp
  payroll/overtime.cpp
  payroll/household.cpp
  payroll/words.cpp
  payroll/payment_details_input.cpp
  payroll/payment_like_last.cpp
  payroll/recalculation.cpp
)
