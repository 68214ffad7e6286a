// ReportLog: the reports a test sink was sent, each with its class, for tests of how the library
// classes what it says.
#pragma once

#include "model/structure/CNotification.h"

#include <string>
#include <vector>

struct ReportLog
{
    struct Report
    {
        ReportClass kind;
        std::string text;  // GBK; for a box: the reason given, or empty
    };

    void Add(ReportClass kind, const char* text) { reports.push_back(Report{kind, text ? text : ""}); }

    // The class of the first report of that text; null when it was no report.
    const ReportClass* ClassOf(const std::string& text) const
    {
        for (const Report& report : reports)
            if (report.text == text) return &report.kind;
        return nullptr;
    }

    std::vector<Report> reports;
};
