"""The employee file's byte layout, for the scripts that read what the program saved.

All numbers are big-endian. The file is the employee record, then MAX_ENTRIES payment slots.
The record: the name as a length byte and 255 bytes, the payroll year likewise, the six rates
as doubles, then the count of payments (a short) and two filler bytes. A slot: the day and
the month (shorts), the seven amounts (doubles), 8 reserved bytes and the note, 512 bytes that
end in a zero byte.
"""

import struct

EMPLOYEE_SIZE = 564
SLOT_SIZE = 580
MAX_ENTRIES = 50
FILE_SIZE = EMPLOYEE_SIZE + SLOT_SIZE * MAX_ENTRIES  # 29564
YEAR_OFFSET = 256
RATES_OFFSET = 512
COUNT_OFFSET = 560
# Within a slot.
AMOUNTS_OFFSET = 4
RESERVED_OFFSET = 60
NOTE_OFFSET = 68

EMPLOYEE_DOUBLES = ["fedRate", "ssEmployerRate", "ssEmployeeRate", "ssWageBase",
                    "medicareEmployerRate", "medicareEmployeeRate"]
ENTRY_DOUBLES = ["grossPay", "federalTax", "ssEmployer", "ssEmployee", "medicareEmployer",
                 "medicareEmployee", "netPay"]


def decode(data):
    """The employee record and every slot as the bytes hold them, used or not.

    The record: "name" and "year" (bytes, as long as their length bytes say),
    "numPayrollEntries" and each rate of EMPLOYEE_DOUBLES. A slot: "day", "month", each amount
    of ENTRY_DOUBLES, "reserved" (its 8 bytes), "note" (the whole field, its zero byte and what
    follows included) and "raw" (the slot's bytes)."""
    employee = {
        "name": data[1:1 + data[0]],
        "year": data[YEAR_OFFSET + 1:YEAR_OFFSET + 1 + data[YEAR_OFFSET]],
        "numPayrollEntries": struct.unpack_from(">h", data, COUNT_OFFSET)[0],
    }
    employee.update(zip(EMPLOYEE_DOUBLES, struct.unpack_from(">6d", data, RATES_OFFSET)))
    slots = []
    for i in range(MAX_ENTRIES):
        base = EMPLOYEE_SIZE + SLOT_SIZE * i
        raw = data[base:base + SLOT_SIZE]
        day, month = struct.unpack_from(">hh", raw, 0)
        slot = {"day": day, "month": month, "raw": raw}
        slot.update(zip(ENTRY_DOUBLES, struct.unpack_from(">7d", raw, AMOUNTS_OFFSET)))
        slot["reserved"] = raw[RESERVED_OFFSET:NOTE_OFFSET]
        slot["note"] = raw[NOTE_OFFSET:SLOT_SIZE]
        slots.append(slot)
    return employee, slots


def note_text(slot):
    """A slot's note up to its zero byte, as text."""
    return slot["note"].split(b"\0")[0].decode()
