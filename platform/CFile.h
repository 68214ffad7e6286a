// CFile: the framework's file base, here only as the holder of the open flags that the model
// passes to CStdioFile::Open. The values are bit flags and may be combined with "|".
#pragma once

#include "platform/Types.h"

class CFile
{
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareDenyWrite = 0x0020,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    static constexpr UINT modeAccessMask = 0x0003;

    virtual ~CFile() {}
};
