#include "grouping/FormGroupDivision.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace {

const float kNoMinimum = 100000.0f;
const float kBandEdge = 0.00001f;

// |value - reference| / reference; a reference of 0 counts every other value as infinitely far.
double RelativeDifference(double value, double reference)
{
    const double difference = std::fabs(value - reference);
    if (reference == 0.0)
        return difference == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
    return difference / reference;
}

// The minimum of one member alone: values from 100000.0 up (and NaN) count as 100000.0.
float AloneMinimum(float v)
{
    return v < kNoMinimum ? v : kNoMinimum;
}

// The largest of two, as a maximum taken member by member keeps it: a value replaces the largest
// only when greater, so NaN never does.
float Larger(float largest, float v)
{
    return v > largest ? v : largest;
}

// Marks per identity, cleared all at once.
class IdentityMarks
{
public:
    explicit IdentityMarks(int identities) : m_stamps(static_cast<size_t>(identities), 0u) {}
    void Clear()
    {
        if (++m_now == 0) {
            std::fill(m_stamps.begin(), m_stamps.end(), 0u);
            m_now = 1;
        }
    }
    // Identities are numbered 0 .. identities - 1 by the caller.
    void Mark(int identity) { m_stamps[Slot(identity)] = m_now; }
    bool Has(int identity) const { return m_stamps[Slot(identity)] == m_now; }

private:
    size_t Slot(int identity) const
    {
        assert(identity >= 0 && static_cast<size_t>(identity) < m_stamps.size());
        return static_cast<size_t>(identity);
    }

    std::vector<unsigned> m_stamps;
    unsigned m_now = 1;
};

// What the checks of a growing core ask of its members, kept as members join: the maximum of each
// value (-1.0 as soon as one is negative), the lowest and highest minimum of a member alone, and
// the lowest and highest total of a member alone.
class CoreEnvelope
{
public:
    explicit CoreEnvelope(int values)
        : m_negative(static_cast<size_t>(values), 0), m_largest(static_cast<size_t>(values), 0.0f),
          m_lowMinimum(static_cast<size_t>(values), kNoMinimum), m_highMinimum(static_cast<size_t>(values), 0.0f)
    {
    }

    void Add(const float* row, float total)
    {
        for (size_t i = 0; i < m_largest.size(); ++i) {
            const float v = row[i];
            if (v < 0.0f)
                m_negative[i] = 1;
            m_largest[i] = Larger(m_largest[i], v);
            const float alone = AloneMinimum(v);
            m_lowMinimum[i] = m_members == 0 ? alone : std::min(m_lowMinimum[i], alone);
            m_highMinimum[i] = m_members == 0 ? alone : std::max(m_highMinimum[i], alone);
        }
        if (std::isnan(total))
            m_nanTotal = true;
        else if (!m_anyTotal) {
            m_lowTotal = m_highTotal = total;
            m_anyTotal = true;
        } else {
            m_lowTotal = std::min(m_lowTotal, total);
            m_highTotal = std::max(m_highTotal, total);
        }
        ++m_members;
    }

    float Maximum(int i) const
    {
        return m_negative[static_cast<size_t>(i)] ? -1.0f : m_largest[static_cast<size_t>(i)];
    }
    // The maximum of value i with one more member of value v.
    float MaximumWith(int i, float v) const
    {
        return m_negative[static_cast<size_t>(i)] || v < 0.0f ? -1.0f : Larger(m_largest[static_cast<size_t>(i)], v);
    }
    float SumOfMaxima() const
    {
        float sum = 0.0f;
        for (int i = 0; i < static_cast<int>(m_largest.size()); ++i)
            sum += Maximum(i);
        return sum;
    }

