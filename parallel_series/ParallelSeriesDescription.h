#pragma once
// The parallel-series window as saving, opening and the command line see it (engine/SystemDescription.h),
// and its buttons run by name over any pair of engine interfaces.
#include "engine/SystemDescription.h"
#include "engine/SystemIO.h"
#include "parallel_series/ParallelSeriesEngine.h"

const SystemDescription& ParallelSeriesDescription();

// Runs a button of the window by its name over the interfaces; the session keeps the module
// state of one window between presses, as the window keeps it.
class ParallelSeriesSession : public ButtonSession {
public:
    bool press(const SystemInput& in, SystemOutput& out, const QString& button) override;
    std::unique_ptr<ButtonSession> clone() const override { return std::make_unique<ParallelSeriesSession>(*this); }
    bool intensitiesReady() const override { return state_.IntensitiesReady; }
    void setIntensitiesReady(bool ready) override { state_.IntensitiesReady = ready; }

private:
    ParallelSeriesState state_;
};
