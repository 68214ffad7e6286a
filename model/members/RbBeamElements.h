// RbBeamElements: the container of the pieces of a beam span that was cut at its supports or that
// absorbed its neighbours, in order along the span from its start node. It owns its pieces.
#pragma once

#include "model/kit/CMyArray.h"
#include "platform/Types.h"

class RbBeamSpan;

class RbBeamElements
{
public:
    typedef CMyArray<RbBeamSpan*, RbBeamSpan*> SpanArray;

    // Split flag 1, no pieces, piece-class flag 0.
    RbBeamElements();
    // Pieces as mini-beam copies of spans (span division, support insertion).
    static RbBeamElements* FromSpansAsMiniBeams(const SpanArray& spans);
    // Pieces as full-span copies of spans (span linking, combining of mini beams).
    static RbBeamElements* FromSpansAsFullSpans(const SpanArray& spans);
    RbBeamElements(const RbBeamElements&) = delete;
    // Takes both flags of source and mini-beam copies of its pieces, whatever their class.
    RbBeamElements& operator=(const RbBeamElements& source);
    virtual ~RbBeamElements();

    // Replaces the pieces by mini-beam copies of spans; the piece-class flag stays.
    void SetPieces(const SpanArray& spans);
    // Appends a mini-beam copy of each piece to out, which the caller owns; out is not emptied.
    void CopyPiecesTo(SpanArray& out) const;
    BOOL IsSplit() const { return m_bySplit == 1; }

    SpanArray& GetPieces() { return m_arPieces; }
    const SpanArray& GetPieces() const { return m_arPieces; }
    BYTE GetSplitFlag() const { return m_bySplit; }
    void SetSplitFlag(BYTE flag) { m_bySplit = flag; }
    // Not 0: the pieces are full spans (made by span linking) and load back as RbBeamSpan.
    int GetPieceClassFlag() const { return m_nPieceClass; }
    void SetPieceClassFlag(int flag) { m_nPieceClass = flag; }

private:
    BYTE m_bySplit;
    SpanArray m_arPieces;
    int m_nPieceClass;
};
