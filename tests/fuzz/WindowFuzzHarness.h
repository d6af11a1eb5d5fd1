#pragma once
// Runs an arbitrary sequence of user actions against a fresh system window, headless: set a
// field to a short text, tick or untick a box, type a cell, press a button. Every press must end
// within its time bound, and every box it opens must be a message of the window or the error box
// with a text of the number rules. Anything else aborts, so the fuzzer reports it.
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace WindowFuzzHarness {

// Creates the headless application and the chart window once per process.
void Initialize(int* argc, char*** argv);

void Run(const std::function<QWidget*()>& makeWindow, const uint8_t* data, size_t size);

}  // namespace WindowFuzzHarness
