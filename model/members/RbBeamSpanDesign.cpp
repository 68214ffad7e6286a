// The design results of a beam span: condensing the design program's stations into the eleven
// reinforcement values, the shear steel between the end zones, and the grade test of two spans.
#include "model/members/RbBeamElements.h"
#include "model/members/RbBeamSpan.h"
#include "model/structure/CNotification.h"
#include "model/structure/RbAxisNodeMap.h"
#include "model/structure/RbStory.h"
#include "model/kit/GeUtils.h"

#include <algorithm>

namespace {

// Reinforcement indices that each result kind fills.
const int kTopIndices[3] = {0, 2, 3};
// The order is start zone, middle, end zone, matching zones[0] to zones[2]; for bottom steel the
// middle value has index 1 and the ends 8 and 9.
const int kBottomIndices[3] = {8, 1, 9};
const int kLongTorsionIndex = 6;
const int kTransTorsionIndex = 10;
const int kShearMaxIndex = 5;
const int kShearMiddleIndex = 4;

}  // namespace

// Reads the half-open range from first up to, but not including, end. The start value is the
// result for an empty range and also a floor: with 0.0, negative values never come through.
double RbBeamSpan::LargestOf(const double* values, int first, int end, double start)
{
    double largest = start;
    for (int i = first; i < end; ++i)
        largest = std::max(largest, values[i]);
    return largest;
}

void RbBeamSpan::ZoneMaxima(const double* values, int n, double zones[3])
{
    // A quarter of the stations, rounded to nearest, goes to each end and the rest to the middle:
    // n = 5 gives 1, 3, 1 and n = 6 gives 2, 2, 2. With n = 2 the middle would be empty and read
    // 0.0, so ApplyRein handles one or two stations itself.
    int k = static_cast<int>(n * 0.25 + 0.5);
    int m = n - 2 * k;
    zones[0] = LargestOf(values, 0, k, 0.0);
    zones[1] = LargestOf(values, k, k + m, 0.0);
    zones[2] = LargestOf(values, n - k, n, 0.0);
}

void RbBeamSpan::ApplyRein(unsigned int kind, const CArray<int, int>& stations,
                           const CArray<double, double>& values)
{
    // -1.0 marks a value without a result, as distinct from 0.0, which a calculation can give.
    if (stations.IsEmpty()) {
        for (int index : ReinIndicesOfKind(kind))
            if (index >= 0)
                SetRein(index, -1.0);
        return;
    }
    const double* v = values.GetData();
    int n = values.GetSize();
    switch (kind) {
    case 0:
    case 1: {
        double zones[3] = {0.0, 0.0, 0.0};
        if (n == 1)
            zones[0] = zones[1] = zones[2] = v[0];
        else if (n == 2)
            zones[0] = zones[1] = zones[2] = std::max(v[0], v[1]);
        else if (n >= 3)
            ZoneMaxima(v, n, zones);
        const int* indices = kind == 0 ? kTopIndices : kBottomIndices;
        for (int z = 0; z < 3; ++z)
            SetRein(indices[z], zones[z]);
        break;
    }
    case 2:
        SetRein(kLongTorsionIndex, LargestOf(v, 0, n, 0.0));
        break;
    case 3:
        SetRein(kTransTorsionIndex, LargestOf(v, 0, n, 0.0));
        break;
    case 4:
        // The maximum must be stored before CalcRow runs, since CalcRow reads this index back when
        // the span has no usable middle part.
        SetRein(kShearMaxIndex, LargestOf(v, 0, n, 0.0));
        SetRein(kShearMiddleIndex, CalcRow(stations, values));
        break;
    default:
        break;
    }
    ApplyReinToPieces(kind, stations, values);
}

// Slots a kind does not use hold -1, which ApplyRein skips.
std::array<int, 3> RbBeamSpan::ReinIndicesOfKind(unsigned int kind)
{
    switch (kind) {
    case 0: return {kTopIndices[0], kTopIndices[1], kTopIndices[2]};
    case 1: return {kBottomIndices[0], kBottomIndices[1], kBottomIndices[2]};
    case 2: return {kLongTorsionIndex, -1, -1};
    case 3: return {kTransTorsionIndex, -1, -1};
    case 4: return {kShearMiddleIndex, kShearMaxIndex, -1};
    default: return {-1, -1, -1};
    }
}

// Each piece takes the stations that lie on it, measured from its own start; the piece lengths are
// whole millimetres, as the design program's stations are.
void RbBeamSpan::ApplyReinToPieces(unsigned int kind, const CArray<int, int>& stations,
                                   const CArray<double, double>& values)
{
    // Ends the recursion: ApplyRein and this method call each other down to spans that are not
    // split.
    if (m_pContainer == nullptr || !m_pContainer->IsSplit())
        return;
    SpanArray& pieces = m_pContainer->GetPieces();
    int count = stations.GetSize();
    // The running lengths in 64 bits: pieces of any length add up without leaving the range.
    long long cum = 0, prev = 0;
    int next = 0;
    for (int p = 0; p < pieces.GetSize(); ++p) {
        RbBeamSpan* piece = pieces[p];
        CPoint2d start, end;
        piece->GetEndPoints(start, end, true);
        cum += TruncatedToInt(RbAxisNodeMap::Length(start, end));
        int last = next;
        // A station exactly on a joint belongs to the earlier piece. With two pieces of 3000 and
        // stations 0, 1500, 3000, 4500, 6000, the first takes three and the second gets 1500 and
        // 3000 after prev is subtracted.
        while (last < count && stations[last] <= cum)
            ++last;
        if (last <= next)
            last = next + 1;  // a piece that no station falls on still takes the next one
        // The last piece takes all that remain, so stations beyond the sum of the truncated
        // lengths are not lost.
        if (p == pieces.GetSize() - 1)
            last = count;
        CArray<int, int> pieceStations;
        CArray<double, double> pieceValues;
        // Once the stations are used up, the lists stay empty and the piece is set to -1.0.
        if (next < count) {
            for (int i = next; i < last; ++i) {
                pieceStations.Add(TruncatedToInt(static_cast<double>(stations[i] - prev)));
                if (i < values.GetSize())
                    pieceValues.Add(values[i]);
            }
            next = last;
            prev = cum;
        }
        piece->ApplyRein(kind, pieceStations, pieceValues);
    }
}

