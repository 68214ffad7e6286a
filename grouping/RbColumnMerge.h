// RbColumnMerge: a stack of columns at one plan node over consecutive stories, possibly joined with
// other stacks over the same stories whose columns are identical story by story. Every item carries
// the packed range (to << 8) | from; its envelope holds 7 values per story of the range.
#pragma once

#include "grouping/RbMerge.h"
#include "model/structure/CDesignOutputMsg.h"

class RbColumn;

class RbColumnMerge : public RbMerge
{
    DECLARE_DYNCREATE(RbColumnMerge)

public:
    RbColumnMerge() {}
    explicit RbColumnMerge(const RbMergeSet* owner) : RbMerge(owner) {}
    ~RbColumnMerge() override {}

    // The packed range of a stack over stories from .. to - 1 (each index below 256).
    static short PackRange(int from, int to) { return static_cast<short>(((to & 0xFF) << 8) | (from & 0xFF)); }

    // ---- Range (of item 0; 0 for a merge without items) ----
    int From() const;
    int To() const;
    void SetID(int id) { RbBasic::SetID(id); }
    int GetID() const { return RbBasic::GetID(); }

    // ---- Members ----
    // The column with item 0's member id in story From + i.
    int GetElement(int i, RbBasic** element) const override;
    // The column with that id in story From + i; 0 outside the building or when there is none.
    int GetElement(int i, int id, RbBasic** element) const;
    int GetSpan() const override { return 0; }
    // The type byte of the bottom column of item 0's stack; 0 when there is none.
    BYTE GetType() const override;

    // ---- Floors ----
    // The 1-based numbers From + 1 .. To.
    void Floors(CUIntArray& floors) const override;
    int HasThisFloor(short floor) const override;
    // Some item has that member id; the floor is not compared.
    bool IsContain(int id, int floor) const override;
    short LowwestFloor() const override;

    // ---- Merging, naming, messages ----
    // Same stories and identical columns on each of them; 0 against a merge that is not a column merge.
    int CanMergeByGeometry(const RbMerge* other) const override;
    // As RbMerge's; on success every column merge of the set is named anew.
    int MergeWith(RbMerge*& other, RbMerge*& result) override;
    CString MakeName() const override;
    int GetPosition(CPoint2d& pt, bool alongY, double lo, double hi, bool inBand, int floor,
                    RbBasic** element) const override;
    // 7 values per story of the range: the members' maxima; the value array the members' values of
    // the largest magnitude.
    void UpdateRein() override;
    // The design messages of the merge's columns, story by story: those whose error or warning text
    // holds a piece other than "No Message".
    void getMsg(CArray<CDesignOutputMsg, CDesignOutputMsg&>& msgs) const;

private:
    RbColumn* ColumnAt(int story, int id) const;
    void BuildValueEnvelope();
};
