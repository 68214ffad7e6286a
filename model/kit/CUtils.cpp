/*
 * Finds the folder of the running program, translates beam ids to names and labels and names back
 * to ids, and turns steel strengths into degrees. The beam lookups share one table: those that
 * start from an id go through FindBeamType and fall back to the first entry when it finds none,
 * while the name lookup scans the table itself. No call leaves state behind for the next.
 */
#include "model/kit/CUtils.h"

#include "platform/Win32Module.h"

#include <cstring>

namespace {

struct BeamType
{
    BYTE id;
    const char* name;
    const char* label;
};

// Kind 5 was never assigned; it reads as unknown.
const BeamType kBeamTypes[] = {
    {0, "未知类型", "UNKNOWN"},
    {1, "框架梁", "KL"},
    {2, "非框架梁", "L"},
    {3, "屋面框架梁", "WKL"},
    {4, "框支梁", "KZL"},
    {6, "悬臂梁", "XL"},
};

const BYTE kBeamKindMask = 0x1F;

const BeamType* FindBeamType(BYTE id)
{
    for (const BeamType& type : kBeamTypes) {
        // The flag bits are dropped before comparing: 0x21 & 0x1F is 1 and finds 框架梁, while 5
        // matches no entry and ends in null.
        if (type.id == (id & kBeamKindMask))
            return &type;
    }
    return nullptr;
}

} // namespace

CString CUtils::GetSetupPath()
{
    if (GetModuleHandleA(nullptr) == nullptr)
        return CString();
    return GetModuleFolder();
}

int CUtils::GetSetupPath(char* buffer)
{
    if (GetModuleHandleA(nullptr) == nullptr)
        return 0;
    // Folders here may be longer than the caller's buffer: refuse them rather than write past it
    // or hand back a cut path that names another folder.
    CString folder = GetModuleFolder();
    // A folder of exactly MAX_PATH bytes still passes, as the buffer has one more byte for the
    // terminating null.
    if (folder.GetLength() > MAX_PATH)
        return 0;
    std::memcpy(buffer, folder.c_str(), static_cast<size_t>(folder.GetLength()) + 1);
    return 1;
}

int CUtils::GetTheOther(int a, int b, int c)
{
    return a == c ? b : a;
}

const char* CUtils::BT_IdToName(BYTE id)
{
    const BeamType* type = FindBeamType(id);
    return type ? type->name : kBeamTypes[0].name;
}

const char* CUtils::BT_IdToLabel(BYTE id)
{
    const BeamType* type = FindBeamType(id);
    return type ? type->label : kBeamTypes[0].label;
}

BYTE CUtils::BT_NameToId(const char* name)
{
    if (name == nullptr)
        return 0;
    for (const BeamType& type : kBeamTypes) {
        if (std::strcmp(type.name, name) == 0)
            return type.id;
    }
    return 0;
}

BYTE CUtils::Fy_2_Degree(short fy)
{
    switch (fy) {
    case 235: return 1;
    case 335: return 2;
    case 400: return 3;
    case 500: return 4;
    default: return 0;
    }
}