// Twice the section depth when V(1) is 1, otherwise one and a half times, and at least 500. A
// depth of 600 gives 1200 or 900; a depth of 300 gives 600 or 500.
double RbBeamSpan::EndZoneLength() const
{
    int h = SectionDepth();
    if (static_cast<int>(GetV(1)) == 1)
        return 2 * h <= 500 ? 500 : 2 * h;
    return 1.5 * h <= 500.0 ? 500.0 : 1.5 * h;
}

// Finds the largest shear value between L0 and L - L0, interpolating at both limits. Stations must
// ascend from the span's start, because the early returns and bracket searches rely on it.
double RbBeamSpan::CalcRow(const CArray<int, int>& stations, const CArray<double, double>& values)
{
    const int n = std::min(stations.GetSize(), values.GetSize());
    if (n == 0)
        return 0.0;  // no station: nothing between the end zones
    const int* s = stations.GetData();
    const double* v = values.GetData();
    const double L0 = EndZoneLength();
    CPoint2d start, end;
    GetEndPoints(start, end, true);
    const double L = PointDistance(start, end);
    const double Lm = L - L0;

    if (n == 1)
        return v[0];
    // The end zones meet or overlap, so there is no middle part and the overall maximum governs.
    if (L <= 2 * L0)
        return GetRein(kShearMaxIndex);
    // All stations lie in the far end zone; the first is the nearest to the middle. The next test
    // mirrors this for the near end zone.
    if (s[0] > Lm)
        return v[0];
    if (s[n - 1] < L0)
        return v[n - 1];

    // Finds the first interval that contains L0. If the first station already lies beyond L0, i0
    // stays 0 and its value is used as it is.
    int i0 = 0;
    for (int j = 0; j + 1 < n; ++j)
        if (s[j] <= L0 && s[j + 1] >= L0) {
            i0 = j;
            break;
        }
    int i1 = n - 1;
    for (int j = n - 1; j >= 1; --j)
        if (s[j] >= Lm && s[j - 1] <= Lm) {
            i1 = j;
            break;
        }
    // A single interval bridges the whole middle part, so no station lies inside it and the
    // overall maximum is taken instead of an interpolated value.
    if (s[i0] < L0 && s[i1] > Lm && i1 == i0 + 1)
        return GetRein(kShearMaxIndex);

    // Value at L0 itself: with L0 = 900 and values 2.0 at 600 and 1.0 at 1200, a is 1.5. The
    // inequality test avoids dividing by zero when two stations coincide.
    double a = v[i0];
    if (s[i0] < L0 && s[i0 + 1] != s[i0])
        a = v[i0] + (v[i0 + 1] - v[i0]) * (L0 - s[i0]) / (s[i0 + 1] - s[i0]);
    double b = v[i1];
    if (s[i1] > Lm && s[i1] != s[i1 - 1])
        b = v[i1 - 1] + (v[i1] - v[i1 - 1]) * (Lm - s[i1 - 1]) / (s[i1] - s[i1 - 1]);

    // The interpolated values replace those of the bracketing stations, which may lie inside the
    // end zones; stations between them count unchanged.
    double result = 0.0;
    for (int j = i0; j <= i1; ++j)
        result = std::max(result, j == i0 ? a : (j == i1 ? b : v[j]));
    return result;
}

// Returns 1 only when rebar degrees, V(1) and concrete material all match. They are compared in
// that order and only the first difference is reported; a null span gives 0 without a report.
int RbBeamSpan::IsGradeEqual(RbBeamSpan* other)
{
    if (other == nullptr)
        return 0;
    BYTE mine1 = 0, mine2 = 0, theirs1 = 0, theirs2 = 0;
    GetRebarDegree(mine1, mine2);
    other->GetRebarDegree(theirs1, theirs2);
    const char* reason = nullptr;
    if (mine1 != theirs1 || mine2 != theirs2)
        reason = "钢筋强度不相等！";
    else if (GetV(1) != other->GetV(1))
        reason = "抗震等级不相同！";
    else if (GetConcreteMat() != other->GetConcreteMat())
        reason = "混凝土等级不相同！";
    else
        return 1;

    if (CNotification* sink = GetNotification()) {
        CString message;
        message.Format("%s:%s所在的梁组和%s无法穿串：", GetOwner()->GetName().c_str(), GetName().c_str(),
                       other->GetName().c_str());
        message += " ";
        message += reason;
        message += " \n";
        sink->ShowReport(ReportClass::Doubtful, message);
    }
    return 0;
}
