// The test points of a beam span: the design results station by station, the zone rule and the
// nine-section rule that turn them into reinforcement values, and the slices that pieces work on.
#include "model/members/RbBeamElements.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbMiniBeam.h"
#include "model/kit/GeUtils.h"

#include <algorithm>

namespace {

typedef RbBeamSpan::TestPointArray TestPointArray;

// The ten reinforcement indices that the design results fill (7 is never written).
const int kResultIndices[10] = {0, 2, 3, 8, 1, 9, 6, 10, 4, 5};

void ExtractField(const TestPointArray& records, double tagTestPointData::*field, CArray<double, double>& out)
{
    out.SetSize(records.GetSize());
    for (int i = 0; i < records.GetSize(); ++i)
        out[i] = records[i].*field;
}

}  // namespace

// Virtual operations

int RbBeamSpan::GetTpds(tagTestPointData*& p)
{
    p = m_arTpds.IsEmpty() ? nullptr : m_arTpds.GetData();
    return m_arTpds.GetSize();
}

void RbBeamSpan::Set9Tpds(TestPointArray& records)
{
    m_arTpds.Copy(records);
}

void RbBeamSpan::Update3tpd()
{
    UpdateParentByZoneRule();
    Update3tpdBy(m_arTpds);
}

void RbBeamSpan::Update3tpdPkpm()
{
    UpdateParentByZoneRule();
    Update3tpdPkpm(m_arTpds);
}

// A piece made by span linking keeps its own records; its parent is rebuilt from all of them.
void RbBeamSpan::UpdateParentByZoneRule()
{
    if (m_nParentID == -1)
        return;
    RbBeamSpan* parent = GetParent();
    if (parent == nullptr || parent == this || parent->m_pContainer == nullptr)
        return;
    TestPointArray joined;
    parent->JoinPieceTestPoints(joined);
    parent->Update3tpdBy(joined);
}

// Each piece measures its stations from its own start node; the joined list measures them from this
// span's start node, so that they ascend along the whole span as the shear rule needs.
void RbBeamSpan::JoinPieceTestPoints(TestPointArray& joined)
{
    CPoint2d spanStart;
    GetNodePoint(GetStartNode(), spanStart);
    SpanArray& pieces = m_pContainer->GetPieces();
    for (int p = 0; p < pieces.GetSize(); ++p) {
        CPoint2d pieceStart;
        GetNodePoint(pieces[p]->GetStartNode(), pieceStart);
        double shift = PointDistance(spanStart, pieceStart);
        TestPointArray& own = pieces[p]->m_arTpds;
        for (int i = 0; i < own.GetSize(); ++i) {
            tagTestPointData record = own[i];
            record.station += shift;
            joined.Add(record);
        }
    }
}

// Rules

void RbBeamSpan::Update3tpdBy(TestPointArray& records)
{
    if (records.IsEmpty()) {
        for (int index : kResultIndices)
            SetRein(index, -1.0);
        return;
    }
    Update3tpdAsBy(records);
    SetTorsionAndShearMaxima(records);
    CArray<int, int> stations;
    stations.SetSize(records.GetSize());
    for (int i = 0; i < records.GetSize(); ++i)
        stations[i] = static_cast<int>(records[i].station);
    CArray<double, double> shear;
    ExtractField(records, &tagTestPointData::shear, shear);
    SetRein(4, CalcRow(stations, shear));
}

void RbBeamSpan::SetTorsionAndShearMaxima(const TestPointArray& records)
{
    CArray<double, double> values;
    ExtractField(records, &tagTestPointData::torsionLong, values);
    SetRein(6, LargestOf(values.GetData(), 0, values.GetSize(), 0.0));
    ExtractField(records, &tagTestPointData::torsionTrans, values);
    SetRein(10, LargestOf(values.GetData(), 0, values.GetSize(), 0.0));
    ExtractField(records, &tagTestPointData::shear, values);
    SetRein(5, LargestOf(values.GetData(), 0, values.GetSize(), 0.0));
}

