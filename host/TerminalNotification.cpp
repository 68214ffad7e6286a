#include "host/TerminalNotification.h"

#include "platform/Encoding.h"

#include <cstring>

void TerminalNotification::BeginProgress(int steps)
{
    m_runs.push_back(Run{steps > 0 ? steps : 0, 0});
    DrawBar();
}

void TerminalNotification::StepProgress()
{
    if (m_runs.empty()) return;
    Run& run = m_runs.back();
    if (run.done < run.steps) ++run.done;
    DrawBar();
}

void TerminalNotification::EndProgress()
{
    if (m_runs.empty()) return;
    m_runs.pop_back();
    Finish();
}

void TerminalNotification::ShowMessage(const char* text)
{
    if (!text) return;
    Finish();
    std::string utf8 = GbkToUtf8(text);
    m_out << utf8;
    if (utf8.empty() || utf8.back() != '\n') m_out << '\n';
    m_out.flush();
    // The library's warnings all open with this word; they tell what could not be read.
    if (std::strncmp(text, "警告", std::strlen("警告")) == 0) {
        while (!utf8.empty() && utf8.back() == '\n') utf8.pop_back();
        m_warnings.push_back(utf8);
    }
}

void TerminalNotification::Finish()
{
    if (!m_barOpen) return;
    m_out << '\n';
    m_out.flush();
    m_barOpen = false;
}

void TerminalNotification::DrawBar()
{
    const Run& run = m_runs.back();
    // In 64 bits: a run may have as many steps as a table has rows.
    long long steps = run.steps, done = run.done;
    int filled = static_cast<int>(steps > 0 ? done * kBarWidth / steps : kBarWidth);
    int percent = static_cast<int>(steps > 0 ? done * 100 / steps : 100);
    std::string bar(filled, '#');
    bar.append(kBarWidth - filled, '.');
    m_out << '\r' << '[' << bar << "] " << run.done << '/' << run.steps << ' ' << percent << '%';
    m_out.flush();
    m_barOpen = true;
}
