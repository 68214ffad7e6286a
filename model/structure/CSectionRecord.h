// CSectionRecord: one frame or shell section of the analysis model: name, material, shape and
// dimensions, and the reinforcement data that concrete design needs. The structure owns the records;
// a member refers to one by index (its size word) or by name.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CArchive;

class CSectionRecord
{
public:
    // Section kinds that SetShape accepts.
    enum { kindRectangle = 1, kindWebAndDepth = 2, kindCircle = 3 };

    CSectionRecord();
    CSectionRecord(const CSectionRecord& other) = default;
    CSectionRecord& operator=(const CSectionRecord& other) = default;
    virtual ~CSectionRecord() {}

    // Persistence: one layout for every version. A short archive throws and leaves the record as it was.
    virtual void Save(CArchive& ar) const;
    virtual void Load(CArchive& ar, WORD version);

    // Identity and material
    void SetSectionName(const char* name) { m_strSectionName = name; }
    CString GetSectionName() const { return m_strSectionName; }
    void SetMaterial(const char* material) { m_strMaterial = material; }
    CString GetMaterial() const { return m_strMaterial; }
    // 1 concrete (the only value the member getters test), 3 any other material, 0 none given.
    void SetMaterialType(BYTE type) { m_byMaterialType = type; }
    BYTE GetMaterialType() const { return m_byMaterialType; }

    // Shape and size
    // Kind 1 rectangle (a1 × a2), 2 other frame shapes (web thickness a1, depth a2), 3 circle of
    // diameter a1; the further sizes are not used and any other kind changes nothing.
    void SetShape(int kind, WORD a1, WORD a2 = 0, WORD a3 = 0, WORD a4 = 0, WORD a5 = 0, WORD a6 = 0);
    int GetSectionType() const { return m_byShape & 0x0F; }
    // The size packed as members hold it: low half and high half, 16 bits each.
    DWORD GetSize() const;

    // Reinforcement
    void SetCover(WORD c1, WORD c2);
    // Bar counts: pattern = high × 256 + low.
    void SetPattern(BYTE low, BYTE high) { m_wPattern = static_cast<WORD>(high * 256 + low); }
    WORD GetPattern() const { return m_wPattern; }
    void SetBarSize(BYTE size) { m_byBarSize = size; }
    BYTE GetBarSize() const { return m_byBarSize; }
    void SetCornerBarSize(BYTE size) { m_byCornerBarSize = size; }
    BYTE GetCornerBarSize() const { return m_byCornerBarSize; }
    // Degrees of the longitudinal bars and of the stirrups (1 HPB235 ... 4 for 500 MPa).
    void SetRebarDegree(BYTE d1, BYTE d2);
    void GetRebarDegree(BYTE& d1, BYTE& d2) const;
    void SetLatReinf(CString latReinf) { m_strLatReinf = latReinf; }
    CString GetLatReinf() const { return m_strLatReinf; }

private:
    enum { packFramed = 0x20, packRound = 0x40 };
    enum { kDimensionCount = 8 };

    CString m_strSectionName;
    CString m_strMaterial;
    CString m_strSpare;          // archived, set and read by nothing
    BYTE m_byMaterialType;
    BYTE m_byShape;              // high-nibble flags pick the packing, the low nibble is the type
    WORD m_wDimensions[kDimensionCount];
    WORD m_wCover1;
    WORD m_wCover2;
    WORD m_wPattern;
    BYTE m_byBarSize;
    BYTE m_byCornerBarSize;
    WORD m_wRebarDegree1;
    WORD m_wRebarDegree2;
    CString m_strLatReinf;       // "Spiral" selects the spiral stirrup rule
};
