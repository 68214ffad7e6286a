/*
 * Holds a member's name, size word, nodes, offsets and two owned value arrays, and copies and
 * archives them. The section getters go through FindSectionRecord, which follows the owner to the
 * structure's section table; without a record they answer with m_dwSize or a fixed default. Each
 * value array goes with its count, and the accessors check both before touching a value. Load
 * reads exactly the sequence that Save writes.
 */
#include "model/members/RbBasic.h"

#include "model/structure/CSectionRecord.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/CArchive.h"
#include "platform/Runtime.h"

#include <utility>

namespace {

const BYTE kNoRebarDegree = 255;
const BYTE kConcrete = 1;

// The trailing () sets the values to 0.0; without it they would be indeterminate.
std::unique_ptr<double[]> ZeroValues(int count)
{
    return std::unique_ptr<double[]>(new double[count]());
}

std::unique_ptr<double[]> CopyValues(const double* values, int count)
{
    std::unique_ptr<double[]> copy = ZeroValues(count);
    for (int i = 0; i < count; ++i)
        copy[i] = values[i];
    return copy;
}

// Throws before a damaged count makes us allocate more values than the archive can still hold.
void RequireValues(CArchive& ar, int count)
{
    // A negative byte count skips the check. With 80 bytes left, 10 values pass and 11 throw; the
    // 64-bit product keeps a large count from wrapping.
    int64_t left = ar.GetBytesLeft();
    if (left >= 0 && static_cast<int64_t>(count) * 8 > left)
        AfxThrowArchiveException(CArchiveException::badIndex);
}

// A value array as archived: the array exists when count > 0 and the present flag is set.
std::unique_ptr<double[]> LoadValues(CArchive& ar, int count)
{
    // The flag is read even for a count of 0, because SaveValues writes it in that case too;
    // skipping it would shift all later reads.
    int present;
    ar >> present;
    if (count <= 0 || present == 0)
        return nullptr;
    RequireValues(ar, count);
    std::unique_ptr<double[]> values = ZeroValues(count);
    for (int i = 0; i < count; ++i)
        ar >> values[i];
    return values;
}

void SaveValues(CArchive& ar, const double* values, int count)
{
    ar << (values ? 1 : 0);
    if (values) {
        for (int i = 0; i < count; ++i)
            ar << values[i];
    }
}

} // namespace

// Only the V array is created here. m_nReinCount may be above 0 while m_pRein is still null; until
// AllocRein creates the array, GetRein gives 0.0 and SetRein does nothing.
RbBasic::RbBasic(int nRein)
    : m_nID(0), m_dwSize(0), m_nNodes{0, 0, 0}, m_nReinCount(nRein), m_pV(ZeroValues(kDefaultVCount)),
      m_nVCount(kDefaultVCount), m_pOwner(nullptr)
{
    m_arKindNames.Add("RbBasic");
}

RbBasic::RbBasic(const RbBasic& other) : m_nID(0), m_dwSize(0), m_nNodes{0, 0, 0}, m_nReinCount(0),
                                         m_nVCount(0), m_pOwner(nullptr)
{
    CopyFrom(other);
}

