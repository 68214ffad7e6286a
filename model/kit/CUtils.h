// Static utilities of the model: the host program's folder, the beam-type table with its names and
// drawing labels, and the mapping from steel strength to rebar degree.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CUtils
{
public:
    CUtils() {}
    CUtils(const CUtils&) {}
    CUtils& operator=(const CUtils&) { return *this; }
    virtual ~CUtils() {}

    // Host folder, with its trailing separator ("/" on this platform): empty when the program's path
    // has no separator.
    // Writes it into buffer, which must hold MAX_PATH + 1 bytes; returns 1, or 0 without writing when
    // the program's module cannot be had or its folder is longer than MAX_PATH bytes.
    static int GetSetupPath(char* buffer);
    // The same folder with no length limit; empty when the module cannot be had.
    static CString GetSetupPath();

    // Of the pair {a, b} and its member c, the other member: b when a equals c, else a.
    static int GetTheOther(int a, int b, int c);

    // Beam-type table: the kind is the low 5 bits of a beam's type byte (0x20 and 0x40 are flags).
    static const char* BT_IdToName(BYTE id);
    static const char* BT_IdToLabel(BYTE id);
    // Id of the first entry whose name equals name byte for byte; 0 when none (or name is null).
    static BYTE BT_NameToId(const char* name);

    // Rebar degree of a steel strength: 235 → 1, 335 → 2, 400 → 3, 500 → 4, anything else 0.
    static BYTE Fy_2_Degree(short fy);
};
