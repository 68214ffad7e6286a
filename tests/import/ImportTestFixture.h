// ImportTest: the frame of the import tests. Each test starts and ends with the process-wide state of
// the model, the import and the message boxes as at start-up; every box is recorded and answered
// with `answer` (0: the box's default button). MinimalExport states the tables that every import
// needs, so that a test adds or replaces only what it is about.
#pragma once

#include "import/ImportState.h"
#include "model/structure/CNotification.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbModelState.h"
#include "platform/MessageBox.h"
#include "tests/support/ExportFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetState();
        SetMessageBoxHandler([this](HWND, const char* text, const char* caption, UINT flags) {
            boxes.push_back(MessageBoxRecord{nullptr, CString(text), CString(caption), flags, 0});
            int reply = answer != 0 ? answer : DefaultMessageBoxAnswer(flags);
            boxes.back().answer = reply;
            return reply;
        });
    }
    void TearDown() override { ResetState(); }

    static void ResetState()
    {
        ResetModelState();
        ResetImportState();
        ResetMessageBoxes();
    }

    // Control parameters (ETABS, the version, the units, MergeTol), the other required tables,
    // and (withReactions) one dead-load and one combination reaction at a placed point, so that no
    // question is asked and no box shown. No story rows.
    void ExportWithoutStories(const char* units = "N-MM", const char* version = "9.7.4", double mergeTol = 1.0,
                              bool withReactions = true)
    {
        fx.Table("Control Parameters").Row({{"ProgramName", "ETABS"}, {"Version", version}, {"CurrUnits", units}, {"MergeTol", mergeTol}});
        fx.Table("Story Data");
        fx.Table("Material Properties");
        fx.Table("Point Coordinates").Row({{"Point", "1"}, {"X", 0.0}, {"Y", 0.0}});
        fx.Table("Frame Section Properties");
        if (!withReactions)
            return;
        fx.Table("Static Load Cases").Row({{"Case", "DL"}, {"Type", "DEAD"}});
        fx.Table("Load Combinations").Row({{"Combo", "COMB1"}, {"Case", "DL"}, {"CaseType", "Static"}});
        fx.Table("Support Reactions").Row({{"Story", "BASE"}, {"Point", "1"}, {"Load", "COMB1"}, {"FZ", 10.0}});
        fx.Table("Support Reactions").Row({{"Story", "BASE"}, {"Point", "1"}, {"Load", "DL"}, {"FZ", 8.0}});
    }
    void AddStory(const char* name, double height, double elevation, const char* similarTo = "None")
    {
        fx.Table("Story Data").Row({{"Story", name}, {"Height", height}, {"Elevation", elevation}, {"SimilarTo", similarTo}});
    }
    // ExportWithoutStories with 2F and 1F, 3000 mm each, over the base at 0.
    void MinimalExport(const char* units = "N-MM", const char* version = "9.7.4")
    {
        ExportWithoutStories(units, version);
        AddStory("2F", 3000.0, 6000.0);
        AddStory("1F", 3000.0, 3000.0);
        AddStory("BASE", 0.0, 0.0);
    }

    // Writes the export and runs the data object's whole import of it, with sink (may be null) as
    // its notification for the while; ReadData's result.
    int ReadExport(RbDataObj& data, CNotification* sink)
    {
        std::string folder = fx.Write();
        data.setNotification(sink);
        int result = data.ReadData(folder.c_str(), "MODEL", 1);
        data.setNotification(nullptr);
        return result;
    }

    // The texts of the boxes shown, in order.
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : boxes)
            texts.push_back(box.text.c_str());
        return texts;
    }

    ExportFixture fx;
    std::vector<MessageBoxRecord> boxes;
    int answer = 0;
};
