// The payment dialog's date: the weekday beside it, the fields of a new payment like the last,
// and the question before a second payment is stored on a day that has one.
#pragma once

#include <cstdint>
#include <string>

#include "payroll/payment_like_last.h"
#include "ui/toolkit.h"

// Keeps the weekday ("Friday") beside the day field while the month and day are typed: empty
// while they are no date of `year` (0: a payroll year that cannot be told).
void WatchPaymentWeekday(WindowRef window, int year);

// Fills a new payment's date (when it lies in the payroll year), gross pay and note from `like`.
void ShowPaymentLikeTheLast(WindowRef window, const PaymentLikeTheLast& like);

// "Another payment is dated Friday, March 6, 2026.": true when the user stores this one too.
// `yearText`: the payroll year as typed.
bool AskToStoreOnTheSameDate(const std::string& yearText, int16_t month, int16_t day);
