// RbFormGroup: a set of member identities of one merge, whose reinforcement values are read from a
// process-wide table built by Initialize. It divides a merge's members into groups whose values
// agree within a relative tolerance, and gives the per-value maxima of a merge's envelope.
// One table at a time: a run is Initialize, any number of queries and divisions, UnInitialize.
#pragma once

#include "platform/CArray.h"
#include "platform/Types.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class RbMerge;

// A member of a merge: the low byte of the item's floor and the member id.
struct tagTAG_ID
{
    BYTE byFloor = 0;
    int nID = 0;

    bool operator==(const tagTAG_ID& other) const { return nID == other.nID && byFloor == other.byFloor; }
};

// A record of the table: a member and its values (CountOfRein floats).
struct tagGRP
{
    tagTAG_ID id;
    std::unique_ptr<float[]> pValues;
};

class RbFormGroup
{
    friend class RbMerge;   // the envelope's maxima

public:
    RbFormGroup();
    explicit RbFormGroup(tagTAG_ID id);
    RbFormGroup(const RbFormGroup& other);
    RbFormGroup& operator=(const RbFormGroup& other);
    virtual ~RbFormGroup();

    // Run
    // Builds the table from the merge (11 values per span of item 0's beam group for beam and
    // spandrel merges, 7 per story for other merges) and makes this group hold all its members;
    // returns the member count. The second argument is not used.
    int Initialize(RbMerge* merge, int unused);
    // Empties this group, frees the table and clears the flag.
    void UnInitialize();
    // Frees the table's records; the members of every form group stay.
    static void FreeArray();
    int IsInitialized() const { return m_bInitialized; }

    // Members
    int Count() const { return m_arMembers.GetSize(); }
    void Clear() { m_arMembers.RemoveAll(); }
    int IsMember(const tagTAG_ID& id) const;
    // Member i, or {255, 0} for an index outside the group.
    tagTAG_ID operator[](int i) const;
    // Member i, unchecked.
    tagTAG_ID& operator[](int i);

    // Division: appends the groups of agreeing members to parts as new objects owned by the
    // caller, the core of this group first; returns the count of parts (0 for an uninitialised or
    // empty group). Every member ends in exactly one part.
    int DivideByGroup(double tolerance, CArray<RbFormGroup*, RbFormGroup*>& parts);

protected:
    void SetCount(int n);
    int CountOfRein() const { return m_nLenOfAs; }
    // The values of the record of that member; null when the table has none.
    float* GetData(tagTAG_ID id) const;

    // Set operations on identities, keeping the left operand's order.
    RbFormGroup& operator|=(const RbFormGroup& other);
    RbFormGroup& operator+=(const RbFormGroup& other);
    RbFormGroup& operator&=(const RbFormGroup& other);
    RbFormGroup& operator^=(const RbFormGroup& other);
    int operator==(const RbFormGroup& other) const;

    // Value queries over the members, for 0 <= i < CountOfRein (-1.0 outside).
    float Average(int i) const;
    // 0.0 without members, -1.0 as soon as a member's value is negative, else the largest.
    float Maximun(int i) const;
    // The smallest value below 100000.0; 100000.0 without members.
    float Minimum(int i) const;
    // The sum of all values of all members.
    float Total() const;
    // The members whose value i lies in (lo, hi], hi within 0.00001 included; out's count.
    int GroupBy(float lo, float hi, int i, RbFormGroup& out) const;
    // Maximun(i) of every value in turn, each member's record found once.
    std::vector<float> Maxima() const;

private:
    // The process-wide table, changed by Initialize and FreeArray only.
    static std::vector<std::unique_ptr<tagGRP>> m_arRefs;
    // The place in m_arRefs of the first record of each member, kept with it, so that GetData
    // answers as a search of the table from its start would (compared with that search in builds
    // with the cache checks on).
    static std::unordered_map<uint64_t, size_t> m_refIndex;
    static int m_nLenOfAs;

    // GetData's search of the table from its start, without the index.
    static float* SearchData(const tagTAG_ID& id);
    float ValueOf(const tagTAG_ID& id, int i) const;
    // The record's values of each member in turn (null for a member without one).
    std::vector<const float*> Rows() const;

    int m_bInitialized;
    CArray<tagTAG_ID, const tagTAG_ID&> m_arMembers;
};
