// A full document for the benchmarks: an employee with 50 payments (or as many as asked), each
// calculated as the payroll dialog would, with a note in every one.
#pragma once

#include "payroll/document.h"
#include "payroll/payroll.h"

// Fills the current document (a document of its own when there is none yet).
void MakeFullDocument(int payments = MAX_PAYROLL_ENTRIES);

// Stops the optimiser from dropping work whose result is only stored to memory.
template <typename T>
inline void KeepMemory(T* p)
{
    asm volatile("" : : "g"(p) : "memory");
}
