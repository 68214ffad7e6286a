// RecordingNotification: a CNotification that writes down every call it gets, in order, as short
// lines ("text:<GBK text>", "begin:<steps>", "step", "end"), for tests of what an import reports.
#pragma once

#include "model/structure/CNotification.h"

#include <string>
#include <vector>

class RecordingNotification : public CNotification
{
public:
    void EndProgress() override { calls.push_back("end"); }
    void BeginProgress(int steps) override { calls.push_back("begin:" + std::to_string(steps)); }
    void StepProgress() override { calls.push_back("step"); }
    void ShowMessage(const char* text) override { calls.push_back(std::string("text:") + text); }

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

    std::vector<std::string> calls;
};