    // Over the members and one more of value v: every minimum alone lies within the tolerance of
    // maximum, which is not negative. The relative difference from a reference of 0 or more grows
    // with the distance from it, so the lowest and the highest minimum answer for all.
    bool MinimaNear(int i, float v, float maximum, double tolerance) const
    {
        const float alone = AloneMinimum(v);
        const float low = std::min(m_lowMinimum[static_cast<size_t>(i)], alone);
        const float high = std::max(m_highMinimum[static_cast<size_t>(i)], alone);
        return RelativeDifference(low, maximum) < tolerance && RelativeDifference(high, maximum) < tolerance;
    }
    // The same of the totals alone, within (or at) the tolerance of reference, which is not negative.
    bool TotalsNear(float total, float reference, double tolerance) const
    {
        if (m_nanTotal || std::isnan(total))
            return false;
        const float low = m_anyTotal ? std::min(m_lowTotal, total) : total;
        const float high = m_anyTotal ? std::max(m_highTotal, total) : total;
        return RelativeDifference(low, reference) <= tolerance && RelativeDifference(high, reference) <= tolerance;
    }

private:
    std::vector<char> m_negative;
    std::vector<float> m_largest, m_lowMinimum, m_highMinimum;
    float m_lowTotal = 0.0f, m_highTotal = 0.0f;
    bool m_anyTotal = false, m_nanTotal = false;
    int m_members = 0;
};

class Division
{
public:
    Division(const std::vector<DivisionMember>& members, int identities, int values, double tolerance)
        : m_members(members), m_values(values), m_tolerance(tolerance), m_totals(members.size()),
          m_seen(identities), m_inCore(identities)
    {
        for (size_t m = 0; m < members.size(); ++m) {
            float total = 0.0f;
            for (int i = 0; i < values; ++i)
                total += members[m].values[i];
            m_totals[m] = total;
        }
    }

    // Each level divides its core off and leaves its lower rest and its upper rest, divided in
    // that order before the next level up goes on: a stack gives that order without recursion.
    std::vector<std::vector<int>> Run()
    {
        std::vector<std::vector<int>> parts;
        std::vector<std::vector<int>> pending(1);
        for (size_t m = 0; m < m_members.size(); ++m)
            pending[0].push_back(static_cast<int>(m));
        while (!pending.empty()) {
            std::vector<int> level = std::move(pending.back());
            pending.pop_back();
            if (level.size() == 1) {
                parts.push_back(std::move(level));
                continue;
            }
            std::vector<int> low, high;
            parts.push_back(DivideLevel(level, low, high));
            if (!high.empty())
                pending.push_back(std::move(high));
            if (!low.empty())
                pending.push_back(std::move(low));
        }
        return parts;
    }

private:
    float Value(int m, int i) const { return m_members[static_cast<size_t>(m)].values[i]; }
    int Identity(int m) const { return m_members[static_cast<size_t>(m)].identity; }
    float Total(int m) const { return m_totals[static_cast<size_t>(m)]; }

    // The core of the level, grown by the candidates and the deferred members that agree with it;
    // low and high receive the rest, split at the core's sum of maxima.
    std::vector<int> DivideLevel(const std::vector<int>& level, std::vector<int>& low, std::vector<int>& high)
    {
        std::vector<int> core, all;
        FindCore(level, core, all);
        CoreEnvelope envelope(m_values);
        MarkCore(core);
        for (int m : core)
            envelope.Add(m_members[static_cast<size_t>(m)].values, Total(m));
        std::vector<int> deferred;
        AddCandidates(all, core, envelope, deferred);
        AddDeferred(deferred, core, envelope);
        MarkCore(core);
        const float reference = envelope.SumOfMaxima();
        for (int m : level) {
            if (m_inCore.Has(Identity(m)))
                continue;
            (Total(m) > reference ? high : low).push_back(m);
        }
        return core;
    }

    void MarkCore(const std::vector<int>& core)
    {
        m_inCore.Clear();
        for (int m : core)
            m_inCore.Mark(Identity(m));
    }

    // The members inside the band of every value (from (1 - tolerance) times the average to the
    // average) form the core; all is the union of the bands, the first band whole and then each
    // identity once. Without a member in common, the first of the union stands in for the core.
    void FindCore(const std::vector<int>& level, std::vector<int>& core, std::vector<int>& all)
    {
        const size_t count = level.size();
        std::vector<char> inEveryBand(count, 1);
        m_seen.Clear();
        for (int i = 0; i < m_values; ++i) {
            double sum = 0.0;
            for (int m : level)
                sum += Value(m, i);
            const float average = static_cast<float>(sum / static_cast<int>(count));
            const float lo = static_cast<float>((1.0 - m_tolerance) * average);
            for (size_t p = 0; p < count; ++p) {
                const int m = level[p];
                const float v = Value(m, i);
                if (average > 0.0f && !(lo < v && (v < average || std::fabs(v - average) < kBandEdge))) {
                    inEveryBand[p] = 0;
                    continue;
                }
                if (i == 0 || !m_seen.Has(Identity(m)))
                    all.push_back(m);
                m_seen.Mark(Identity(m));
            }
        }
        for (size_t p = 0; p < count; ++p) {
            if (inEveryBand[p])
                core.push_back(level[p]);
        }
        if (core.empty())
            core.push_back(all.empty() ? level[0] : all[0]);
    }

