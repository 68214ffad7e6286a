// RbBasic: the base of every structural member: name and id, the size or the reference to a section
// record, the plan offsets of both ends, start / end / center node ids, two value arrays, the owner story.
// Its archive block is the first thing every member writes and reads.
#pragma once

#include "platform/CSize.h"
#include "platform/CString.h"
#include "platform/CStringArray.h"
#include "platform/Types.h"

#include <memory>

class CArchive;
class CSectionRecord;
class RbStory;

class RbBasic
{
protected:
    // The virtual operations are declared in the order of their table slots, the destructor first.
    virtual ~RbBasic();

public:
    // Persistence: one block for every version. A short or damaged archive (a negative count, or more
    // values than bytes left) throws CArchiveException and leaves the member as it was.
    virtual void Save(CArchive& ar) const;
    virtual void Load(CArchive& ar, WORD version);

    // Section getters. A size word whose low 16 bits are not 0 is the member's own size; otherwise its
    // high 16 bits index the section records of the owner story's structure. With no owner, no
    // structure or no such record, the getters answer as for an own size.
    // RbWall hides this form on purpose with one of its own (see RbWall.h); g++ reports a hidden
    // virtual at the hidden declaration, so that one warning is silenced here as well.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    virtual void GetRebarDegree(BYTE& d1, BYTE& d2) const;   // 255, 255 for an own size
#pragma GCC diagnostic pop
    virtual BYTE GetBarSize() const;
    virtual WORD GetPattern() const;
    // The concrete grade number of the record's material text (C30 gives 30); -1 for a material
    // that is not concrete; 0 for an own size or a text without digits.
    virtual int GetConcreteMat() const;
    virtual BYTE GetCornerBarSize() const;

    // Nodes: index 0 start, 1 end, 2 center (axis-node ids).
    virtual void SetCenter(int id);
    virtual int GetCenter() const;
    virtual int GetEndNode() const;
    virtual void SetEndNode(int id);
    virtual int GetStartNode() const;
    virtual void SetStartNode(int id);
    // Node id i; 0 for i outside 0..2.
    virtual int GetColID(int i) const;
    // Node id i, for 0 <= i <= 2.
    virtual int& GetColID(int i);

    // The packed size: the size word itself, or the referenced record's packed size.
    virtual DWORD GetSize() const;
    virtual void SetSize(DWORD size);
    // The size word as stored, never resolved through a section record.
    DWORD GetSizeWord() const { return m_dwSize; }

    // Identity
    CString GetName() const { return m_strName; }
    void SetName(const char* name) { m_strName = name; }
    int GetID() const { return m_nID; }
    void SetID(int id) { m_nID = id; }
    RbStory* GetOwner() const { return m_pOwner; }
    void SetOwner(const RbStory* owner) { m_pOwner = const_cast<RbStory*>(owner); }
    // True when name is one of the names this object answers to (exact comparison); false for "".
    bool KindOf(CString name) const;

    // End offsets: index 0 the start end, 1 the end end (0 <= i <= 1).
    CSize& GetOffset(int i);
    CSize GetOffset(int i) const;

    // Value arrays. Reads outside the array (or of an array the member does not have) give 0.0;
    // writes there are ignored.
    bool HasRein() const { return m_pRein != nullptr; }
    // The reinforcement count as recorded (also when the archive held the count without values).
    int GetReinValueCount() const { return m_nReinCount; }
    double GetRein(int i) const;
    void SetRein(int i, double value);
    double GetV() const { return GetV(0); }
    void SetV(double value) { SetV(0, value); }
    double GetV(int i) const;
    void SetV(int i, double value);

protected:
    explicit RbBasic(int nRein = 0);
    RbBasic(const RbBasic& other);
    RbBasic& operator=(const RbBasic& other);

    // Replaces the reinforcement array with one of the recorded count, all 0 (the argument is unused).
    void AllocRein(int unused);
    // Replaces both value arrays with zeroed ones of these counts; a count of 0 leaves no array.
    // For members whose number of values follows their contents (the merges).
    void ResetValueArrays(int reinCount, short vCount);

private:
    enum { kDefaultVCount = 5, kNodeCount = 3, kOffsetCount = 2 };

    bool HasOwnSize() const { return (m_dwSize & 0xFFFF) != 0; }
    // The section record the size word refers to; null when it has its own size or no record is found.
    const CSectionRecord* FindSectionRecord() const;
    void CopyFrom(const RbBasic& other);

    CStringArray m_arKindNames;
    CString m_strName;
    int m_nID;
    DWORD m_dwSize;
    CSize m_szOffset[kOffsetCount];
    int m_nNodes[kNodeCount];
    std::unique_ptr<double[]> m_pRein;
    int m_nReinCount;
    std::unique_ptr<double[]> m_pV;
    short m_nVCount;
    RbStory* m_pOwner;
};
