// PieceIdLedger: the ids that the members of a story hold while its beam spans are cut into pieces,
// so that every piece gets an id by which the story's look-ups find that piece and no other member.
#pragma once

#include <unordered_set>

class RbBasic;
class RbBeamSpan;
class RbStory;

class PieceIdLedger
{
public:
    // Every id the story's members hold: spans, their pieces, beam groups, columns, walls and
    // spandrels. The pieces of the spans of the span list are left out, since the division cuts
    // those spans anew; each comes in again with Settle. The story must outlive the ledger.
    explicit PieceIdLedger(RbStory& story);

    // Records the pieces of span once it is cut (nothing when it holds no container). A piece keeps
    // its id unless another member holds it already; then it takes the next piece id above it that
    // no member holds. The piece carrying the span's own id is the span itself and keeps it.
    void Settle(RbBeamSpan& span);

private:
    void Hold(const RbBasic& member);
    // The span's id and, with withPieces, those of the pieces in its container: the members that
    // the story's look-up compares in its place. Pieces within pieces are found by no look-up.
    void HoldSpan(const RbBeamSpan& span, bool withPieces);

    std::unordered_set<int> m_held;
};