void RbBeamSpan::Update3tpdAsBy(TestPointArray& records)
{
    const int n = records.GetSize();
    CArray<double, double> top, bottom;
    ExtractField(records, &tagTestPointData::topSteel, top);
    ExtractField(records, &tagTestPointData::bottomSteel, bottom);
    double topZones[3], bottomZones[3];
    if (n == 1 || n == 2) {
        topZones[0] = topZones[1] = topZones[2] = LargestOf(top.GetData(), 0, n, 0.0);
        bottomZones[0] = bottomZones[1] = bottomZones[2] = LargestOf(bottom.GetData(), 0, n, 0.0);
    } else {
        ZoneMaxima(top.GetData(), n, topZones);
        ZoneMaxima(bottom.GetData(), n, bottomZones);
    }
    SetRein(0, topZones[0]);
    SetRein(2, topZones[1]);
    SetRein(3, topZones[2]);
    SetRein(8, bottomZones[0]);
    SetRein(1, bottomZones[1]);
    SetRein(9, bottomZones[2]);
}

// The nine design sections of the PKPM program: 0 and 1 the I end, 2 to 6 the middle, 7 and 8 the
// J end. Shorter lists take what they have; a section that is missing counts as no result (-1.0).
void RbBeamSpan::Update3tpdPkpm(TestPointArray& records)
{
    const int n = records.GetSize();
    if (n == 0) {
        for (int index : kResultIndices)
            SetRein(index, -1.0);
        return;
    }
    SetRein(0, records[0].topSteel);
    SetRein(2, n > 4 ? records[4].topSteel : -1.0);
    SetRein(3, records[n - 1].topSteel);
    CArray<double, double> bottom;
    ExtractField(records, &tagTestPointData::bottomSteel, bottom);
    SetRein(8, LargestOf(bottom.GetData(), 0, std::min(2, n), -1.0));
    SetRein(1, LargestOf(bottom.GetData(), 2, std::min(7, n), -1.0));
    SetRein(9, LargestOf(bottom.GetData(), 7, n, -1.0));
    SetTorsionAndShearMaxima(records);

    CPoint2d start, end;
    GetEndPoints(start, end, false);
    const double length = PointDistance(start, end);
    CArray<int, int> stations;
    stations.SetSize(n);
    for (int i = 0; i < n; ++i)
        stations[i] = n == 1 ? 0 : static_cast<int>(i * length / (n - 1));
    CArray<double, double> shear;
    ExtractField(records, &tagTestPointData::shear, shear);
    SetRein(4, CalcRow(stations, shear));
}

// Slices

int RbBeamSpan::FindTpdSlice(const RbBeamSpan& piece, int& first) const
{
    CPoint2d spanStart, pieceStart, pieceEnd;
    GetNodePoint(GetStartNode(), spanStart);
    GetNodePoint(piece.GetStartNode(), pieceStart);
    GetNodePoint(piece.GetEndNode(), pieceEnd);
    const double d0 = PointDistance(spanStart, pieceStart);
    const double limit = d0 + PointDistance(pieceStart, pieceEnd);
    const int n = m_arTpds.GetSize();
    first = 0;
    while (first < n && !(m_arTpds[first].station > d0))
        ++first;
    if (first == n)
        return 0;
    int last = first + 1;
    while (last < n && m_arTpds[last].station <= limit)
        ++last;
    return last - first;
}

int RbBeamSpan::GetTpdsBy(RbMiniBeam* piece, tagTestPointData*& p)
{
    p = nullptr;
    if (piece == nullptr)
        return 0;
    int first = 0;
    int count = FindTpdSlice(*piece, first);
    if (count > 0)
        p = &m_arTpds[first];
    return count;
}

// A piece on which no record lies gets its records where its slice would begin: after every record
// at or before its start.
void RbBeamSpan::Set9TpdsBy(RbMiniBeam* piece, TestPointArray& records)
{
    if (piece == nullptr)
        return;
    TestPointArray copies;  // records may be this span's own list
    copies.Copy(records);
    int first = 0;
    int count = FindTpdSlice(*piece, first);
    m_arTpds.RemoveAt(first, count);
    m_arTpds.InsertAt(first, &copies);
}
