/*
 * Collects the ids in use in a story into one set, then lets freshly cut pieces claim theirs one
 * at a time. The constructor fills the set, and Settle follows once per span after its cut, so
 * that the next span's pieces are tested against these ids. A second Settle of the same cut would
 * find its own pieces' ids held and move them.
 */
#include "model/structure/PieceIdLedger.h"

#include "model/members/RbBeamElements.h"
#include "model/members/RbBeamGroup.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbColumn.h"
#include "model/members/RbSpandrel.h"
#include "model/members/RbWall.h"
#include "model/structure/RbStory.h"

namespace {

template <class List, class F>
void ForEach(List& list, F visit)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (list[i] != nullptr) visit(*list[i]);
}

}  // namespace

PieceIdLedger::PieceIdLedger(RbStory& story)
{
    ForEach(story.GetBeamSpanArray(), [this](const RbBeamSpan& s) { HoldSpan(s, false); });
    ForEach(story.GetNonsprisematicBeamArray(), [this](const RbBeamSpan& s) { HoldSpan(s, true); });
    ForEach(story.GetBeamGroupArray(), [this](const RbBasic& m) { Hold(m); });
    ForEach(story.GetColumnArray(), [this](const RbBasic& m) { Hold(m); });
    ForEach(story.GetWallArray(), [this](const RbBasic& m) { Hold(m); });
    ForEach(story.GetSpandrelArray(), [this](const RbBasic& m) { Hold(m); });
}

void PieceIdLedger::Hold(const RbBasic& member)
{
    m_held.insert(member.GetID());
}

void PieceIdLedger::HoldSpan(const RbBeamSpan& span, bool withPieces)
{
    Hold(span);
    RbBeamElements* container = nullptr;
    if (!withPieces || !span.GetBeamContainer(container)) return;
    ForEach(container->GetPieces(), [this](const RbBasic& piece) { Hold(piece); });
}

void PieceIdLedger::Settle(RbBeamSpan& span)
{
    RbBeamElements* container = nullptr;
    if (!span.GetBeamContainer(container)) return;
    ForEach(container->GetPieces(), [this, &span](RbBeamSpan& piece) {
        // The constructor already holds the span's own id, so without this test the piece that
        // carries it would be renumbered.
        if (piece.GetID() != span.GetID()) {
            // Climbs past held ids: if the first two candidates are taken and the third is free,
            // the piece gets the third. The climb also stops where NextPieceId no longer rises, so
            // the loop ends.
            int id = piece.GetID();
            while (m_held.count(id) != 0 && RbBeamSpan::NextPieceId(id) > id) id = RbBeamSpan::NextPieceId(id);
            piece.SetID(id);
        }
        // Held at once, so that the next piece of the same span is tested against this id too.
        Hold(piece);
    });
}
