// CIniReader: the reader of the host's INI file framepost.ini (in the host program's folder), from
// which the beam envelopes take their amplification factors. Sections and keys are GBK texts.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CIniReader
{
public:
    // The file: the host folder's framepost.ini, or the file named by SetPathOverride.
    CIniReader();
    virtual ~CIniReader() {}

    // The profile string of key in section, or the default (see GetPrivateProfileStringA).
    DWORD GetString(const char* section, const char* key, const char* defaultValue, char* out, DWORD size);
    // The key read as a decimal number, with the default written as "%.2f"; 0.0 for a text that does
    // not start with a number.
    double GetDouble(const char* section, const char* key, double defaultValue);
    const CString& GetPath() const { return m_strPath; }

    // The file every reader made from now on reads (a model path); an empty or null path brings
    // back the host folder's framepost.ini. For tests and hosts that keep the file elsewhere.
    static void SetPathOverride(const char* path);

private:
    CString m_strPath;
};
