/*
 * Fixes the INI path when a reader is made, then looks up strings and numbers in that file; a
 * later override reaches only new readers.
 */
#include "grouping/CIniReader.h"

#include "grouping/GroupingState.h"
#include "model/kit/CUtils.h"
#include "platform/PrivateProfile.h"
#include "platform/Runtime.h"

namespace {
const char kIniName[] = "framepost.ini";
// Counts the terminating null, so at most 99 characters of a value are parsed.
const DWORD kNumberBuffer = 100;
}  // namespace

CIniReader::CIniReader()
{
    const CString& override = TheGroupingState().strIniPath;
    if (!override.IsEmpty()) {
        m_strPath = override;
        return;
    }
    // Without the host's folder the name alone is looked for, as the Win32 reader would.
    m_strPath = CUtils::GetSetupPath() + kIniName;
}

DWORD CIniReader::GetString(const char* section, const char* key, const char* defaultValue, char* out, DWORD size)
{
    return GetPrivateProfileStringA(section, key, defaultValue, out, size, m_strPath.c_str());
}

double CIniReader::GetDouble(const char* section, const char* key, double defaultValue)
{
    CString text;
    // A missing key yields this text parsed back, so the default is rounded to two decimals: 1.256
    // comes back as 1.26.
    text.Format("%.2f", defaultValue);
    char buffer[kNumberBuffer] = {};
    GetString(section, key, text.c_str(), buffer, kNumberBuffer);
    return RcAtof(buffer);
}

void CIniReader::SetPathOverride(const char* path)
{
    TheGroupingState().strIniPath = path != nullptr ? path : "";
}
