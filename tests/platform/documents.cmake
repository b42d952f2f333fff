# Printable documents: PDF and print, read back with the PDF tools.
kestova_gui_test(documents platform/documents_test.cpp)
find_package(Qt6 6.4 REQUIRED COMPONENTS PrintSupport)
# The test answers the real print dialog, so it knows its class; the program itself loads the
# print support only in its print module.
target_link_libraries(test_documents PRIVATE Qt6::PrintSupport)
