// Small floor plans built in memory for the story's beam topology: nodes, columns standing on their
// nodes, walls and beam spans, in a structure marked OK, with the merge tolerance of the case.
#pragma once

#include "model/structure/RbModelState.h"
#include "tests/model/BeamGroupFixture.h"

#include <utility>
#include <vector>

class StoryPlanFixture : public BeamGroupFixture
{
protected:
    StoryPlanFixture() { structure.SetOk(1); }

    static void SetMergeTol(float tol) { ModelState().fMergeTol = tol; }

    // A column whose top stands on its own node, as the import places it.
    RbColumn* Column(int node, int size = 500)
    {
        RbColumn* column = AddColumn(node, size, size);
        column->SetUpperNode(node);
        return column;
    }

    RbBeamElements* Pieces(int spanId)
    {
        RbBeamSpan* span = Span(spanId);
        return span != nullptr ? Container(*span) : nullptr;
    }

    std::vector<std::pair<int, int>> PieceNodesOf(int spanId)
    {
        RbBeamSpan* span = Span(spanId);
        return span != nullptr ? PieceNodes(*span) : std::vector<std::pair<int, int>>();
    }

    int MapSize() const { return structure.m_mapAxisNode.GetCount(); }

    // The ids of the story's spans in list order.
    std::vector<int> SpanIds()
    {
        std::vector<int> ids;
        for (int k = 0; k < story->GetBeamSpanArray().GetSize(); ++k)
            ids.push_back(story->GetBeamSpanArray()[k]->GetID());
        return ids;
    }

    std::vector<std::vector<int>> GroupChains()
    {
        std::vector<std::vector<int>> chains;
        for (int k = 0; k < story->GetBeamGroupArray().GetSize(); ++k)
            chains.push_back(Ids(*story->GetBeamGroupArray()[k]));
        return chains;
    }
};
