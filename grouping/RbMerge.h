// RbMerge: one named group of like members that are drawn and reinforced once (a beam repeated on
// several floors, a column stack, a spandrel). It holds (floor, member id) items, owns nothing of the
// model, and belongs to the merge set that made or loaded it. Abstract base of the merge classes.
#pragma once

#include "model/kit/Point2d.h"
#include "model/members/RbBasic.h"
#include "platform/CArray.h"
#include "platform/CObject.h"
#include "platform/CString.h"
#include "platform/CStringArray.h"
#include "platform/CUIntArray.h"
#include "platform/Types.h"

class CArchive;
class RbMergeSet;

// One member of a merge. floor: the story index for beam and spandrel merges, the packed story range
// (to << 8) | from for column merges. In the archive an item takes 8 bytes (2 of them padding).
struct tagMerge
{
    short nFloor = 0;
    int nID = 0;

    bool operator==(const tagMerge& other) const { return nID == other.nID && nFloor == other.nFloor; }
};

typedef CArray<tagMerge, tagMerge> MergeItemArray;

class RbMerge : public CObject, public RbBasic
{
    DECLARE_DYNAMIC(RbMerge)

public:
    RbMerge();
    explicit RbMerge(const RbMergeSet* owner);
    ~RbMerge() override;

    // ---- Merge operations (the CObject side) ----
    // A reference point of the merge on a floor (-1: item 0 alone), the one with the smallest x (or
    // y) inside the band lo <= c < hi when inBand; 0 when none. element, when not null, receives the
    // member the point belongs to (null first).
    virtual int GetPosition(CPoint2d& pt, bool alongY, double lo, double hi, bool inBand, int floor,
                            RbBasic** element) const;
    // Joins other into this merge, or this one into other, keeping the one with the smaller name
    // number; the one given up is taken out of the set and deleted (other is then set to null, or
    // this object is gone and only result may be used). 0, with both unchanged, when the two cannot
    // be merged, are the same merge, or do not both belong to the same set.
    virtual int MergeWith(RbMerge*& other, RbMerge*& result);
    virtual CString MakeName() const = 0;
    virtual int GetSpan() const = 0;
    virtual int HasThisFloor(short floor) const = 0;
    virtual int CanMergeByGeometry(const RbMerge* other) const = 0;
    // The envelope of the members' values.
    virtual void UpdateRein() = 0;
    virtual BYTE GetType() const = 0;
    // The member of item index (1) or 0 with nothing stored.
    virtual int GetElement(int index, RbBasic** element) const = 0;
    virtual void Floors(CUIntArray& floors) const = 0;
    // Some item has that member id on that (16-bit) floor.
    virtual bool IsContain(int memberId, int floor) const;
    // Asked only of merges with items.
    virtual short LowwestFloor() const = 0;
    // second is set to 0, then both come from element 0; first stays as it was without one.
    virtual void GetRebarDegree(BYTE& first, BYTE& second);
    using RbBasic::GetRebarDegree;

    // ---- The member side: element 0's section getters, no nodes, no size ----
    void Save(CArchive& ar) const override;
    // One layout for every version. A short or damaged archive throws CArchiveException; the items
    // and patterns are then as they were.
    void Load(CArchive& ar, WORD version) override;
    BYTE GetBarSize() const override;
    WORD GetPattern() const override;
    int GetConcreteMat() const override;
    BYTE GetCornerBarSize() const override;
    void SetCenter(int id) override {}
    int GetCenter() const override { return 0; }
    int GetEndNode() const override { return 0; }
    void SetEndNode(int id) override {}
    int GetStartNode() const override { return 0; }
    void SetStartNode(int id) override {}
    int GetColID(int i) const override { return 0; }
    // A merge has no nodes: the reference reads 0 (what is written there is forgotten).
    int& GetColID(int i) override;
    DWORD GetSize() const override { return 0; }
    void SetSize(DWORD size) override {}

    // ---- Owner ----
    RbMergeSet* GetOwner() const { return m_pSet; }
    void SetOwner(const RbMergeSet* owner) { m_pSet = const_cast<RbMergeSet*>(owner); }

    // ---- Items (indices unchecked: 0 <= i < Num()) ----
    int Num() const { return m_arItems.GetSize(); }
    tagMerge GetMerge(int i) const { return m_arItems[i]; }
    void SetMerge(int i, const tagMerge& item) { m_arItems[i] = item; }
    void RemoveAt(int i) { m_arItems.RemoveAt(i); }
    const MergeItemArray& GetItems() const { return m_arItems; }
    // Index of the equal item already held, or of the item appended.
    int AddMerge(const tagMerge& item);
    int AddMerge(int memberId, short floor);
    // Appends the other merge's items in their order, equal ones included.
    RbMerge& operator+=(const RbMerge* other);
    void Append(const RbMerge& other);
    // Frees the patterns and removes every item; the reinforcement values stay.
    void Empty();

    // ---- Reinforcement values and patterns ----
    // BasicFactor() values and 5 values per span or floor, all 0.0, and as many null patterns.
    void SetReinCount(int n);
    // Spans or floors the values cover; 0 for a class without values per span or floor.
    int GetReinCount() const;
    // The empty text without a pattern list, for a null entry or an index outside the list.
    CString GetPattern(int i) const;
    // Stores a copy of text when a pattern list exists and i lies in it; otherwise nothing happens.
    void SetPattern(int i, const char* text);
    bool HasPatterns() const { return m_bHasPatterns; }

    // Moves a proper subset of the items (each an item of this merge) into a new merge of this
    // class filed after this one in the set; both get their envelopes. 0, with nothing changed,
    // otherwise (also for a merge without a set).
    int Unmerge(const MergeItemArray& items, RbMerge** newMerge);

protected:
    // Reinforcement values per span (beams, 11) or per floor (columns, 7); 0 for other merges.
    int BasicFactor() const;
    // Step 1 of the envelope: the reinforcement values become the members' per-value maxima (form
    // groups); 0, with the values left at 0.0, for a merge without items.
    int TakeMemberMaxima();

    // The counting and choice of GetPosition: with inBand a position counts when lo <= c < hi (c
    // its y along y, else its x); the first counted one is kept until a later one has the smaller
    // x (alongY equal to inBand) or the smaller y; equal values keep the earlier one.
    class PositionChoice
    {
    public:
        PositionChoice(bool alongY, double lo, double hi, bool inBand)
            : m_bAlongY(alongY), m_dLo(lo), m_dHi(hi), m_bInBand(inBand) {}
        void Offer(const CPoint2d& candidate, RbBasic* member);
        // 1 with pt and *element (when element is not null) set, or 0 with pt untouched.
        int Result(CPoint2d& pt, RbBasic** element) const;

    private:
        bool m_bAlongY;
        double m_dLo;
        double m_dHi;
        bool m_bInBand;
        bool m_bFound = false;
        CPoint2d m_ptChosen;
        RbBasic* m_pChosen = nullptr;
    };

private:
    void LoadVersion1(CArchive& ar, WORD version);
    // The number formed by the first run of decimal digits of the name; 0 without digits.
    static int NameNumber(const CString& name);
    void ClearPatterns();
    void CopyPatternsInto(RbMerge& target) const;

    MergeItemArray m_arItems;
    // One optional text per reinforcement value; an empty text stands for a null entry.
    CStringArray m_arPatterns;
    bool m_bHasPatterns;
    RbMergeSet* m_pSet;
    int m_nNoNode;   // what GetColID refers to
};
