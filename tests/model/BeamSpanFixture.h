// A structure with one story and an axis-node map, in which beam spans can be placed and measured.
#pragma once

#include "model/members/RbBeamElements.h"
#include "model/members/RbBeamSpan.h"
#include "model/members/RbMiniBeam.h"
#include "model/structure/CNotification.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/CArchive.h"
#include "tests/support/ReportLog.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

// Collects the texts the library shows, and the reports among them with their class.
class RecordingNotification : public CNotification
{
public:
    void ShowMessage(const char* text) override { texts.push_back(text); }
    void ShowReport(ReportClass kind, const char* text) override
    {
        log.Add(kind, text);
        ShowMessage(text);
    }
    std::vector<std::string> texts;
    ReportLog log;
};

class BeamSpanFixture : public ::testing::Test
{
protected:
    BeamSpanFixture() : story(new RbStory(&structure)) { story->SetName("1F"); }

    int Node(double x, double y)
    {
        structure.m_mapAxisNode.SetAt(++lastNode, CPoint2d(x, y));
        return lastNode;
    }

    // A span of the story's span list, depth × width own size, between two nodes.
    RbBeamSpan* AddSpan(const char* name, int id, int start, int end, int depth = 600, int width = 300)
    {
        RbBeamSpan* span = new RbBeamSpan;
        Place(*span, name, id, start, end, depth, width);
        story->GetBeamSpanArray().Add(span);
        return span;
    }

    void Place(RbBeamSpan& span, const char* name, int id, int start, int end, int depth = 600, int width = 300)
    {
        span.SetOwner(story.get());
        span.SetName(name);
        span.SetID(id);
        span.SetStartNode(start);
        span.SetEndNode(end);
        span.SetSize((static_cast<DWORD>(depth) << 16) | static_cast<DWORD>(width));
    }

    // Cuts span at nodes (no offsets) and gives it the pieces as mini beams.
    void Divide(RbBeamSpan& span, std::vector<int> nodes)
    {
        CUIntArray cutNodes;
        CArray<CSize, CSize> offsets;
        for (int node : nodes) {
            cutNodes.Add(static_cast<UINT>(node));
            offsets.Add(CSize());
        }
        RbBeamSpan::SpanArray pieces;
        span.BreakBeamSpan(pieces, cutNodes, offsets);
        GiveContainer(span, RbBeamElements::FromSpansAsMiniBeams(pieces));
    }

    static void GiveContainer(RbBeamSpan& span, RbBeamElements* container)
    {
        (span.*Opener::Add())(container);
    }
    static RbBeamElements* Container(const RbBeamSpan& span)
    {
        RbBeamElements* c = nullptr;
        (span.*Opener::Get())(c);
        return c;
    }

    static std::vector<BYTE> Saved(const RbBeamSpan& span)
    {
        CArchive out(CArchive::store);
        span.Save(out);
        return out.GetStoredBytes();
    }

    static tagTestPointData Record(double station, double top = -1.0, double bottom = -1.0, double shear = -1.0)
    {
        tagTestPointData r;
        r.station = station;
        r.topSteel = top;
        r.bottomSteel = bottom;
        r.shear = shear;
        return r;
    }

    static void AddRecords(RbBeamSpan::TestPointArray& list, std::vector<tagTestPointData> records)
    {
        for (tagTestPointData& r : records)
            list.Add(r);
    }

    RbStructure structure;
    std::unique_ptr<RbStory> story;
    int lastNode = 0;

private:
    // The container operations are the story's; the tests reach them as the story does, through
    // member pointers taken in a derived class.
    struct Opener : RbBeamSpan
    {
        static void (RbBeamSpan::*Add())(RbBeamElements*) { return &Opener::AddBeamContainer; }
        static int (RbBeamSpan::*Get())(RbBeamElements*&) const { return &Opener::GetBeamContainer; }
    };
};