    // A candidate (a member of the union outside the core) whose total is near the core's sum of
    // maxima joins when no value of it exceeds the core's maximum; one that exceeds it is deferred.
    void AddCandidates(const std::vector<int>& all, std::vector<int>& core, CoreEnvelope& envelope,
                       std::vector<int>& deferred) const
    {
        const float reference = envelope.SumOfMaxima();
        for (int c : all) {
            if (m_inCore.Has(Identity(c)))
                continue;
            if (RelativeDifference(Total(c), reference) > m_tolerance)
                continue;
            bool covered = true;
            for (int i = 0; i < m_values && covered; ++i)
                covered = envelope.Maximum(i) >= Value(c, i);
            if (covered) {
                core.push_back(c);
                envelope.Add(m_members[static_cast<size_t>(c)].values, Total(c));
            } else {
                deferred.push_back(c);
            }
        }
    }

    // A deferred member joins when, with it, every member's values lie near the maxima, or every
    // member's total lies near the sum of the maxima.
    void AddDeferred(const std::vector<int>& deferred, std::vector<int>& core, CoreEnvelope& envelope) const
    {
        std::vector<float> maxima(static_cast<size_t>(m_values));
        for (int d : deferred) {
            float reference = 0.0f;
            for (int i = 0; i < m_values; ++i) {
                maxima[static_cast<size_t>(i)] = envelope.MaximumWith(i, Value(d, i));
                reference += maxima[static_cast<size_t>(i)];
            }
            if (MinimaNearMaxima(core, d, maxima, envelope) || TotalsNearSum(core, d, reference, envelope)) {
                core.push_back(d);
                envelope.Add(m_members[static_cast<size_t>(d)].values, Total(d));
            }
        }
    }

    // The relative difference from a reference of 0 or more grows with the distance from it, so the
    // envelope's lowest and highest answer for every member; from a negative one each member is asked.
    bool MinimaNearMaxima(const std::vector<int>& core, int d, const std::vector<float>& maxima,
                          const CoreEnvelope& envelope) const
    {
        for (int i = 0; i < m_values; ++i) {
            const float maximum = maxima[static_cast<size_t>(i)];
            const bool near = maximum >= 0.0f ? envelope.MinimaNear(i, Value(d, i), maximum, m_tolerance)
                                              : EveryMember(core, d, [&](int m) {
                                                    return RelativeDifference(AloneMinimum(Value(m, i)), maximum) <
                                                           m_tolerance;
                                                });
            if (!near)
                return false;
        }
        return true;
    }

    bool TotalsNearSum(const std::vector<int>& core, int d, float reference, const CoreEnvelope& envelope) const
    {
        if (reference >= 0.0f)
            return envelope.TotalsNear(Total(d), reference, m_tolerance);
        return EveryMember(core, d, [&](int m) { return RelativeDifference(Total(m), reference) <= m_tolerance; });
    }

    // The test holds for every member of the core and for the one more.
    template <class Test>
    static bool EveryMember(const std::vector<int>& core, int extra, Test test)
    {
        for (int m : core) {
            if (!test(m))
                return false;
        }
        return test(extra);
    }

    const std::vector<DivisionMember>& m_members;
    const int m_values;
    const double m_tolerance;
    std::vector<float> m_totals;
    IdentityMarks m_seen, m_inCore;
};

}  // namespace

std::vector<std::vector<int>> DivideMembers(const std::vector<DivisionMember>& members, int identities, int values,
                                            double tolerance)
{
    return Division(members, identities, values, tolerance).Run();
}
