#pragma once
// Runs an arbitrary sequence of user actions against a fresh system window, headless: set a
// field to a text, tick or untick a box, type a cell (or every data cell of a grid), press a
// button, switch the decimal separator, hide, show or close the window or the chart window.
// After every press the harness checks what the window must show:
//  - every text typed into a field or a cell is still there, unless the pressed button is one that
//    writes that cell (a layout button its headers, labels and the b column, "Vymaž intenzity"
//    the data cells, "Počítej" the sojourn table and the critical time);
//  - every plain box is one of the window's own messages, and every error box a number-rule fault
//    or a conversion error quoting a text that a field or a cell of the window holds;
//  - after a computation that ran through, the numeric result cells read back as numbers;
//  - no chart series holds more than 1,000,000 points, and their x grow strictly;
//  - the series window with one kind of one element shows exp(-λ·t) per state, rounded as the
//    window rounds it.
// Every press must also end within its time bound. Anything else aborts, so the fuzzer reports it.
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace WindowFuzzHarness {

// Creates the headless application and the chart window once per process.
void Initialize(int* argc, char*** argv);

// `window` names the window for its messages and its buttons: "series", "parallel",
// "series_parallel" or "parallel_series".
void Run(const char* window, const std::function<QWidget*()>& makeWindow, const uint8_t* data, size_t size);

}  // namespace WindowFuzzHarness
