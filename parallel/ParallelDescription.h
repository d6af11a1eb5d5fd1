#pragma once
// The parallel window as saving, opening and the command line see it (engine/SystemDescription.h),
// and its buttons run by name over any pair of engine interfaces.
#include "engine/SystemDescription.h"
#include "engine/SystemIO.h"
#include "parallel/ParallelEngine.h"

const SystemDescription& ParallelDescription();

// Runs a button of the window by its name over the interfaces; the session keeps the module
// state of one window between presses, as the window keeps it.
class ParallelSession : public ButtonSession {
public:
    bool press(const SystemInput& in, SystemOutput& out, const QString& button) override;
    std::unique_ptr<ButtonSession> clone() const override { return std::make_unique<ParallelSession>(*this); }
    bool intensitiesReady() const override { return state_.IntensitiesReady; }
    void setIntensitiesReady(bool ready) override { state_.IntensitiesReady = ready; }

private:
    ParallelState state_;
};
