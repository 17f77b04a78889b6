#pragma once
// What a send run tells the status window, and the one thing it asks: whether cancel was pressed.
// The window marshals each call to its own thread; tests implement it directly.
#include <string>

class SendMailProgress {
public:
    virtual ~SendMailProgress() = default;
    virtual void SetRange(int minimum, int maximum) = 0;
    virtual void SetPosition(int position) = 0;
    virtual void SetStatusText(const std::string& text) = 0; // CP932
    virtual bool CancelRequested() = 0;
};
