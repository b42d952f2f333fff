# What the program makes for people and for other programs from the document: the payment
# register's one table, the CSV exports, the pay stub and year-end documents. Standard library
# only.
set(KESTOVA_REPORTS_SOURCES
  reports/payment_register_table.cpp
  reports/exports.cpp
  reports/pay_stub_document.cpp
  reports/efw2.cpp
  reports/household_documents.cpp
)