RbBasic& RbBasic::operator=(const RbBasic& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

RbBasic::~RbBasic()
{
    m_arKindNames.RemoveAll();
}

// The value arrays are duplicated, but the owner pointer is shared, so the copy looks up its
// section in the same structure. The ID and the kind names are taken over as well.
void RbBasic::CopyFrom(const RbBasic& other)
{
    m_strName = other.m_strName;
    m_nID = other.m_nID;
    m_dwSize = other.m_dwSize;
    m_pOwner = other.m_pOwner;
    for (int i = 0; i < kOffsetCount; ++i)
        m_szOffset[i] = other.m_szOffset[i];
    for (int i = 0; i < kNodeCount; ++i)
        m_nNodes[i] = other.m_nNodes[i];
    m_arKindNames.Copy(other.m_arKindNames);

    m_nReinCount = other.m_nReinCount;
    if (other.m_pRein && other.m_nReinCount >= 1)
        m_pRein = CopyValues(other.m_pRein.get(), other.m_nReinCount);
    else
        m_pRein.reset();

    // A source without V values still gives the copy kDefaultVCount zeros, whereas a missing
    // m_pRein stays missing.
    if (other.m_pV && other.m_nVCount > 0) {
        m_pV = CopyValues(other.m_pV.get(), other.m_nVCount);
        m_nVCount = other.m_nVCount;
    } else {
        m_pV = ZeroValues(kDefaultVCount);
        m_nVCount = kDefaultVCount;
    }
}

// The length comes from m_nReinCount, not from the argument, so the count must be set first, as
// ResetValueArrays does. Values already held are lost.
void RbBasic::AllocRein(int)
{
    if (m_nReinCount > 0)
        m_pRein = ZeroValues(m_nReinCount);
    else
        m_pRein.reset();
}

// Negative counts are taken as 0, and a count of 0 leaves that array null.
void RbBasic::ResetValueArrays(int reinCount, short vCount)
{
    m_nReinCount = reinCount > 0 ? reinCount : 0;
    AllocRein(0);
    m_nVCount = vCount > 0 ? vCount : 0;
    if (m_nVCount > 0)
        m_pV = ZeroValues(m_nVCount);
    else
        m_pV.reset();
}

bool RbBasic::KindOf(CString name) const
{
    if (name.IsEmpty())
        return false;
    for (int i = 0; i < m_arKindNames.GetSize(); ++i) {
        if (m_arKindNames[i].Compare(name) == 0)
            return true;
    }
    return false;
}

// ---- Archive ----

void RbBasic::Save(CArchive& ar) const
{
    ar << m_strName << m_nID << m_dwSize;
    for (const CSize& offset : m_szOffset)
        ar << offset.cx << offset.cy;
    for (int node : m_nNodes)
        ar << node;
    ar << m_nReinCount;
    SaveValues(ar, m_pRein.get(), m_nReinCount);
    ar << m_nVCount;
    SaveValues(ar, m_pV.get(), m_nVCount);
}

// Everything is read into locals first, so an exception part-way leaves the member unchanged. The
// owner and the kind names are not archived and stay as they are.
void RbBasic::Load(CArchive& ar, WORD version)
{
    CString name;
    int id;
    DWORD size;
    CSize offsets[kOffsetCount];
    int nodes[kNodeCount];
    ar >> name >> id >> size;
    for (CSize& offset : offsets)
        ar >> offset.cx >> offset.cy;
    for (int& node : nodes)
        ar >> node;

    int reinCount;
    ar >> reinCount;
    // LoadValues would take a negative count for an absent array and let it through to
    // m_nReinCount, so it is refused here.
    if (reinCount < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    std::unique_ptr<double[]> rein = LoadValues(ar, reinCount);
    short vCount;
    ar >> vCount;
    if (vCount < 0)
        AfxThrowArchiveException(CArchiveException::badIndex);
    std::unique_ptr<double[]> v = LoadValues(ar, vCount);

    m_strName = name;
    m_nID = id;
    m_dwSize = size;
    for (int i = 0; i < kOffsetCount; ++i)
        m_szOffset[i] = offsets[i];
    for (int i = 0; i < kNodeCount; ++i)
        m_nNodes[i] = nodes[i];
    m_nReinCount = reinCount;
    m_pRein = std::move(rein);
    m_nVCount = vCount;
    m_pV = std::move(v);
}

// ---- Section getters ----

const CSectionRecord* RbBasic::FindSectionRecord() const
{
    if (HasOwnSize() || m_pOwner == nullptr)
        return nullptr;
    const RbStructure* structure = m_pOwner->GetOwner();
    if (structure == nullptr)
        return nullptr;
    // The upper 16 bits are the section index: 0x00030000 gives 3. DWORD is unsigned, so the index
    // cannot be negative and the upper bound is the only one to test.
    int index = static_cast<int>(m_dwSize >> 16);
    if (index >= structure->m_arSections.GetSize())
        return nullptr;
    return structure->m_arSections[index];
}

// Without a record this is the raw m_dwSize, even when its upper half is an index past the end of
// the table.
DWORD RbBasic::GetSize() const
{
    const CSectionRecord* record = FindSectionRecord();
    return record ? record->GetSize() : m_dwSize;
}

void RbBasic::SetSize(DWORD size)
{
    m_dwSize = size;
}

void RbBasic::GetRebarDegree(BYTE& d1, BYTE& d2) const
{
    const CSectionRecord* record = FindSectionRecord();
    if (record) {
        record->GetRebarDegree(d1, d2);
        return;
    }
    d1 = kNoRebarDegree;
    d2 = kNoRebarDegree;
}

BYTE RbBasic::GetBarSize() const
{
    const CSectionRecord* record = FindSectionRecord();
    return record ? record->GetBarSize() : 0;
}

WORD RbBasic::GetPattern() const
{
    const CSectionRecord* record = FindSectionRecord();
    return record ? record->GetPattern() : 0;
}

BYTE RbBasic::GetCornerBarSize() const
{
    const CSectionRecord* record = FindSectionRecord();
    return record ? record->GetCornerBarSize() : 0;
}

// Gives 0 when there is no record or the material text is too short, and -1 when the record's
// material is not concrete, so callers must expect both.
int RbBasic::GetConcreteMat() const
{
    const CSectionRecord* record = FindSectionRecord();
    if (record == nullptr)
        return 0;
    if (record->GetMaterialType() != kConcrete)
        return -1;
    // The grade number follows the leading C of the material text (C30).
    CString material = record->GetMaterial();
    if (material.GetLength() < 2)
        return 0;
    return RcAtoi(material.c_str() + 1);
}

// ---- Nodes ----

void RbBasic::SetCenter(int id) { m_nNodes[2] = id; }
// Slot 0 is the start node, 1 the end node and 2 the center; GetColID uses the same numbers.
int RbBasic::GetCenter() const { return m_nNodes[2]; }
int RbBasic::GetEndNode() const { return m_nNodes[1]; }
void RbBasic::SetEndNode(int id) { m_nNodes[1] = id; }
int RbBasic::GetStartNode() const { return m_nNodes[0]; }
void RbBasic::SetStartNode(int id) { m_nNodes[0] = id; }

int RbBasic::GetColID(int i) const
{
    return (i >= 0 && i < kNodeCount) ? m_nNodes[i] : 0;
}

// Returns the slot itself for writing, so i must already be in range; a non-const object gets this
// overload even for a plain read.
int& RbBasic::GetColID(int i)
{
    return m_nNodes[i];
}

// As with the writable GetColID, i must be from 0 to kOffsetCount - 1.
CSize& RbBasic::GetOffset(int i)
{
    return m_szOffset[i];
}

CSize RbBasic::GetOffset(int i) const
{
    return (i >= 0 && i < kOffsetCount) ? m_szOffset[i] : CSize();
}

// ---- Values ----

double RbBasic::GetRein(int i) const
{
    // A missing array or an index out of range reads as 0.0, which a caller cannot tell from a
    // stored zero.
    return (m_pRein && i >= 0 && i < m_nReinCount) ? m_pRein[i] : 0.0;
}

void RbBasic::SetRein(int i, double value)
{
    if (m_pRein && i >= 0 && i < m_nReinCount)
        m_pRein[i] = value;
}

double RbBasic::GetV(int i) const
{
    return (m_pV && i >= 0 && i < m_nVCount) ? m_pV[i] : 0.0;
}

void RbBasic::SetV(int i, double value)
{
    // A value for a slot that does not exist is dropped silently; the array never grows here.
    if (m_pV && i >= 0 && i < m_nVCount)
        m_pV[i] = value;
}
