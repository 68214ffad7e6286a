// An export fixture opened as the model import opens it, with a structure to fill, a sink that
// records texts and progress calls, and quiet message boxes that are remembered.
#pragma once

#include "import/CModelImportContext.h"
#include "import/ModelTableSteps.h"
#include "import/db/CADODataBase.h"
#include "model/structure/CNotification.h"
#include "model/structure/RbModelState.h"
#include "model/structure/RbStory.h"
#include "model/structure/RbStructure.h"
#include "platform/MessageBox.h"
#include "tests/support/ExportFixture.h"
#include "tests/support/ReportLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class StepRecorder : public CNotification
{
public:
    void ShowMessage(const char* text) override { texts.push_back(text); }
    // A report is kept among the texts too, so that a test of what was said need not know how.
    void ShowReport(ReportClass kind, const char* text) override
    {
        log.Add(kind, text);
        ShowMessage(text);
    }
    void BeginProgress(int steps) override { calls.push_back("begin " + std::to_string(steps)); }
    void StepProgress() override { calls.push_back("step"); }
    void EndProgress() override { calls.push_back("end"); }
    bool Shown(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
    const ReportClass* ClassOf(const std::string& text) const { return log.ClassOf(text); }
    std::vector<std::string> texts;
    std::vector<std::string> calls;
    ReportLog log;
};

class ModelStepFixture : public ::testing::Test
{
protected:
    ModelStepFixture()
    {
        ResetModelState();
        ResetMessageBoxes();
        SetMessageBoxHandler([](HWND, const char*, const char*, UINT flags) { return DefaultMessageBoxAnswer(flags); });
    }
    ~ModelStepFixture() override { ResetMessageBoxes(); }

    // Writes the tables stated so far and opens them; lengthCode and forceCode as the units give them.
    const CModelImportContext& Open(WORD lengthCode = 1, WORD forceCode = 1)
    {
        m_fx.Write("MODEL");
        EXPECT_TRUE(m_db.Open(m_fx.ConnectionText("MODEL")));
        m_context.pDatabase = &m_db;
        m_context.pStructure = &m_structure;
        m_context.pNotification = &m_sink;
        m_context.wLengthCode = lengthCode;
        m_context.wForceCode = forceCode;
        return m_context;
    }

    RbStory* AddStory(const char* name)
    {
        RbStory* story = new RbStory(&m_structure);
        story->SetName(name);
        m_structure.m_arStories.Add(story);
        return story;
    }

    CPoint2d Node(int id) const
    {
        CPoint2d p(-1.0, -1.0);
        EXPECT_TRUE(m_structure.m_mapAxisNode.GetPointOfId(id, &p)) << "no node " << id;
        return p;
    }

    ExportFixture m_fx;
    CADODataBase m_db;
    RbStructure m_structure;
    StepRecorder m_sink;
    CModelImportContext m_context;
};
