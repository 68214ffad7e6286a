// RecordingNotification: a CNotification that writes down every call it gets, in order, as short
// lines ("text:<GBK text>", "begin:<steps>", "step", "end"), for tests of what an import reports; a
// report is such a text line too, and is kept with its class besides, as is the class of each box.
#pragma once

#include "model/structure/CNotification.h"
#include "tests/support/ReportLog.h"

#include <string>
#include <vector>

class RecordingNotification : public CNotification
{
public:
    void EndProgress() override { calls.push_back("end"); }
    void BeginProgress(int steps) override { calls.push_back("begin:" + std::to_string(steps)); }
    void StepProgress() override { calls.push_back("step"); }
    void ShowMessage(const char* text) override { calls.push_back(std::string("text:") + text); }
    void ShowReport(ReportClass kind, const char* text) override
    {
        log.Add(kind, text);
        ShowMessage(text);
    }
    void ClassifyNextBox(ReportClass kind, const char* reason) override { boxClasses.Add(kind, reason); }

    // The texts only, in order.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const std::string& call : calls) {
            if (call.compare(0, 5, "text:") == 0)
                texts.push_back(call.substr(5));
        }
        return texts;
    }

    const ReportClass* ClassOf(const std::string& text) const { return log.ClassOf(text); }

    std::vector<std::string> calls;
    ReportLog log;
    ReportLog boxClasses;  // one per box the library classified, in order, with its reason
};
