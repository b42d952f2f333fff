#include "payroll/employee_details.h"

bool EmployeeExtension::IsEmpty() const
{
    if (!employee.IsEmpty() || !laterPayments.empty() || !unknown.empty())
        return false;
    for (const PaymentDetails& payment : payments)
        if (!payment.IsEmpty())
            return false;
    return true;
}
