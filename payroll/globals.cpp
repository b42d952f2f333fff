// The payroll core's program-wide state, defined in one place; payroll/document.h says what
// each value means and who sets it. The documents themselves belong to whoever made them.
#include "payroll/document.h"

PayrollDocument* gDocument;
std::function<void(PayrollDocument&)> gDocumentChanged;
