// A full document for the benchmarks: an employee with 50 payments, each calculated as the
// payroll dialog would, with a note in every slot.
#pragma once

#include "payroll/payroll.h"

// Fills gEmployee and gPayrollEntries.
void MakeFullDocument();

// Stops the optimiser from dropping work whose result is only stored to memory.
template <typename T>
inline void KeepMemory(T* p)
{
    asm volatile("" : : "g"(p) : "memory");
}
