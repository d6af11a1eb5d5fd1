#pragma once
// One step of a window's engine over the window's own widgets: the engine is built for the call
// over an interface of the window (WidgetSystemIO, or what the window writes its grids through)
// and the step runs with its arguments. Every system window's run() is this.
#include "toolkit/WidgetSystemIO.h"

template <class Engine, class IO = WidgetSystemIO, class Window, class State, class... Params>
void RunEngineStep(Window* window, State& state, void (Engine::*step)(Params...), Params... args)
{
    IO io(window);
    Engine engine(io, io, state);
    (engine.*step)(args...);
}
