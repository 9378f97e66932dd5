#pragma once
// What the engine asks of whoever shows it. The engine never touches a widget: it calls
// Mirror() before each message so the child sees the state behind the box, and the window
// mirrors once more after every operation.

#include <string>

namespace parumin {

class DrillView {
public:
    virtual ~DrillView() = default;
    // A modal message with one OK button; returns when the child has closed it.
    virtual void ShowMessage(const std::string& text) = 0;
    // An error box for a failure that the operation reports and then goes on from.
    virtual void ShowError(const std::string& text) = 0;
    virtual void Beep() = 0;
    virtual void Mirror() = 0;
};

// A view that shows nothing; for tools that drive the engine without a window.
class SilentView final : public DrillView {
public:
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
    void Beep() override {}
    void Mirror() override {}
};

}  // namespace parumin
