// RbBeamMerge: the merge of continuous beams (beam groups) that are alike in geometry and supports,
// on one floor and across floors; its items are (story index, beam-group id). Its envelope holds 11
// values per span, amplified by the host's INI factors.
#pragma once

#include "grouping/RbMerge.h"

class RbBeamGroup;

class RbBeamMerge : public RbMerge
{
    DECLARE_DYNCREATE(RbBeamMerge)

public:
    RbBeamMerge();
    explicit RbBeamMerge(const RbMergeSet* owner);
    ~RbBeamMerge() override;

    // ---- Members ----
    // The beam group of item i in the story of its floor; null when there is none (also for an
    // index, a floor or a set that leads nowhere).
    RbBeamGroup* GetMember(int i) const;
    int GetElement(int i, RbBasic** element) const override;
    // Member 0's span count, type byte, concrete grade; 0 when member 0 cannot be found.
    int GetSpan() const override;
    BYTE GetType() const override;
    int GetConcreteMat() const override;

    // ---- Floors ----
    int IsOnFloor(int floor) const;
    int HasThisFloor(short floor) const override;
    // The distinct item floors, ascending.
    void Floors(CUIntArray& floors) const override;
    // The floors as 1-based numbers joined by commas ("1,3"); returns their number.
    int Floors(CString& text) const;
    short LowwestFloor() const override;
    // Every floor of the merge lies in from..to (true for a merge without items).
    bool FloorsWithin(int from, int to) const;
    // Some item on floor whose beam group holds the beam span.
    bool IsContain(int spanId, int floor) const override;
    // The member id and floor of the first item of every floor, in item order.
    void GetFirstCmptFromEveryFloor(CArray<int, int&>& ids, CUIntArray& floors) const;

    // ---- Supports ----
    // The narrowest column width over the members; -1 without items or for a member not found, 0
    // when a member has no column at its supports.
    int GetMinColumnWidth() const;
    // Per support position, the narrowest supporting column over the members (-1 where one has none).
    void GetMinBraceWidth(CArray<int, int>& widths) const;

    // ---- Merging and naming ----
    // 1 when either has no items, else whether the two element-0 groups are identical (mode: this
    // merge's merge mode in the one-argument form). 0 against a merge that is not a beam merge.
    int CanMergeByGeometry(const RbMerge* other) const override;
    int CanMergeByGeometry(const RbMerge* other, int mode) const;
    // As RbMerge's; on success every beam merge of the set is named anew.
    int MergeWith(RbMerge*& other, RbMerge*& result) override;
    // The name this merge would take as the next one of its class in its story range.
    CString MakeName() const override;
    int GetPosition(CPoint2d& pt, bool alongY, double lo, double hi, bool inBand, int floor,
                    RbBasic** element) const override;
    // 11 values per span of member 0's group: the members' maxima times the INI factors; the value
    // array the members' values of the largest magnitude.
    void UpdateRein() override;

    int GetMergeMode() const { return m_nMergeMode; }
    void SetMergeMode(int mode) { m_nMergeMode = mode; }

    // The merge block, then the merge mode; one layout for every version.
    void Save(CArchive& ar) const override;
    void Load(CArchive& ar, WORD version) override;

private:
    void LoadVersion1(CArchive& ar, WORD version);
    // The plan midpoint of the first span of item i's group, truncated to whole millimetres.
    bool MemberPoint(int i, CPoint2d& pt, RbBeamGroup*& group) const;
    // The support widths of one member along its supports, appended to widths.
    void BraceWidthsOf(RbBeamGroup& group, CArray<int, int>& widths) const;
    void ApplyIniFactors();
    void BuildValueEnvelope();

    int m_nMergeMode;   // handed to RbBeamGroup::IsIdentical
};
