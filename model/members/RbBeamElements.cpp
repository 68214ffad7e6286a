/*
 * Fills the piece list by cloning each given span, as a mini beam or a full span, so the caller's
 * spans stay its own and the container can delete its copies.
 */
#include "model/members/RbBeamElements.h"

#include "model/members/RbMiniBeam.h"

RbBeamElements::RbBeamElements() : m_bySplit(1), m_nPieceClass(0)
{
}

RbBeamElements* RbBeamElements::FromSpansAsMiniBeams(const SpanArray& spans)
{
    RbBeamElements* container = new RbBeamElements;
    container->SetPieces(spans);
    return container;
}

RbBeamElements* RbBeamElements::FromSpansAsFullSpans(const SpanArray& spans)
{
    RbBeamElements* container = new RbBeamElements;
    for (int i = 0; i < spans.GetSize(); ++i)
        container->m_arPieces.Add(new RbBeamSpan(*spans[i]));
    // One span gives 0; none, two or more give 1.
    container->m_bySplit = spans.GetSize() != 1 ? 1 : 0;
    return container;
}

RbBeamElements& RbBeamElements::operator=(const RbBeamElements& source)
{
    // Assigning to itself must stop here, since the pieces would be deleted before they are
    // copied.
    if (this == &source)
        return *this;
    m_nPieceClass = source.m_nPieceClass;
    m_bySplit = source.m_bySplit;
    m_arPieces.DeleteAll();
    source.CopyPiecesTo(m_arPieces);
    return *this;
}

RbBeamElements::~RbBeamElements()
{
}

void RbBeamElements::SetPieces(const SpanArray& spans)
{
    m_arPieces.DeleteAll();
    for (int i = 0; i < spans.GetSize(); ++i)
        m_arPieces.Add(new RbMiniBeam(*spans[i]));
    m_bySplit = spans.GetSize() != 1 ? 1 : 0;
}

void RbBeamElements::CopyPiecesTo(SpanArray& out) const
{
    for (int i = 0; i < m_arPieces.GetSize(); ++i)
        out.Add(new RbMiniBeam(*m_arPieces[i]));
}
